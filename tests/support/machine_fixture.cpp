/*
 * Runs a story with extra Lua helpers and with probe commands that write down what its machines
 * do. `load` creates the story, registers the probes and then initializes it; `play` goes on past
 * the preload barrier. The probes append to one shared string, which `notesOver` empties after
 * running its frames.
 */
#include "support/machine_fixture.hpp"

#include <stdexcept>

namespace storyrt::test {
namespace {

constexpr std::string_view prelude = R"(
function note(text) return {"note", {text}} end
function holds(answer) return {"holds", {answer}} end
function with(record, more)
    for key, value in pairs(more) do record[key] = value end
    return record
end
)";

}  // namespace

void MachineFixture::load(std::string_view module, const StoryOptions& options) {
    StoryOptions loaded = options;
    // Overrides the caller's stage, because the probes and whatever `declare` adds go into the
    // vocabulary before `initialize` runs.
    loaded.until = StoryOptions::Until::Loaded;
    loaded.fps = fps;
    test_.emplace(std::string(prelude).append(module), loaded);

    Vocabulary& vocabulary = test_->runtime.environment().vocabulary;
    addProbes(vocabulary);
    if (declare) declare(vocabulary);
    test_->initialize();
}

void MachineFixture::play(std::string_view module, const StoryOptions& options) {
    load(module, options);
    test_->passPreloadBarrier();
    notes_.clear();
}

void MachineFixture::note(std::string_view text) {
    notes_.append(notes_.empty() ? "" : ", ").append(text);
}

std::string MachineFixture::notesOver(int frameCount) {
    frames(frameCount);
    return takeNotes();
}

void MachineFixture::addProbes(Vocabulary& vocabulary) {
    const auto add = [&](std::string_view key, Commands::Work work) {
        vocabulary.commands.add(key, {}, {}, std::move(work));
    };
    vocabulary.commands.add("note", {.immediate = true}, {}, [this](const Call& call) { note(call.text(0)); });
    // The hook is set when the command runs, so a state left before then takes no exit note.
    add("noteOnExit",
        [this](const Call& call) { call.state().onexit = [this](FSMState& left) { note(left.name() + " exit"); }; });
    add("send", [this](const Call& call) { broadcast(call.text(0)); });
    add("signal", [](const Call& call) { call.machine().signal(call.text(0)); });
    add("setMuted", [](const Call& call) { call.flag(0) ? call.machine().mute() : call.machine().unmute(); });
    add("clear", [this](const Call&) { story().machines().clear(); });
    add("throw", [](const Call&) { throw std::runtime_error("thrown"); });
    vocabulary.commands.add("throwAtOnce", {.immediate = true}, {},
                            [](const Call&) -> void { throw std::runtime_error("thrown at once"); });
    // Gives way once per tick: an argument of 3 yields three times, 0 goes straight on.
    add("wait", [this](const Call& call) {
        for (int tick = 0; tick < call.integer(0); ++tick) story().tasks().yield();
    });
    // Takes its note at every evaluation, whether true or false, so the notes show how often and
    // in what order conditions were asked.
    vocabulary.conditions.add("holds", {}, {}, [this](const Call& call) {
        note(toText(call.arg(0)));
        return call.flag(0);
    });
}

}  // namespace storyrt::test
