/*
 * Drives a legacy state machine frame by frame on a test engine and checks when its actions and
 * transitions take effect. Each test hands start() a table of states whose note() actions append
 * letters to one shared string; run() advances the engine, updates the machine and returns that
 * string. A result such as ".b." thus places each action in its frame. start() has to come before
 * run(), which dereferences the optional machine.
 */
#include "storyrt/legacy/fsm.hpp"

#include <gmock/gmock.h>

#include "devhost/engine.hpp"
#include "support/recorded_log.hpp"

namespace storyrt::legacy {
namespace {

struct LegacyFsm : testing::Test {
    /// Starts a machine in its state "a".
    void start(StateTable states) {
        machine.emplace(tasks, std::move(states), "Main", &engine.analytics());
        machine->start("a");
    }

    /// Runs frames of a quarter of a second, and returns what the actions noted, with a dot after each frame.
    std::string run(int frames, double seconds = 0.25) {
        for (int frame = 0; frame < frames; ++frame) {
            engine.runFrame(seconds);
            machine->update();
            notes += '.';
        }
        return std::exchange(notes, {});
    }

    Action note(char letter) {
        return [this, letter](FSMState&) { notes += letter; };
    }

    std::string notes;
    test::RecordedLog recorded;
    Log log{recorded};
    devhost::Engine engine{{.log = recorded}};
    TaskContext tasks{engine.time(), log};
    // Declared last, so it is destroyed before the task context, engine and log that it was given.
    std::optional<FSM> machine;
};

TEST_F(LegacyFsm, EventActionsRunAtALaterStepAndEachTime) {
    const auto never = [](FSMState&) { return false; };
    start({{"a",
            {.events{{.onevent = "begin", .action = note('b')},
                     {.onevent = "go", .action = note('g')},
                     {.onevent = "go", .condition = never, .action = note('?')}}}}});
    EXPECT_EQ(machine->debugInfo(), "inactive");
    EXPECT_EQ(run(2), ".b.");
    for (int time = 0; time < 2; ++time) {
        machine->raiseEvent("go");
        // Raising queues the event: the action runs in the next frame, once, and the entry whose
        // condition is false stays silent.
        EXPECT_EQ(notes, "");
        EXPECT_EQ(run(2), "g..");
    }
    EXPECT_THAT(engine.analytics().state.notices,
                testing::ElementsAre(devhost::Analytics::StateNotice{"Main", "a", true}));
}

TEST_F(LegacyFsm, TimedActionsFireOncePerPassWithinTheirLoops) {
    start({{"a",
            {.events{{.ontime = 0.1, .action = note('a')},
                     {.ontime = 0.1, .action = note('b'), .minloop = 1, .loopcount = 1},
                     {.ontime = 0.1, .timedCondition = [](const EventEntry&) { return false; }, .action = note('?')}},
             .duration = 0.5,
             .looping = true,
             .loopcount = 3}}});
    // The letter a falls in frames 2, 4 and 6, one for each of the three half-second passes; b is
    // limited to the second pass. After the third pass the local time rests at 0.5 while the total
    // goes on to 9 * 0.25 = 2.25.
    EXPECT_EQ(run(9), ".a..ab..a....");
    EXPECT_EQ(machine->currstate()->loopcounter(), 2);
    EXPECT_EQ(machine->currstate()->localTime(), 0.5);
    EXPECT_EQ(machine->currstate()->totalTime(), 2.25);
}

TEST_F(LegacyFsm, AnActionAtTheVeryEndRunsOnceAndAPeriodicOneForItsLength) {
    start({{"a",
            {.events{{.ontime = 1.5, .action = note('e')}, {.ontime = Period{0.25, 1}, .action = note('p')}},
             .duration = 1.5}}});
    // The periodic action runs in frames 3, 4 and 5 and stops; the one at 1.5, equal to the
    // duration, still runs, in frame 7.
    EXPECT_EQ(run(9), "..p.p.p..e...");
}

TEST_F(LegacyFsm, ATinyDurationDoesNotStallTheFrame) {
    start({{"a", {.duration = 0x1p-30, .looping = true, .loopcount = 1e18}}});
    run(1);
    // One frame holds 2^-2 / 2^-30 = 2^28 passes, far too many to step through one by one.
    EXPECT_EQ(machine->currstate()->loopcounter(), 0x1p28);
}

TEST_F(LegacyFsm, TheLastRequestWinsAtTheNextUpdateAndTheOldStateNoticesItsEnd) {
    start({{"a",
            {.events{{.onevent = "end", .action = note('e')}},
             .transitions{{.onevent = "go", .dest = "b", .interrupt = true},
                          {.onevent = "go", .dest = "c", .interrupt = true},
                          {.onevent = "end", .dest = "b", .interrupt = true}}}},
           {"b", {}},
           {"c", {}}});
    run(1);
    machine->raiseEvent("go");
    run(1);
    EXPECT_EQ(machine->debugInfo(), "a");
    // The end event also matches a transition to "b", yet the earlier request for "c" stands.
    EXPECT_EQ(run(3), "e...");
    EXPECT_EQ(machine->debugInfo(), "c");

    machine->start("missing");
    run(2);
    EXPECT_EQ(machine->debugInfo(), "c");
    EXPECT_EQ(machine->pendingState(), "missing");
    EXPECT_THAT(recorded.lines, testing::IsEmpty());
}

TEST_F(LegacyFsm, ATransitionIsTriedOnceAndWaitsForTheEndOfTheLoop) {
    int tries = 0;
    // The condition fails on its first try and would pass on a second, and "a" would then replace
    // "b" as the later request. Reaching "b" shows that further go events do not try the
    // transition again.
    start({{"a",
            {.transitions{{.onevent = "go", .dest = "b"},
                          {.onevent = "go", .dest = "a", .condition = [&](FSMState&) { return ++tries > 1; }}},
             .duration = 1,
             .looping = true}},
           {"b", {}}});
    for (int frame = 0; frame < 4; ++frame) {
        run(1);
        machine->raiseEvent("go");
    }
    EXPECT_EQ(machine->debugInfo(), "a");
    run(1);
    EXPECT_EQ(machine->debugInfo(), "b");
    EXPECT_EQ(tries, 1);
}

TEST_F(LegacyFsm, TheRaiseEventActionAsksTheStory) {
    struct Story : EventRaiser {
        void raiseEvent(double delay, const std::string& eventid, const Value& eventdata) override {
            asked = toText(delay) + eventid + toText(eventdata);
        }
        std::string asked;
    } story;
    start({{"a", {.events{{.ontime = 0.0, .action = raiseEvent(story, 2, "go", 7)}}}}});
    run(2);
    EXPECT_EQ(story.asked, "2go7");
}

}  // namespace
}  // namespace storyrt::legacy
