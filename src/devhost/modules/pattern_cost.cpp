/*
 * Estimates whether matching a Lua pattern by backtracking stays within a number of steps, without
 * running the match. `matchesWithin` first tries a crude bound from the lengths alone. If that is
 * too high, it takes the pattern apart item by item with `takeItem`, and `advance` tracks in how
 * many ways the matcher can reach each position of the subject. The sums of these ways give the
 * cost.
 */
#include "devhost/modules/pattern_cost.hpp"

#include <algorithm>
#include <bitset>
#include <cctype>
#include <cmath>
#include <numeric>
#include <vector>

namespace devhost {
namespace {

using CharacterSet = std::bitset<256>;

/// One element of a pattern.
struct Item {
    CharacterSet characters;
    char repetition = 0;  ///< One of "?*+-", or 0 for exactly once.
};

// Gives 0 at the end of the pattern, so callers can read on in an unfinished one without a test of
// their own.
unsigned char take(std::string_view& pattern) {
    if (pattern.empty()) return 0;
    const char first = pattern.front();
    pattern.remove_prefix(1);
    return static_cast<unsigned char>(first);
}

bool inClass(int character, int letter) {
    // An upper-case letter inverts its class: for `%D` and the character 7 both sides are true, so
    // the result is false.
    const auto unlessUpper = [letter](int member) { return (member != 0) != (std::isupper(letter) != 0); };
    switch (std::tolower(letter)) {
        case 'a': return unlessUpper(std::isalpha(character));
        case 'c': return unlessUpper(std::iscntrl(character));
        case 'd': return unlessUpper(std::isdigit(character));
        case 'g': return unlessUpper(std::isgraph(character));
        case 'l': return unlessUpper(std::islower(character));
        case 'p': return unlessUpper(std::ispunct(character));
        case 's': return unlessUpper(std::isspace(character));
        case 'u': return unlessUpper(std::isupper(character));
        case 'w': return unlessUpper(std::isalnum(character));
        case 'x': return unlessUpper(std::isxdigit(character));
        case 'z': return unlessUpper(character == 0);
        // Any other escaped character stands for itself, such as the dot in `%.`.
        default: return character == letter;
    }
}

CharacterSet escaped(int letter) {
    CharacterSet set;
    for (std::size_t character = 0; character < set.size(); ++character) {
        set[character] = inClass(static_cast<int>(character), letter);
    }
    return set;
}

/// Takes what follows a "[".
CharacterSet takeBrackets(std::string_view& pattern) {
    const bool inverted = pattern.starts_with('^');
    if (inverted) take(pattern);
    std::size_t end = 0;
    // The first member is passed before looking for the end, so in `[]a]` the first bracket is a
    // member. An escape counts as two characters, so `%]` doesn't close the set.
    do {
        end += pattern.substr(end).starts_with('%') ? 2 : 1;
    } while (end < pattern.size() && pattern[end] != ']');
    std::string_view members = pattern.substr(0, end);
    // Without a closing bracket, `end` can lie at or beyond the end of the pattern, hence the
    // bound.
    pattern.remove_prefix(std::min(end + 1, pattern.size()));

    CharacterSet set;
    while (!members.empty()) {
        const unsigned char first = take(members);
        if (first == '%') {
            set |= escaped(take(members));
        } else if (members.size() >= 2 && members.front() == '-') {
            take(members);
            // The counter is wider than a byte, so a range up to 255 ends. A range that runs
            // backwards adds nothing.
            for (std::size_t character = first, last = take(members); character <= last; ++character)
                set.set(character);
        } else {
            set.set(first);
        }
    }
    return inverted ? ~set : set;
}

/// What consumes nothing repeats no characters; what consumes an unknown stretch repeats them all.
Item takeItem(std::string_view& pattern) {
    // With no characters and a `*`, `advance` leaves all ways as they are.
    const Item nothing{{}, '*'};
    const Item anything{~CharacterSet(), '*'};
    const unsigned char first = take(pattern);
    if (first == '(' || first == ')') return nothing;

    Item item;
    if (first == '%') {
        const unsigned char letter = take(pattern);
        if (letter == 'b') pattern.remove_prefix(std::min<std::size_t>(2, pattern.size()));
        // A balanced match or a back reference has a length that the pattern alone doesn't tell,
        // so it counts as any stretch of any characters.
        if (letter == 'b' || std::isdigit(letter) != 0) return anything;
        if (letter == 'f') {
            take(pattern);
            takeBrackets(pattern);
            return nothing;
        }
        item.characters = escaped(letter);
    } else if (first == '[') {
        item.characters = takeBrackets(pattern);
    } else {
        item.characters = first == '.' ? anything.characters : CharacterSet().set(first);
    }
    if (pattern.substr(0, 1).find_first_of("?*+-") == 0) item.repetition = static_cast<char>(take(pattern));
    return item;
}

/// `ways` holds, for each position of the subject, in how many ways the matcher can get there.
void advance(std::vector<double>& ways, std::string_view subject, const Item& item) {
    const auto arriving = [&](std::size_t position) {
        return position > 0 && item.characters[static_cast<unsigned char>(subject[position - 1])] ? ways[position - 1]
                                                                                                  : 0;
    };
    if (item.repetition != '*' && item.repetition != '-') {
        // Goes backwards so that each position still reads the old count of the one before it. For
        // a single `a` on the subject `aab`, the ways 1, 1, 1, 1 become 0, 1, 1, 0.
        for (std::size_t position = ways.size(); position-- > 0;) {
            ways[position] = arriving(position) + (item.repetition == '?' ? ways[position] : 0);
        }
    }
    if (item.repetition != 0 && item.repetition != '?') {
        // Goes forwards so that counts add up over repeated characters: `a*` on `aab` turns 1, 1,
        // 1, 1 into 1, 2, 3, 1. A `+` runs both loops, one required character and then any more.
        for (std::size_t position = 1; position < ways.size(); ++position) ways[position] += arriving(position);
    }
}

}  // namespace

bool matchesWithin(std::string_view subject, std::string_view pattern, bool anchored, double steps) {
    const auto positions = static_cast<double>(subject.size() + 1);
    // A percent sign counts as a choice too, since it can begin an item that `takeItem` treats as
    // a repetition.
    const auto choices = std::count_if(pattern.begin(), pattern.end(), [](char c) {
        return std::string_view("?*+-%").find(c) != std::string_view::npos;
    });
    if (std::pow(positions + 1, static_cast<double>(choices + 1)) * static_cast<double>(pattern.size()) <= steps) {
        return true;
    }

    // Without an anchor a match may start at any position, so each begins with one way. The counts
    // are doubles because they can grow exponentially; they would reach infinity rather than wrap.
    std::vector<double> ways(subject.size() + 1, anchored ? 0 : 1);
    ways.front() = 1;
    double before = anchored ? 1 : positions;
    while (!pattern.empty() && steps >= 0) {
        const std::size_t length = pattern.size();
        advance(ways, subject, takeItem(pattern));
        const double after = std::accumulate(ways.begin(), ways.end(), 0.0);
        // For `a*` on `aab` the ways sum to 4 before and 7 after, so the item costs 4 + 7 * 2 = 18
        // steps. The larger sum is taken because attempts that fail at this item cost work as
        // well.
        steps -= positions + std::max(before, after) * static_cast<double>(length - pattern.size());
        before = after;
    }
    return steps >= 0;
}

}  // namespace devhost
