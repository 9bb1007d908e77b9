/*
 * Runs whole stories, written as Lua snippets, to test how state machines start, change state,
 * receive events, save and share their compiled states. A test loads or plays a story, then
 * alternates broadcasts with frames of a quarter second, and reads the outcome from recorded
 * notes, the log and the machines themselves. Machines pass through preload and preload_sync
 * before their start state. Notes are consumed when read, so the order of the checks matters.
 */
#include <cmath>

#include <fmt/core.h>

#include "storyrt/foundation/table.hpp"
#include "storyrt/fsm/plan_sharing.hpp"
#include "support/machine_fixture.hpp"

namespace storyrt::test {
namespace {

using MachinesTest = MachineFixture;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST_F(MachinesTest, TheBarrierWaitsForEveryMachineThatCanStart) {
    load(R"(local shared = {start = {}, b = {}}
            machine("Main", shared)
            machine("Slow", shared, "b")
            machine("Broken", shared, "nowhere")
            machine("Asleep", {start = {actions = {on("begin", note("begun")), on("update", note("awake"))}}}, "start", true))");
    // Holds back what Slow needs for its state b, so Slow stays in preload and Main has to wait at
    // the barrier.
    engine().storyManager().withhold("Slow:b");
    frames(10);
    EXPECT_EQ(state().name(), "preload_sync");
    EXPECT_TRUE(machine("Slow").isPreloading());
    // Broken names a start state that does not exist. It goes inactive and is not waited for;
    // otherwise the barrier would never open.
    EXPECT_EQ(machine("Broken").debugInfo(), "inactive");
    EXPECT_EQ(logged("Transition failed: could find state: 'nowhere'"), 1);

    engine().storyManager().deliver("Slow:b");
    // Asleep was made muted, yet it enters its start state with the others and runs the begin
    // action. Its update action waits until it is unmuted.
    EXPECT_EQ(notesOver(10), "begun");
    EXPECT_EQ(state().name(), "start");
    EXPECT_EQ(state("Slow").name(), "b");
    EXPECT_THAT(machine().stateNames(), ElementsAre("b", "start", "preload_sync"));
    machine("Asleep").unmute();
    EXPECT_EQ(notesOver(1), "awake");
}

TEST_F(MachinesTest, TheBarrierStaysShutWhileNoMachineWasRun) {
    play(R"(machine("Main", {start = {}}))");
    Machines& machines = story().machines();
    // A copy, taken before clear removes the machine it belongs to.
    const MachineDef def = machine().def();
    machines.clear();
    // With no machines in the list there is nothing to wait for, so the answer is yes.
    EXPECT_TRUE(machines.allWaitAtBarrier());
    machines.createFSM(def);
    // A machine that was created but not yet run has not reached the barrier and keeps it shut.
    EXPECT_FALSE(machines.allWaitAtBarrier());
    machines.startFSM("Main");
    frames(10);
    EXPECT_TRUE(machines.allWaitAtBarrier());
}

TEST_F(MachinesTest, EveryChangeIsToldToTheEditorTheAnalyticsAndTheStatistics) {
    play(R"(machine("Main", {start = {}}))", {.settings = {{"win32", "true"}, {"stats", "true"}}});
    using Change = devhost::Rpc::StateChange;
    // The first change has no state to leave, so its old name is empty.
    EXPECT_THAT(engine().rpc()->changes(),
                ElementsAre(Change{"Main", "", "preload"}, Change{"Main", "preload", "preload_sync"},
                            Change{"Main", "preload_sync", "start"}));
    EXPECT_EQ(engine().analytics().state.notices.back(), (devhost::Analytics::StateNotice{"Main", "start", true}));
    EXPECT_EQ(engine().stats()->value("lastTransition"), "Main|start");
    EXPECT_EQ(logged("]->["), 2);
}

TEST_F(MachinesTest, BroadcastsReachTheCurrentListenersInListOrder) {
    // In the start state machines 1, 65 and 129 listen to "ping"; in b it is 64 and 128. The swap
    // moves all of them to b, so whatever remembers the listeners has to be renewed for each
    // machine.
    play(R"(for i = 1, 130 do
                local listening = {actions = {on("ping", note(i))}, transitions = {go("swap", "b")}}
                local deaf = {transitions = {go("swap", "b")}}
                machine("M" .. i, {start = i % 64 == 1 and listening or deaf, b = i % 64 == 0 and listening or deaf})
            end)");
    broadcast("ping");
    EXPECT_EQ(takeNotes(), "1, 65, 129");
    broadcast("swap");
    // The swap is only requested by the event; the change itself needs a frame.
    frames(1);
    broadcast("ping");
    EXPECT_EQ(takeNotes(), "64, 128");
    // Removing M64 moves the later machines up one place in the list, and M128 must still be
    // reached there.
    story().machines().destroyFSM("M64");
    broadcast("ping");
    EXPECT_EQ(takeNotes(), "128");
}

TEST_F(MachinesTest, AMutedMachineStandsStillAndTakesItsTransitionAfterwards) {
    play(R"(machine("Main", {
        start = {actions = {on("mute", note("mute")), on("unmute", note("unmute")), on("ping", note("ping"))},
             transitions = {go("mute", "b")}},
        b = {actions = {on("begin", {"setMuted", {true}})}}}))");
    machine().mute();
    broadcast("ping");
    // The state still hears of the mute itself, but not of the ping that follows.
    EXPECT_EQ(notesOver(3), "mute");
    EXPECT_EQ(state().totalTime(), 0);
    machine().unmute();
    // The old state answers the unmute. The transition that the mute had triggered is carried out
    // only now.
    EXPECT_EQ(notesOver(1), "unmute");
    EXPECT_EQ(state().name(), "b");
    EXPECT_FALSE(machine().suspended()) << "a mute during a change does not outlast it";
}

TEST_F(MachinesTest, ANameFindsTheFirstMachineOfItsNameInTheList) {
    play(
        R"(for _, name in ipairs{"Twin", "Other", "Twin"} do table.insert(def.story.statemachines, {name, {start = {}}, "start"}) end
            machine("Main", {start = {actions = {on("ping", {"mute", {"Twin"}})}}}))");
    Machines& machines = story().machines();
    // A copy of the list, so the indexes below keep their meaning when machines are removed.
    const std::vector<FSM*> made = machines.list();
    broadcast("ping");
    EXPECT_TRUE(made[0]->suspended());
    EXPECT_FALSE(made[2]->suspended());

    machines.destroyFSM("Twin");
    EXPECT_EQ(machines.findFSM("Twin"), made[2]);
    MachineDef def = made[0]->def();
    FSM& later = machines.createFSM(std::move(def));
    // The new machine goes to the end of the list, so the older Twin is still found first.
    EXPECT_EQ(machines.findFSM("Twin"), made[2]);
    machines.destroyFSM("Twin");
    EXPECT_EQ(machines.findFSM("Twin"), &later);
    EXPECT_EQ(machines.findFSM("Other"), made[1]);
    // The beginning of a name is not enough.
    EXPECT_EQ(machines.findFSM("Twi"), nullptr);
}

TEST_F(MachinesTest, EventsThatRaiseThemselvesStopWithOneError) {
    // Each listener raises its own event three times over. A limit on depth alone would still
    // leave the number of calls multiplying at each level, so the whole cascade has to end with
    // one error.
    play(R"(local function echo(event, command) return on(event, command, command, command) end
            local states = {start = {actions = {echo("echo", {"send", {"echo"}}), echo("own", {"signal", {"own"}}),
                                            echo("unmute", {"setMuted", {false}}), on("ping", note("ping"))}}}
            machine("Main", states)
            machine("Other", states))");
    int errors = 0;
    for (const auto* event : {"echo", "own", "unmute"}) {
        broadcast(event);
        EXPECT_EQ(logged("Events nest more than"), ++errors) << event;
        // Both machines must answer again, which shows that the stop does not outlast the
        // broadcast.
        broadcast("ping");
        EXPECT_EQ(takeNotes(), "ping, ping") << event;
    }
}

TEST_F(MachinesTest, ATaskThatYieldsOrThrowsInsideAnEventDoesNotWeighOnOthers) {
    play(R"(machine("Main", {start = {actions = {
        {oninterval = 0, oneshot = true, command = {"send", {"stall"}}}, on("stall", {"wait", {1000}}),
        on("echo", {"send", {"echo"}}), on("fail", {"throw"}), on("ping", note("ping"))}}}))");
    // Lets the interval action send "stall", whose listener then waits inside the event for the
    // rest of the test.
    frames(1);
    // Each throw leaves an event halfway. If the nesting count were not taken back, forty rounds
    // would add up and later events would be refused.
    for (int round = 0; round < 40; ++round) EXPECT_THROW(broadcast("fail"), std::runtime_error);
    broadcast("echo");
    broadcast("ping");
    EXPECT_EQ(takeNotes(), "ping");

    // The handle turns false when the state is gone and does not keep it alive itself.
    const Handle<FSMState> stalled = &state();
    story().restart();
    EXPECT_FALSE(stalled) << "its suspended task must not keep it";
}

TEST_F(MachinesTest, ACommandThatYieldsHoldsEveryMachineButNotTheirEvents) {
    play(R"(machine("Main", {start = {actions = {on("begin", {"noteOnExit"})}, transitions = {go("next", "b")}},
                          b = {actions = {on("begin", {"wait", {2}}, note("begun")), on("ping", note("ping"))}}})
            machine("Other", {start = {actions = {on("update", note("other"))}}}))");
    broadcast("next");
    // Other would note each frame, but the machines are updated in one go and the wait in b's
    // begin action holds up that run.
    EXPECT_EQ(notesOver(2), "");
    broadcast("ping");
    // The ping is answered although b has not finished beginning. When the wait ends, b completes
    // its begin action, then the old state is let go and notes its exit, and only then is Other
    // updated.
    EXPECT_EQ(notesOver(1), "ping, begun, start exit, other");
}

TEST_F(MachinesTest, AStateOutlivesWhateverEndsItsMachineInTheMiddleOfAnAction) {
    play(
        R"(machine("Main", {b = {}, start = {transitions = {with(go("next", "b"), {commands = {{"clear"}, note("went on")}})}}})
            machine("Other", {start = {actions = {on("update", note("other"))}}}))");
    const Handle<FSM> handle = &machine();
    broadcast("next");
    // The clear command removes the machines in the middle of this transition. The commands after
    // it still run, while Other is gone before its update.
    EXPECT_EQ(notesOver(2), "went on");
    EXPECT_FALSE(handle);
    EXPECT_FALSE(failed());
}

TEST_F(MachinesTest, ARestoredStateGoesOnWhereItWasSavedEvenFromTheBarrier) {
    play(R"(machine("Main", {start = {duration = 1, looping = true, actions = {
        on("begin", note("begin")), {time = 0, command = note("early")}, {time = 0.6, command = note("late")}}}}))");
    frames(10);
    const Value record = machine().save();
    // Ten frames make 2.5 seconds. In a state of 1 second that is two full passes and 0.5 into the
    // third; the 0.25 is one frame earlier.
    EXPECT_THAT(record[2].table()->items(), ElementsAre(0.25, 0.5, 2.5, 2, record[2][5]));

    const MachineDef def = machine().def();
    story().machines().clear();
    FSM& restored = story().machines().createFSM(def);
    // restore only builds the state from the record; run makes the machine head for it.
    restored.run(*restored.restore(record));
    takeNotes();
    for (const auto* synthetic : {"preload", "preload_sync"}) {
        EXPECT_EQ(state().name(), synthetic);
        EXPECT_EQ(restored.save()[1], "start");
        // A save made while still preloading must give the state to come, with its saved clock.
        // Ten frames in either synthetic state add nothing to the 2.5.
        EXPECT_EQ(restored.save()[2][3], 2.5);
        frames(10);
    }
    // Opens the barrier by hand.
    broadcast("preload_completed");
    // The clock goes on from 0.5, so the action at time 0 is already past and is not repeated,
    // while the one at 0.6 comes due in the first frame.
    EXPECT_EQ(notesOver(2), "begin, late");
    EXPECT_EQ(state().loopcounter(), 2);
}

TEST_F(MachinesTest, ASaveRecordIsCheckedWithoutChangingAnything) {
    play(R"(machine("Main", {start = {}, b = {duration = 2}}))");
    // Builds a record in the saved form: the state's name, then previous time, local time, total
    // time, passes and variables. Each damaged case departs from it in one place.
    const auto record = [](const char* name, const Value& time = 5, const Value& passes = 0, const Value& vars = {}) {
        return Value(Table::list({name, Table::list({0, time, 5, passes, vars})}));
    };
    for (const auto& [damaged, problem] : {std::pair{Value(), "missing"},
                                           {Value(3), "names no state"},
                                           {record("c"), "no state 'c'"},
                                           {Table::list({"b"}), "clock"},
                                           {record("b", "5"), "clock"},
                                           {record("b", unlimited), "clock"},
                                           {record("b", 1, -1), "loop counter"},
                                           {record("b", 1, 1e300), "loop counter"},
                                           {record("b", 1, 0, "text"), "variables"}}) {
        EXPECT_THAT(machine().restore(damaged).failure().message, HasSubstr(problem));
    }
    // The saved local time of 5 lies beyond the duration of 2 and is pulled back to its end.
    EXPECT_EQ((*machine().restore(record("b")))->localTime(), 2);
    // A record that names a synthetic state is not refused, but starts the machine's own start
    // state from zero.
    for (const auto* synthetic : {"preload", "preload_sync"}) {
        const StatePtr initial = *machine().restore(record(synthetic));
        EXPECT_EQ(initial->name(), "start");
        EXPECT_EQ(initial->totalTime(), 0);
    }
    // None of the calls to restore has moved the running machine.
    EXPECT_EQ(state().name(), "start");
}

TEST_F(MachinesTest, TablesSharedManyTimesOverCannotExhaustMemory) {
    // Ten thousand states refer to one list of 100,000 names. That is small in Lua, but a billion
    // entries if each use were read out, so the reading has to stop and say so once.
    load(R"(local function many(value) local list = {} for i = 1, 100000 do list[i] = value end return list end
            local state, states = {active = many("x")}, {}
            for i = 1, 10000 do states["s" .. i] = state end
            machine("Main", states, "s1"))");
    EXPECT_EQ(logged("the rest is left out"), 1);
}

TEST_F(MachinesTest, StatesDefinedAlikeInTablesOfTheirOwnStillBelongToTheirTables) {
    // counting() returns new tables on each call, so the three states are equal in content but not
    // the same table. They may share a plan, while variables, targets and warnings have to stay
    // those of their own machine.
    play(R"(local function counting()
                return {actions = {on("begin", {"setLocalVariableOp", {"n", "Set", "0"}}, {"note", {true}}),
                                   on("update", {"setLocalVariableOp", {"n", "Add", "1"}})},
                        transitions = {go("update", "b", {"compareLocalVariableOp", {"n", "GreaterThanOrEquals", "3"}})}}
            end
            local function arrival(name) return {actions = {on("begin", note(name .. " in b"))}} end
            machine("One", {a = counting(), b = arrival("One")}, "a")
            -- Its "m" is numbered before the "n" of the state that it has in common with the others.
            machine("Two", {A = {actions = {on("begin", {"setLocalVariableOp", {"m", "Set", "5"}})}},
                            a = counting(), b = arrival("Two")}, "a")
            machine("Three", {a = counting(), b = arrival("Three")}, "a"))");
    EXPECT_EQ(machine("One").findState("a")->plan, machine("Two").findState("a")->plan);
    EXPECT_EQ(machine("One").findState("a")->plan, machine("Three").findState("a")->plan);

    // The transition goes to "b" in all three, but each has to arrive in its own b, which carries
    // its own name.
    EXPECT_EQ(notesOver(4), "One in b, Two in b, Three in b");
    EXPECT_EQ(machine("Two").vars.get("n"), 4);
    // State A of Two is never entered, so "m" must stay unset. A shared plan that used another
    // machine's numbering would count in "m" instead of "n".
    EXPECT_TRUE(machine("Two").vars.get("m").isNil());
    for (const char* name : {"One", "Two", "Three"}) {
        // The faulty note is reported once for each machine under that machine's path, even though
        // the plan is common.
        EXPECT_EQ(logged(fmt::format(
                      "def.{}.states.a.actions[1].commands[2]: note: expected a string as argument 1, found a boolean",
                      name)),
                  1);
    }
}

TEST_F(MachinesTest, StatesThatDifferOnlyInTheArgumentsOfTheirCallsShareAPlan) {
    // "One" numbers two names that hold NUL bytes before "s" binds "v", "Two" none: each binds its own slot.
    play(R"(local function set(name, value) return {"setLocalVariableOp", {name, "Set", value}} end
            local function s(name, value) return {actions = {on("begin", set(name, value))}} end
            machine("One", {p = {actions = {on("begin", set("a\0001\000b", "0"))}}, s = s("v", "1")}, "s")
            machine("Two", {s = s("w", "2")}, "s")
            machine("Three", {s = s("v", 3)}, "s")
            machine("Long", {s = s("v", string.rep("x", 200))}, "s"))");
    const auto planOf = [this](const char* name) { return machine(name).findState("s")->plan; };
    EXPECT_EQ(planOf("One"), planOf("Two"));
    // The text "1" and the number 3 differ in kind, and the plan is shared all the same.
    EXPECT_EQ(planOf("One"), planOf("Three"));
    EXPECT_NE(planOf("One"), planOf("Long")) << "a long text costs steps of its own";

    // The shared plan must take name and value from the place where it runs: One sets "v" to 1,
    // Two sets "w" to 2, and neither sees the other's.
    EXPECT_EQ(machine("One").vars.get("v"), 1);
    EXPECT_TRUE(machine("One").vars.get("a").isNil());
    EXPECT_EQ(machine("Two").vars.get("w"), 2);
    EXPECT_TRUE(machine("Two").vars.get("v").isNil());
    EXPECT_EQ(machine("Three").vars.get("v"), 3);
    EXPECT_EQ(machine("Long").vars.get("v"), std::string(200, 'x'));
}

TEST_F(MachinesTest, PlacesShareAWorkOnlyForArgumentsTheSameToTheLastBit) {
    // The two zeros compare equal, so a check with == would merge them and one machine would get
    // the other's sign.
    play(R"(local function s(value) return {actions = {on("begin", {"setLocalVariableOp", {"v", "Set", value}})}} end
            machine("Plus", {s = s(0.0)}, "s")
            machine("Minus", {s = s(-0.0)}, "s"))");
    EXPECT_EQ(machine("Plus").findState("s")->plan, machine("Minus").findState("s")->plan);
    EXPECT_FALSE(std::signbit(*machine("Plus").vars.get("v").number()));
    EXPECT_TRUE(std::signbit(*machine("Minus").vars.get("v").number()));
}

TEST_F(MachinesTest, KeepingStatesToShareTakesMemoryInProportionToThem) {
    // Each state lasts as long as its number, and binds a local of its own name.
    const auto keyBytes = [this](int states) {
        // The braces meant for Lua are doubled because the text passes through fmt::format.
        load(fmt::format(R"(local states = {{}}
                            for i = 1, {} do
                                local name = "s" .. i
                                states[name] = {{duration = i, actions = {{on("begin", {{"setLocalVariableOp", {{name, "Set", "1"}}}})}}}}
                            end
                            machine("Main", states, "s1"))",
                         states));
        // With "preload_sync", and the "preload" of the start state.
        EXPECT_EQ(story().machines().plans().count(), static_cast<std::size_t>(states + 2));
        return story().machines().plans().keyBytes();
    };
    const std::size_t fewer = keyBytes(500);
    // Twice the states may take about twice the bytes, with a little room for longer names. If
    // each key also held the other states, the factor would come near 4.
    EXPECT_LT(keyBytes(1000), 2.1 * fewer);
}

TEST_F(MachinesTest, ADurationThatASegmentFitsHoldsInEveryTableWithTheSameDefinition) {
    play(R"(def.actors.clip = {type = "Actor", model = "test:a.vkd", animation = {seg = {"test:a.vkn", 0, 71}}}
            local seg = {active = {"clip"}, duration = 10, actions = {segment}}
            machine("One", {seg = seg}, "seg")
            machine("Two", {start = {duration = 1, transitions = {with(go("next", "seg"), {sync = true})}}, seg = seg}))");
    // The segment fits the written duration of 10 down to 3, and this must hold in Two as well,
    // not just in the machine that comes first.
    EXPECT_EQ(machine("Two").findState("seg")->duration, 3);
    frames(1);
    broadcast("next");
    frames(1);
    EXPECT_EQ(state("Two").name(), "seg");
    // The synced transition carries over the share of the old state that has passed, 0.25 of 1
    // second. A quarter of 3 is 0.75; the written 10 would have given 2.5.
    EXPECT_EQ(state("Two").localTime(), 0.75) << "a quarter of the fitted length";
}

TEST_F(MachinesTest, AMachineWithATaskOfItsOwnIsUpdatedUntilItIsRemoved) {
    play(R"(machine("Main", {start = {duration = 2, transitions = {go("on", "next")}}, next = {duration = 2}}))");
    story().stop();
    // With the story stopped, this task alone updates the machine. It holds a handle, not a plain
    // pointer, so it can notice that the machine is gone.
    story().scheduler().schedule(0, [handle = Handle(&machine())] { fsmTask(handle); });
    broadcast("on");
    frames(3);
    EXPECT_EQ(machine().previousStateName(), "start");
    EXPECT_EQ(machine().currentStateName(), "next");
    // A quarter of the 2 seconds is 0.5, which is two of the three frames.
    EXPECT_EQ(machine().currentStateProgress(), 0.25);

    story().machines().removeFSM("Main");
    frames(1);
    // The task must end by itself once its machine is removed, without an error and without
    // staying in the scheduler.
    EXPECT_EQ(story().scheduler().taskCount(), 0u);
    EXPECT_FALSE(failed());
}

}  // namespace
}  // namespace storyrt::test
