/*
 * Turns input bytes into numbers, names, paths, texts and nested values, and damages existing
 * tables with them. The small generators feed the larger ones: anyText() draws from the names and
 * numbers, anyValue() from texts and numbers, and damage() puts such a value somewhere into a
 * tree. Chances are set by repeating an option or by nesting draws. The first option of each list
 * matters most, because it is the answer to each draw after the input has run out.
 */
#include "generator/values.hpp"

#include <limits>

#include "storyrt/foundation/table.hpp"
#include "support/specimen.hpp"

namespace storyrt::fuzz {
namespace {

using Limits = std::numeric_limits<double>;

constexpr double plainNumbers[] = {0, 1, 0.5, 0.05, 0.02, 0.1, 2, 3, -1, 10, 45, 90, -90, 100, 180, 360};
// Values at the edges of arithmetic and conversion. 0x1p31 - 1 is the largest signed 32-bit
// integer and 0x1p31 the first beyond it; from 0x1p53 on, a double no longer holds each whole
// number; 1e154 can be squared, but the sum of two such squares overflows; 1e-300 squared becomes
// zero.
constexpr double oddNumbers[] = {Limits::quiet_NaN(),
                                 Limits::infinity(),
                                 -Limits::infinity(),
                                 Limits::max(),
                                 Limits::lowest(),
                                 Limits::denorm_min(),
                                 -0.0,
                                 1e-300,
                                 1e-9,
                                 1e9,
                                 1e18,
                                 1e154,
                                 -1e9,
                                 0x1p31,
                                 0x1p31 - 1,
                                 -0x1p31,
                                 0x1p32,
                                 0x1p53,
                                 0x1p63,
                                 65536};

struct Entry {
    Value key;
    Value value;
};

// Counts the list items first and the keyed entries after them. With three items and two keyed
// entries, index 1 is the item with key 2, as keys start at 1, and index 4 is the second keyed
// entry. The table must not be empty, since the draw divides by its size.
Entry anyEntry(const Table& table, Choices& choices) {
    const std::size_t index = choices.below(table.items().size() + table.keyed().size());
    if (index < table.items().size()) return {static_cast<double>(index + 1), table.items()[index]};
    const auto entry = std::next(table.keyed().begin(), static_cast<std::ptrdiff_t>(index - table.items().size()));
    return {entry->first, entry->second};
}

// A table and the entry picked in it. Copies of a Value share the table it holds, so a change made
// through `table` shows in the root.
struct Place {
    Value table;
    Entry entry;
};

/// More often a leaf than a branch.
Place anyPlace(const Value& root, Choices& choices) {
    // Bounds the descent, because damage() with `share` can make a table that contains itself.
    constexpr int deepest = 10;
    Place place{root};
    for (int depth = 0; depth < deepest && !place.table.table()->empty(); ++depth) {
        if (depth > 0 && choices.empty()) break;
        place.entry = anyEntry(*place.table.table(), choices);
        const Table* below = place.entry.value.table();
        // A leaf or an empty table ends the descent. One time in ten a filled table does too, so
        // that a whole branch can be replaced.
        if (!below || below->empty() || choices.oneIn(10)) break;
        // The new Place is complete before it is assigned, so the value is read before the old
        // entry is cleared.
        place = {place.entry.value};
    }
    return place;
}

}  // namespace

// About two numbers in three are plain, and seven in eight of the others are odd. The last one in
// twenty-four or so takes its bits from the input.
double anyNumber(Choices& choices) {
    if (!choices.oneIn(3)) return choices.among(plainNumbers);
    if (!choices.oneIn(8)) return choices.among(oddNumbers);
    // Starts at zero because the input may have fewer than eight bytes left; those not copied then
    // stay zero.
    double number = 0;
    const auto bits = choices.bytes(sizeof number);
    std::copy(bits.begin(), bits.end(), reinterpret_cast<char*>(&number));
    return number;
}

std::string objectName(Choices& choices) {
    return choices.among({"statue",
                          "hat",
                          "group",
                          "twin",
                          "speaker",
                          "wall",
                          "zone",
                          "sparks",
                          "film",
                          "book",
                          "lamp",
                          "sun",
                          "spot",
                          "glow",
                          "beamer",
                          "slide",
                          "mist",
                          "mirror",
                          "bloom",
                          "platform",
                          "floor",
                          "drone",
                          "either",
                          "bell",
                          "choir",
                          "band",
                          "MainCamera",
                          "MainCameraRig",
                          "EditorCam",
                          "DefaultAtmospherics",
                          "GlobalSurroundEmitter",
                          "hud_infiniteprogress",
                          "ShadowLight01",
                          "motioncontrollervive"});
}

std::string clipName(Choices& choices) {
    return choices.among({"bell", "choir", "band:drum", "band", "bell:drum"});
}

std::string eventName(Choices& choices) {
    return choices.among({"begin", "update", "ping", "begin", "ping1", "end", "done", "begin_loop", "end_loop", "mute",
                          "unmute", "begin_state", "end_state", "input", "seen", "lost", "preload_completed"});
}

std::string machineName(Choices& choices) {
    return choices.among({"Main", "Side", "Third"});
}

// Mostly the names that generated machines give their states. Any of these may still be missing
// from a given machine, as its states can stop at "a".
std::string stateName(Choices& choices) {
    return choices.oneIn(16) ? choices.among({"preload", "preload_sync"}) : choices.among({"a", "b", "c"});
}

std::string variableName(Choices& choices) {
    return choices.among({"x", "y", "@x", "@y"});
}

std::string anyPath(Choices& choices) {
    const std::string outside = specimen().scratch().outside();
    // The type is spelled out because literals and a std::string in one list give no common type
    // to deduce. "a/../../" enters one folder and climbs two, so it ends one above its start.
    const std::string start = choices.among<std::string>(
        {"", "../", "../outside/", "exit/", outside + "/", "a/../../", "saves/", "specimen:", "specimen:../", "..:"});
    return start + choices.among({"shot[##].tga", "shot.png", "models/statue.vkd", "sound/bell.json", ".", "..", ""});
}

std::string anyText(Choices& choices) {
    switch (choices.below(12)) {
        case 0:
        case 1: return variableName(choices);
        case 2:
        case 3: return objectName(choices);
        case 4: return machineName(choices);
        case 5: return eventName(choices);
        case 6: return stateName(choices);
        case 7: return clipName(choices);
        case 8: return anyPath(choices);
        case 9: return toText(anyNumber(choices));
        case 10: return choices.among({"", "On", "Off", "Head|RootNode", "defaultrg", "https://example.org", "{}%s"});
        // The length, from 0 to 23, costs a byte of its own, and the text is shorter when the
        // input ends first.
        default: return std::string(choices.bytes(choices.below(24)));
    }
}

Value anyValue(Choices& choices, int depth) {
    // At depth 0 the draw stops short of the table case, which ends the recursion. With the
    // default depth of 2, a table can hold tables, and those hold only plain values.
    switch (choices.below(depth > 0 ? 8 : 7)) {
        case 0:
        case 1:
        case 2: return anyNumber(choices);
        case 3:
        case 4: return anyText(choices);
        case 5: return choices.oneIn(2);
        case 6: return {};
        default: break;
    }
    const auto table = Table::make();
    for (auto count = choices.below(5); count > 0; --count) {
        // Keys count down, so a list is filled from its end: 3, 2, 1. A drawn key has depth 0 and
        // is never a table, but it may be empty or not a number. It is drawn in a statement of its
        // own, since the order of evaluation between arguments is not fixed.
        const Value key = choices.oneIn(3) ? anyValue(choices, 0) : static_cast<double>(count);
        table->set(key, anyValue(choices, depth - 1));
    }
    return table;
}

// Without a table at the root it does nothing and uses no input.
Value damage(const Value& root, Choices& choices, bool share) {
    if (!root.table()) return {};
    const Place place = anyPlace(root, choices);
    Value value;
    // Without `share` this draw is skipped and costs no byte, so the same input reads differently
    // in the two modes.
    if (share && choices.oneIn(5)) {
        const Place other = anyPlace(root, choices);
        // Either choice may be a table that encloses the changed place, and storing it there
        // closes a loop.
        value = choices.oneIn(2) ? other.table : other.entry.value;
    } else if (place.entry.value.number() && !choices.oneIn(4)) {
        // Three numbers in four stay numbers, which lets the damage get past checks on type and
        // reach the arithmetic.
        value = choices.among(oddNumbers);
    } else {
        value = anyValue(choices);
    }
    place.table.table()->set(place.entry.key, value);
    return value;
}

}  // namespace storyrt::fuzz
