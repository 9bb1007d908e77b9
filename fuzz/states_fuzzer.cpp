// Generated state machines and damaged definitions, played by a generated viewer on a generated device.

#include "generator/machines.hpp"
#include "generator/values.hpp"
#include "generator/viewer.hpp"
#include "storyrt/foundation/table.hpp"
#include "storyrt/foundation/table_text.hpp"
#include "storyrt/foundation/utilities.hpp"
#include "support/check.hpp"
#include "support/specimen.hpp"

namespace storyrt::fuzz {
namespace {

/// Gives every table that was ever part of them, because damage may cut a cycle off from the tree.
TablePtr damageDefinitions(const Value& globals, Choices& choices) {
    auto tables = tablesOf(globals);
    const Value def = globals["def"];
    for (auto count = choices.below(12); count > 0; --count) {
        const char* category = choices.among({"actors", "actors", "actors", "cameras", "story", "lights", "audio"});
        tables->append(tablesOf(damage(choices.oneIn(4) ? globals : def[category], choices, true)));
    }
    return tables;
}

void play(Trial& trial, Choices& choices) {
    trial.frames(5);
    for (auto count = choices.below(12); count > 0 && !trial.isOverdue(); --count) {
        anyInput(choices, trial);
        trial.frames(1, choices.among({1.0 / 60, 0.05, 0.3, 0.0, 2.0, 100.0}));
    }
    if (choices.oneIn(2) && !trial.isOverdue()) {
        const bool saved = trial.story().saves().quickSave().has_value();
        const bool loaded = trial.story().saves().quickLoad();
        check(!saved || loaded, "a save that was written can be restored");
        trial.frames(6);
    }
    if (choices.oneIn(4) && !trial.isOverdue()) {
        trial.story().restart();
        trial.frames(6);
    }
}

void tryStory(std::string_view input) {
    // Each has its own share of the input, so that a change to one leaves the others as they are.
    Choices script(input);
    Choices viewer(script.bytes(96));
    Choices vandal(script.bytes(160));

    const Value globals = specimen().globals();
    TablePtr tables;
    {
        Trial trial(anyDevice(viewer));
        globals["def"]["story"].table()->set("statemachines", anyMachines(script, trial.vocabulary()));
        tables = damageDefinitions(globals, vandal);
        if (isVerbose()) {
            const auto text = table_text::val_to_str(globals);
            print(text ? *text : text.failure().message);
        }
        if (trial.start(globals)) play(trial, viewer);
    }
    dismantle(tables);
}

}  // namespace
}  // namespace storyrt::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    storyrt::fuzz::tryStory(storyrt::fuzz::asText(data, size));
    return 0;
}
