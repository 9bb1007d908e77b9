#pragma once

#include <functional>
#include <optional>
#include <string>

#include <gmock/gmock.h>

#include "support/test_story.hpp"

namespace storyrt::test {

/// A `TestStory` whose frames last a quarter of a second unless `fps` says otherwise, and whose states can take notes
/// of what happens to them.
///
///     note(text)           a command that takes a note
///     holds(answer)        a condition that takes a note of its answer
///     with(record, more)   the record with further fields
///
/// The further commands are in `addProbes`.
class MachineFixture : public ::testing::Test {
protected:
    /// Starts the story: its machines are in "preload". `declare` may add to the vocabulary first.
    void load(std::string_view module, const StoryOptions& options = {});
    /// Goes on until they have entered their start states, and forgets the notes taken on the way.
    void play(std::string_view module, const StoryOptions& options = {});

    void note(std::string_view text);
    /// The notes since the last call, joined by commas.
    std::string takeNotes() { return std::exchange(notes_, {}); }
    std::string notesOver(int frameCount);

    void frames(int count) { test_->frames(count); }
    void broadcast(std::string_view event) { story().broadcast(event); }
    int logged(std::string_view part) const { return test_->log.count(part); }
    bool failed() const { return test_->runtime.failed(); }

    devhost::Engine& engine() { return test_->engine; }
    Story& story() { return test_->story; }
    FSM& machine(std::string_view name = "Main") { return *Handle(story().machines().findFSM(name)); }
    FSMState& state(std::string_view machineName = "Main") { return *Handle(machine(machineName).currstate()); }

    std::function<void(Vocabulary&)> declare;
    double fps = 4;

private:
    void addProbes(Vocabulary& vocabulary);

    std::string notes_;
    std::optional<TestStory> test_;
};

}  // namespace storyrt::test
