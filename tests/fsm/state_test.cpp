/*
 * Plays small state machines written in Lua and checks, update by update, which actions run, in
 * what order, and what is logged. A script given to play() sets up the machines; frames() and
 * notesOver() move the story on by a number of updates, and notesOver() also hands back the notes
 * left meanwhile, joined in order. broadcast() sends a story event between updates, and a state
 * change it asks for shows after a further update. Where a test sets no rate, an update lasts a
 * quarter of a second, so the times come out as exact doubles. Each expectation goes on from where
 * the one before it stopped, so their order matters.
 */
#include <algorithm>

#include <fmt/core.h>

#include "support/machine_fixture.hpp"

namespace storyrt::test {
namespace {

using StateTest = MachineFixture;

// "once" reaches its 0.5 in the second update. Its clock then stands there while the total goes on
// to 1, so "done" and the action at 0.5 come again in every later update. For "endless", 0.5 is no
// end but the start of the third update's span, and its action waits for that. The final pass of
// "twice" gives "done" in place of "end_loop".
TEST_F(StateTest, EndsOrLoopsAsItsDefinitionSays) {
    play(R"(
        local function watched(name, state)
            state.actions = {}
            for _, event in ipairs{"begin_loop", "end_loop", "done"} do
                table.insert(state.actions, on(event, note(name .. " " .. event)))
            end
            table.insert(state.actions, {time = 0.5, command = note(name .. " last")})
            machine(name, {start = state})
        end
        watched("once", {duration = 0.5})
        watched("twice", {duration = 0.5, looping = true, loopcount = 2})
        watched("endless", {})
    )");
    EXPECT_EQ(notesOver(1), "");
    EXPECT_EQ(notesOver(1), "once done, once last, twice end_loop, twice begin_loop, twice last");
    EXPECT_EQ(notesOver(1), "once done, once last, endless last");
    EXPECT_EQ(notesOver(1), "once done, once last, twice end_loop, twice done, twice last");
    EXPECT_EQ(state("once").localTime(), 0.5);
    EXPECT_EQ(state("once").totalTime(), 1);
    EXPECT_EQ(state("twice").loopcounter(), 1);
}

// An update takes in the start of its span and leaves out the end, so the action at 0.25 runs in
// the second update, not the first. "late" is written first but runs last, as sorted = false asks
// for a sort by time. Its minloop passes over pass 0 and its loopcount of 1 allows one pass, so it
// is silent again in the fifth update.
TEST_F(StateTest, TimedActionsFireOncePerPassInRangeAndSortOnRequest) {
    play(R"(machine("Main", {start = {duration = 0.5, looping = true, sorted = false, actions = {
        {time = 0.2, command = note("late"), minloop = 1, loopcount = 1},
        {time = 0.25, command = note("edge")},
        {commands = {note("first")}, command = note("ignored")},
        {conditions = {holds(false), holds(true)}, command = note("guarded")},
    }}}))");
    // A commands list wins over a single command, and the conditions stop at the first that fails:
    // holds(true) leaves no note.
    EXPECT_EQ(notesOver(1), "first, false");
    EXPECT_EQ(notesOver(1), "edge");
    EXPECT_EQ(notesOver(1), "first, false, late");
    EXPECT_EQ(notesOver(3), "edge, first, false, edge");
    EXPECT_EQ(state().def().raw.value()["sorted"], true);
}

// A window leaves out its end: with an interval of 0.5 and a duration of 1 the runs fall at 0 and
// 0.5, and none follows at 1. An interval of 0 means a run in every update, oneshot cuts that to a
// single run, and a duration of 0 leaves no room even for the first.
TEST_F(StateTest, PeriodicActionsRepeatInsideTheirWindowAndStopWithTheState) {
    play(R"(machine("Main", {b = {}, start = {transitions = {go("leave", "b")}, actions = {
        {oninterval = 0.5, duration = 1, command = note("half")},
        {oninterval = 0, oneshot = true, command = note("once")},
        {oninterval = 0, duration = 0, command = note("never")},
        {time = 1.5, oninterval = 0, command = note("always")},
    }}}))");
    EXPECT_EQ(notesOver(1), "half, once");
    EXPECT_EQ(notesOver(1), "");
    EXPECT_EQ(notesOver(4), "half");
    EXPECT_EQ(notesOver(2), "always, always");
    broadcast("leave");
    EXPECT_EQ(notesOver(5), "always") << "the update in which it is left is its last";
}

TEST_F(StateTest, PeriodicActionsThatMayWaitKeepTheirTurnsAmongThoseThatCannot) {
    // Only "note" is immediate: the others have tasks of their own, and all take their turns in the order they began.
    play(R"(machine("Main", {start = {actions = {
        {oninterval = 0.5, duration = 1, command = note("a")},
        {oninterval = 0.5, duration = 1, commands = {{"wait", {0}}, note("b")}},
        {time = 0.2, oninterval = 0.5, duration = 1, command = note("c")},
        {time = 0.2, oninterval = 0.25, oneshot = true, commands = {{"wait", {1}}, note("d")}},
    }}}))");
    // A wait of 0 ends within the same update, so "b" keeps its place between "a" and "c". "d"
    // also starts at 0.2, but its wait of 1 moves the note to the next update, and oneshot keeps
    // it from a second turn.
    EXPECT_EQ(notesOver(1), "a, b, c");
    EXPECT_EQ(notesOver(1), "d");
    EXPECT_EQ(notesOver(1), "a, b, c");
    // The fifth update starts at 1, where the windows of "a" and "b" close; "c" would be due at
    // 1.2, the end of its own.
    EXPECT_EQ(notesOver(2), "");
}

TEST_F(StateTest, PeriodicActionsKeepTheirTurnsAndOrderWhenTheStateNeedsAScheduler) {
    // The state keeps the first two, which cannot wait; the third may, and makes the scheduler that takes them over.
    play(R"(machine("Main", {start = {actions = {
        {oninterval = 0.5, duration = 2, command = note("a")},
        {time = 0.25, oninterval = 0.25, duration = 2, command = note("b")},
        {time = 0.5, oninterval = 0.5, duration = 2, commands = {{"wait", {0}}, note("c")}},
    }}}))");
    EXPECT_EQ(notesOver(1), "a");
    EXPECT_EQ(notesOver(1), "b") << "by due time";
    // The second run of "a", the second of "b" and the first of "c" all fall at 0.5.
    EXPECT_EQ(notesOver(1), "a, b, c") << "due together, by the order in which they began";
    EXPECT_EQ(notesOver(1), "b");
    EXPECT_EQ(notesOver(1), "a, b, c");
}

// The failing list still leaves its "y", since the command before the failure has run by then. One
// error over three updates shows that the task is dropped and not tried again, while "x" runs in
// all three.
TEST_F(StateTest, APeriodicActionWhoseCommandFailsEndsWithATaskErrorAndTheOthersGoOn) {
    play(R"(machine("Main", {start = {actions = {
        {oninterval = 0.25, duration = 1, command = note("x")},
        {oninterval = 0.25, duration = 1, commands = {note("y"), {"throwAtOnce"}}},
    }}}))");
    EXPECT_EQ(notesOver(3), "x, y, x, x");
    EXPECT_EQ(logged("Scheduler (startScheduler) : task error: thrown at once: task 2, scheduled at"), 1);
}

// The state is left while its segment still waits for content. A task that outlived its state
// could keep the story buffering, and "next" would then not use up its second, which takes four
// updates.
TEST_F(StateTest, TheTasksOfALeftStateEndWithItsLastUpdateAndReleaseWhatTheyHeld) {
    play(R"(machine("Main", {
        start = {actions = {{oninterval = 1, command = {"startSegment"}}}, transitions = {go("leave", "next")}},
        next = {duration = 1, transitions = {go("done", "last")}},
        last = {}}))");
    engine().storyManager().withhold("Main:start");
    frames(2);
    ASSERT_TRUE(story().isBuffering()) << "the periodic segment waits for its content";

    broadcast("leave");
    frames(1);
    EXPECT_EQ(state().name(), "next");
    EXPECT_FALSE(story().isBuffering());
    frames(6);
    EXPECT_EQ(state().name(), "last") << "the next state's clock runs again";
}

// Due times are sums of doubles, which decides the counts at the edges. Ten steps of 0.1 from 0
// add up to just under 1, so the last case has an eleventh run inside its window of 1. In the
// second case 0.5 and five steps of 0.2 likewise stay just short of 1.5, which gives the sixth
// run.
TEST_F(StateTest, PeriodicActionsComeDueOnTheStatesClockFromItsEntry) {
    struct Case {
        double fps, time, interval;
        const char* window;
        int updates, runs;
    };
    // The runs that the sums of due times give, when the state's scheduler is ticked in every update from the first.
    for (const auto& [rate, time, interval, window, updates, runs] : {Case{8, 0.5, 0.2, "nil", 12, 6},
                                                                      {8, 0.5, 0.2, "1", 40, 6},
                                                                      {24, 0.5, 0.2, "nil", 60, 10},
                                                                      {24, 0.25, 0.3, "2", 100, 7},
                                                                      {60, 0.5, 0.1, "nil", 36, 2},
                                                                      {60, 1, 0.1, "nil", 95, 6},
                                                                      {60, 0, 0.1, "1", 61, 11}}) {
        // The binding is called rate because fps is the fixture's own field, set here for the
        // play() that follows.
        fps = rate;
        // Doubled braces give single ones in the Lua text, and only the three {} take values.
        // "nil" leaves the action without a duration.
        play(fmt::format(R"(machine("Main", {{start = {{actions = {{
                                {{time = {}, oninterval = {}, duration = {}, command = note("x")}}}}}}}}))",
                         time, interval, window));
        const std::string notes = notesOver(updates);
        EXPECT_EQ(std::count(notes.begin(), notes.end(), 'x'), runs)
            << rate << " fps, at " << time << " every " << interval;
    }
}

// Seven updates at 4 fps are 1.75 s, which hold five whole passes of 0.3. On paper 11 s hold 1000
// passes of 0.011, but 999 are expected: each pass takes off its duration in turn, and the
// rounding adds up.
TEST_F(StateTest, ALoopCountsItsPassesOneDurationAtATimeUpToTheCap) {
    struct Case {
        double fps, duration;
        int updates, loopcounter;
    };
    for (const auto& [rate, duration, updates, loopcounter] :
         {Case{1, 0.011, 11, 999}, {1, 0.0011, 1, 909}, {4, 0.3, 7, 5}, {1, 0.0004, 3, 7500}}) {
        fps = rate;
        play(fmt::format(R"(machine("Main", {{start = {{duration = {}, looping = true}}}}))", duration));
        frames(updates);
        EXPECT_EQ(state().loopcounter(), loopcounter) << duration << " s at " << rate << " fps";
        // The comparison gives 0 or 1, the number of warnings expected. Only the last case goes
        // over the limit, with 2500 passes a frame: 7500 > 3000 holds, and three such frames still
        // warn once.
        EXPECT_EQ(logged("def.Main.states.start: more than 1000 passes end in one frame"),
                  loopcounter > 1000 * updates);
    }
}

// "whole" and "cut" have the same definition and differ only in their place, before and after the
// two machines that use up the frame's steps with 1000 pings an update and 1000 commands for each.
// "whole" is therefore the measure for "cut", whose notes are lost while its counter and clock
// keep pace.
TEST_F(StateTest, PassesThatTheFrameBudgetCutsShortStillCount) {
    play(R"(local function times(n, value) local list = {} for i = 1, n do list[i] = value end return list end
            local function looping(name)
                machine(name, {start = {duration = 0.125, looping = true, loopcount = 6,
                                        actions = {on("end_loop", note(name))}}})
            end
            looping("whole")
            machine("Hog", {start = {actions = {{onevent = "update", commands = times(1000, {"send", {"ping"}})}}}})
            machine("Listener", {start = {actions = {
                {onevent = "ping", commands = times(1000, {"setGlobalVariableOp", {"n", "Add", 1}})}}}})
            looping("cut"))");
    for (int frame = 1; frame <= 5; ++frame) {
        EXPECT_EQ(notesOver(1).find("cut"), std::string::npos) << "frame " << frame << " is cut short";
        EXPECT_EQ(state("cut").loopcounter(), state("whole").loopcounter()) << "frame " << frame;
        EXPECT_EQ(state("cut").localTime(), state("whole").localTime()) << "frame " << frame;
    }
    EXPECT_EQ(state("cut").loopcounter(), 6);
    EXPECT_EQ(state("cut").localTime(), 0.125) << "it has ended";
    EXPECT_EQ(logged("steps in a frame"), 1);
}

// Three updates make a pass. A bar marks an update in which "end_loop" was heard, and an x or a
// dot tells whether "ping" was answered. The only x comes in the fourth update, at 0.25 of the
// second pass; at 0.5 the window is closed, and the third pass is past the loopcount. "end_loop"
// has the same limits, yet it is heard at the end of all three passes.
TEST_F(StateTest, OnlyStoryEventsMindTheActionsWindowAndPasses) {
    play(R"(local function limited(event)
                return {onevent = event, time = 0.25, duration = 0.25, minloop = 1, loopcount = 1, command = note(event)}
            end
            machine("Main", {start = {duration = 0.75, looping = true, actions = {limited("ping"), limited("end_loop")}}}))");
    std::string heard;
    for (int frame = 1; frame <= 9; ++frame) {
        heard += notesOver(1).empty() ? "" : "|";
        broadcast("ping");
        // No update lies between the broadcast and this call, so an answer has to come at once.
        heard += takeNotes().empty() ? "." : "x";
    }
    EXPECT_EQ(heard, "..|.x.|...|.");
}

// The change is made early in the update: "end" goes to the state that is left, while "end_state"
// is already heard by the new one. The left state then still runs its timed action and "update";
// those of "b" come one update later.
TEST_F(StateTest, AChangeGoesInOrderAndTheLeftStateFinishesItsUpdate) {
    play(R"(local function watched(name, actions)
                for _, event in ipairs{"end", "end_state", "begin_state", "begin", "begin_loop", "update"} do
                    table.insert(actions, on(event, note(name .. " " .. event)))
                end
                return actions
            end
            machine("Main", {
                start = {actions = watched("start", {on("begin", {"noteOnExit"}), {command = note("start timed")}}),
                     transitions = {with(go("next", "b"), {command = note("transition")})}},
                b = {actions = watched("b", {{command = note("b timed")}})}}))");
    broadcast("next");
    EXPECT_EQ(state().name(), "start");
    EXPECT_EQ(notesOver(1),
              "transition, start end, b end_state, b begin_state, b begin, b begin_loop, start exit, start timed, "
              "start update");
    EXPECT_EQ(notesOver(1), "b timed, b update");
    EXPECT_EQ(logged("[start]->[b]"), 1);
}

// The pointer may dangle after the first change, so it is only compared as an address and not read
// through again. The loop allows six changes for an entry to land on that address.
TEST_F(StateTest, EachEntryStartsAfreshThoughItTakesTheMemoryOfAnEarlierOne) {
    play(R"(machine("Main", {start = {transitions = {go("next", "b")}}, b = {transitions = {go("next", "start")}}}))");
    frames(3);
    FSMState* first = &state();
    const Handle<FSMState> handle(first);
    // Marks the old entry, so that anything carried over into the reused memory would show below.
    first->notes.started = true;
    first->notes.marks().checkpoints.insert("seen");
    bool reused = false;
    for (int change = 0; change < 6 && !reused; ++change) {
        broadcast("next");
        frames(1);
        reused = &state() == first;
    }
    ASSERT_TRUE(reused) << "a machine's entries take the memory of those that have ended";
    EXPECT_FALSE(handle) << "a handle to an entry that has ended stays empty";
    EXPECT_TRUE(Handle<FSMState>(&state()));
    EXPECT_FALSE(state().notes.started);
    EXPECT_TRUE(state().notes.marks().checkpoints.empty());
    EXPECT_EQ(state().totalTime(), state().localTime());
    // An update lasts 0.25 s, so a total this small means that the new entry has not been through
    // one yet.
    EXPECT_LT(state().totalTime(), 1.0 / 30);
}

// The search stops at the first condition that holds, so "unasked" leaves no note. The entry for
// "b" sets no interrupt and waits for the pass to end; until then no condition is asked again, and
// "hurry" changes nothing. The fourth update completes the second of the pass, and the fifth makes
// the change.
TEST_F(StateTest, TheFirstTransitionThatHoldsIsChosenAndBlocksOthersUntilThePassEnds) {
    play(R"(machine("Main", {b = {}, c = {}, start = {duration = 1, transitions = {
        go("update", "c", holds(false)),
        {onevent = "update", dest = "b", condition = holds(true)},
        go("update", "c", holds("unasked")),
        go("hurry", "c"),
    }}}))");
    EXPECT_EQ(notesOver(1), "false, true");
    broadcast("hurry");
    EXPECT_EQ(notesOver(2), "");
    frames(1);
    EXPECT_EQ(state().name(), "start");
    frames(1);
    EXPECT_EQ(state().name(), "b");
}

// The chosen transition stays pending while the content of "b" is withheld. After the delivery it
// needs no second "next": an event unknown to the machine is enough to try it again.
TEST_F(StateTest, ATransitionThatWaitsForContentIsTriedAgainAtAnyEvent) {
    play(R"(machine("Main", {b = {}, start = {transitions = {with(go("next", "b"), {pendingDownload = true})}}}))");
    engine().storyManager().withhold("Main:b");
    broadcast("next");
    frames(3);
    EXPECT_EQ(state().name(), "start");

    engine().storyManager().deliver("Main:b");
    broadcast("an event that no state names");
    frames(1);
    EXPECT_EQ(state().name(), "b");
}

TEST_F(StateTest, InterruptingTransitionsCanCarryTheProgressOver) {
    play(R"(local function synced(name, more)
                machine(name, {start = {duration = 1, transitions = {with(go("next", "b"), more)}}, b = {duration = 8}})
            end
            synced("plain", {sync = true})
            synced("inverted", {sync = {enabled = true, progress = -1, invert = true}})
            synced("fixed", {sync = {enabled = true, progress = 0.5}})
            synced("disabled", {sync = {progress = 0.5}})
            machine("waiting", {start = {duration = 0.25, transitions = {{onevent = "done", dest = "b", sync = true}}},
                                b = {duration = 8}}))");
    frames(1);
    broadcast("next");
    frames(1);
    for (const auto& [name, time] :
         {std::pair{"plain", 2}, {"inverted", 6}, {"fixed", 4}, {"disabled", 0}, {"waiting", 0}}) {
        EXPECT_EQ(state(name).name(), "b") << name;
        EXPECT_EQ(state(name).localTime(), time) << name;
    }
    EXPECT_EQ(logged("expected a table"), 0) << "true is as good as a record";
}

// Both definitions hold the same Lua table, and the sort works on it in place. The order that
// "holder" runs in therefore depends on whether "sorting" has been entered before.
TEST_F(StateTest, AStateSortsTheActionsOfItsDefinitionWhenItIsFirstEntered) {
    play(R"(local list = {with(on("begin", note("second")), {time = 2}), with(on("begin", note("first")), {time = 1})}
            machine("Main", {start = {transitions = {go("next", "holder")}},
                             holder = {actions = list, transitions = {go("next", "sorting")}},
                             sorting = {sorted = false, actions = list, transitions = {go("next", "holder")}}}))");
    // A reference, so that the checks below see the flag change in the definition itself.
    const Value& sorting = machine().findState("sorting")->raw.value();
    broadcast("next");
    EXPECT_EQ(notesOver(1), "second, first") << "as written, until a state is made from the sorting definition";
    EXPECT_EQ(sorting["sorted"], false);

    broadcast("next");
    EXPECT_EQ(notesOver(1), "first, second");
    EXPECT_EQ(sorting["sorted"], true);
    broadcast("next");
    EXPECT_EQ(notesOver(1), "first, second") << "the list that both hold is sorted now";
}

// An unknown condition counts as true and an unknown command is skipped, so "went on" still comes
// from both uses of the shared work table.
TEST_F(StateTest, UnknownNamesWarnAtLoadWithTheirPathAndOnceForEachPlaceThatReachesThem) {
    play(R"(local work = {onevent = "update", condition = {"noSuchTest"}, commands = {{"noSuchWork"}, note("went on")}}
            local states = {start = {actions = {7, {time = {}, command = note("default time")}, work, work},
                                     transitions = {with(go("next", "nowhere"), {command = note("used up")})}}}
            machine("Main", states)
            machine("Twin", states)
            machine("Alike", {start = {actions = {{onevent = "update", command = {"noSuchWork"}}}}}))");
    const std::string start = "def.Main.states.start.actions";
    EXPECT_EQ(logged(start + "[3].condition: noSuchTest: no condition has this name; it holds"), 1);
    EXPECT_EQ(logged(start + "[3].commands[1]: noSuchWork: no command has this name; it is skipped"), 1);
    EXPECT_EQ(logged(start + "[4].commands[1]: noSuchWork: no command has this name; it is skipped"), 1);
    EXPECT_EQ(logged("def.Alike.states.start.actions[1].command: noSuchWork: no command"), 1);
    EXPECT_EQ(logged(start + "[1]: expected a table, found a number"), 1);
    EXPECT_EQ(logged(start + "[2].time: expected a number, found a table"), 1);

    broadcast("next");
    // The first update gives four notes for each of the two machines, the other two only a pair of
    // "went on" each: 8 + 4 + 4. The command of the transition to "nowhere" runs once, although
    // the state is missing.
    EXPECT_EQ(notesOver(3),
              "used up, default time, went on, went on, used up, default time, went on, went on, went on, "
              "went on, went on, went on, went on, went on, went on, went on");
    EXPECT_EQ(logged("Malformed or unsupported function encountered: noSuchTest"), 2);
    // "Alike" names the unknown command but no unknown condition, hence one more than above.
    EXPECT_EQ(logged("Malformed or unsupported function encountered: noSuchWork"), 3);
}

TEST_F(StateTest, AMissingStateIsToldOnceForEachMachineAndName) {
    play(R"(local states = {start = {duration = 0.25, transitions = {go("update", "nowhere"), go("ping", "elsewhere")}}}
            machine("Main", states)
            machine("Twin", states))");
    // A transition chosen later replaces the one chosen on "update".
    for (int frame = 0; frame < 8; ++frame) {
        // Pings in the first four updates put "elsewhere" in the place of "nowhere"; the later
        // updates leave "nowhere" standing, so both names are tried repeatedly.
        if (frame < 4) broadcast("ping");
        frames(1);
    }
    EXPECT_EQ(state().name(), "start");
    EXPECT_EQ(logged("Transition failed: could find state: 'nowhere'"), 2);
    EXPECT_EQ(logged("Transition failed: could find state: 'elsewhere'"), 2);
}

// Both machines share one table, yet each text may come only once. In Lua 0/0 is NaN, for which
// "less than 0" is false, so a check for negative numbers alone would not catch it.
TEST_F(StateTest, QuietMistakesWarnOnceAtLoadWithTheirPath) {
    play(R"(local states = {start = {duration = -1, transition = {}, actions = {
                {time = 0/0, comands = {}, command = {"setGlobalVariableOp", {"looks", "add", 1}}},
                {onevent = "x", oninterval = -0.5, duration = 0/0,
                 condition = {"compareGlobalVariableOp", {"looks", "GreaterOrEqual", 2}}}},
            transitions = {{onevent = "x", dest = "nowhere", interrupt = true, sync = {enable = true}},
                           {onevent = "y", dest = "start", interupt = true}}}}
            machine("Main", states, "first")
            machine("Main", states))");
    const std::string start = "def.Main.states.start.";
    // The list needs one element type, so the two plain literals at its end are made strings like
    // the rest.
    for (const std::string& warning :
         {start + "duration: expected seconds, 0 or more, found -1", start + "transition: a state has no such key",
          start + "actions[1].time: expected seconds, 0 or more, found nan",
          start + "actions[1].comands: an action has no such key",
          start + "actions[1].command: setGlobalVariableOp: expected one of ",
          start + "actions[2].oninterval: expected seconds, 0 or more, found -0.5",
          start + "actions[2].duration: expected seconds, 0 or more, found nan",
          start + "actions[2].condition: compareGlobalVariableOp: expected one of ",
          start + "transitions[1].dest: 'nowhere' is no state of this machine",
          start + "transitions[1].sync.enable: a sync record has no such key",
          start + "transitions[2].interupt: a transition has no such key",
          std::string("def.story.statemachines[1][3]: 'first' is no state of the machine"),
          std::string("def.story.statemachines[2][1]: 'Main' names an earlier machine")}) {
        EXPECT_EQ(logged(warning), 1) << warning;
    }
    EXPECT_EQ(logged("as argument 2, found 'add'"), 1);
    EXPECT_EQ(logged("as argument 2, found 'GreaterOrEqual'"), 1);

    broadcast("x");
    frames(1);
    EXPECT_EQ(logged("Transition failed: could find state: 'nowhere'"), 1) << "the run-time text stays";
    EXPECT_EQ(story().machines().list()[1]->currentStateName(), "start");
}

// A quarter of a second holds about 2.5e299 such passes, so the counter has to stop at the largest
// int instead of overflowing. The periodic action has a window of 1e9 s, so those begun in earlier
// passes would still be alive in later ones, and a limit on them warns once.
TEST_F(StateTest, ATinyLoopNeitherHangsTheFrameNorPilesUpTasks) {
    play(R"(machine("Main", {start = {duration = 1e-300, looping = true, actions = {
        on("end_loop", note("x")), {oninterval = 5, duration = 1e9, command = note("y")}}}}))");
    frames(3);
    EXPECT_EQ(state().loopcounter(), std::numeric_limits<int>::max());
    EXPECT_EQ(logged("too many periodic actions"), 1);
    EXPECT_FALSE(failed());
}

TEST_F(StateTest, AnOverwrittenDurationHoldsForLaterEntriesAndAfterARestart) {
    play(
        R"(machine("Main", {start = {duration = 10, transitions = {with(go("done", "start"), {command = note("again")})}}}))");
    state().def().setDuration(0.5);
    // Six updates are 1.5 s, too short for the written 10 s. With 0.5 s a round takes three
    // updates: two fill the pass, and the third makes the change and runs its command.
    EXPECT_EQ(notesOver(6), "again, again");
    story().restart();
    EXPECT_EQ(machine().findState("start")->duration, 0.5);
}

}  // namespace
}  // namespace storyrt::test
