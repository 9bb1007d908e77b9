/*
 * Builds the state machine rows of a fuzzed story out of input bytes. The work runs top down:
 * machines hold states, states hold actions and transitions, and both of those end in calls, whose
 * arguments follow the parameter rows that the vocabulary declares. One Choices object is shared
 * by all steps, so the order in which they draw decides what an input means. Once the input is
 * used up, each draw takes its first option, which leaves lists empty and ends the work quickly.
 */
#include "generator/machines.hpp"

#include <algorithm>

#include "generator/values.hpp"
#include "storyrt/foundation/table.hpp"

namespace storyrt::fuzz {
namespace {

class MachineGenerator {
public:
    MachineGenerator(Choices& choices, const Vocabulary& vocabulary) : choices_(choices), vocabulary_(vocabulary) {}

    // The braces of a list are evaluated from left to right, so the states are drawn before the
    // last column. "a" can stand as the fixed third column because states() puts it in first.
    // Used-up input gives "Main" alone, as oneIn(2) is then false.
    Value machines() {
        const auto rows = Table::make();
        for (const char* name : {"Main", "Side", "Third"}) {
            rows->append(Table::list({name, states(), "a", choices_.oneIn(16)}));
            if (!choices_.oneIn(2)) break;
        }
        return rows;
    }

private:
    // The length is drawn once, before any element: with `most` 3 a byte of 6 gives 6 % 4 = 2
    // elements. Used-up input gives an empty list.
    template <class Make>
    TablePtr upTo(std::size_t most, Make make) {
        auto list = Table::make();
        for (auto count = choices_.below(most + 1); count > 0; --count) list->append(make());
        return list;
    }

    Value sometimesNumber(std::size_t rarity) { return choices_.oneIn(rarity) ? anyNumber(choices_) : Value(); }

    // Holds "a", then perhaps "b" and "c". A transition may thus name a state that its machine
    // lacks. Used-up input never meets the break and gives all three.
    Value states() {
        const auto table = Table::make();
        for (const char* name : {"a", "b", "c"}) {
            table->set(name, state());
            if (choices_.oneIn(3)) break;
        }
        return table;
    }

    Value state() {
        const auto actions = upTo(6, [this] { return action(); });
        // Three states in four start a segment on "begin", after their random actions. The plain
        // command is listed twice, so the old one comes up in about a third of these.
        if (!choices_.oneIn(4)) {
            const char* segment = choices_.among({"startSegment", "startSegment", "old_startSegment"});
            actions->append(Table::record({{"onevent", "begin"}, {"command", Table::list({segment})}}));
        }
        return Table::record({{"actions", actions},
                              {"active", upTo(8, [this] { return objectName(choices_); })},
                              {"destroy", upTo(2, [this] { return objectName(choices_); })},
                              {"transitions", upTo(3, [this] { return transition(); })},
                              {"duration", sometimesNumber(2)},
                              {"looping", choices_.oneIn(3)},
                              {"loopcount", sometimesNumber(4)},
                              {"sorted", !choices_.oneIn(4)}});
    }

    // Event and timing are drawn apart, so an action may have both, one or neither. Half of the
    // actions return before the timing keys, and in the others each key gets a number one time in
    // three.
    Value action() {
        const auto made = Table::record({{"commands", upTo(5, [this] { return call(vocabulary_.commands); })},
                                         {"condition", choices_.oneIn(4) ? call(vocabulary_.conditions) : Value()}});
        if (!choices_.oneIn(3)) made->set("onevent", eventName(choices_));
        if (!choices_.oneIn(2)) return made;
        for (const char* key : {"time", "duration", "oninterval", "oneshot", "minloop", "loopcount"}) {
            made->set(key, sometimesNumber(3));
        }
        return made;
    }

    Value transition() {
        const auto sync = Table::record(
            {{"enabled", choices_.oneIn(2)}, {"progress", sometimesNumber(2)}, {"invert", choices_.oneIn(2)}});
        return Table::record({{"onevent", eventName(choices_)},
                              {"dest", stateName(choices_)},
                              {"interrupt", !choices_.oneIn(3)},
                              {"pendingDownload", choices_.oneIn(4)},
                              {"sync", sync},
                              {"conditions", upTo(1, [this] { return call(vocabulary_.conditions); })},
                              {"commands", upTo(1, [this] { return call(vocabulary_.commands); })}});
    }

    // Needs a vocabulary with at least one declaration, since the draw divides by their number,
    // and a table of rows from each ui().
    template <class Outcome>
    Value call(const Declarations<Outcome>& declarations) {
        const auto& entry = choices_.among(declarations.all());
        const auto& rows = entry.second->ui().table()->items();
        const auto arguments = Table::make();
        // The first row is the header. One more argument is for those that a command reads without declaring them.
        for (std::size_t row = 1; row <= rows.size(); ++row) {
            // With a header and two parameters there are three rows: arguments 1 and 2 follow
            // rows[1] and rows[2], and argument 3 gets an empty row, which argument() answers with
            // any value.
            arguments->set(static_cast<double>(row), argument(row < rows.size() ? rows[row] : Value()));
        }
        return Table::list({entry.first, arguments});
    }

    Value argument(const Value& row) {
        const Value& type = row["type"];
        // One argument in twelve ignores its declared type, so that the checks on types are met as
        // well.
        if (choices_.oneIn(12) || type.isNil()) return anyValue(choices_);
        // Comes before the types, so a row with options yields one of them whatever its type says.
        if (const auto options = row["enums"].text()) return option(*options);
        if (type == "float" || type == "int") return anyNumber(choices_);
        if (type == "bool") return choices_.oneIn(2);
        if (type == "event") return eventName(choices_);
        if (type == "state") return stateName(choices_);
        if (type == "audioclip" || type == "quantizationmaster") return clipName(choices_);
        if (type == "audioemitter") return choices_.oneIn(3) ? objectName(choices_) : "speaker";
        if (type == "entity") return objectName(choices_);
        if (type == "rendergraph") return choices_.among({"defaultrg", "bloom"});
        if (type == "relativefile") return anyPath(choices_);
        if (row["name"] == "Command") return choices_.among(vocabulary_.commands.all()).first;
        return anyText(choices_);
    }

    /// One of "auto|manual".
    std::string_view option(std::string_view options) {
        const auto bars = static_cast<std::size_t>(std::count(options.begin(), options.end(), '|'));
        // Skips no more options than there are bars, so find() succeeds on each pass. For
        // "auto|manual" a draw of 1 cuts five characters and leaves "manual", where no bar remains
        // and the whole rest is returned; a draw of 0 returns "auto".
        for (auto skipped = choices_.below(bars + 1); skipped > 0; --skipped) {
            options.remove_prefix(options.find('|') + 1);
        }
        return options.substr(0, options.find('|'));
    }

    Choices& choices_;
    const Vocabulary& vocabulary_;
};

}  // namespace

Value anyMachines(Choices& choices, const Vocabulary& vocabulary) {
    return MachineGenerator(choices, vocabulary).machines();
}

}  // namespace storyrt::fuzz
