/*
 * Measures what one tick of a state machine costs, in this process, through the real player and in
 * Lua scripts that serve as baselines. The machines of the package swap between the states "a" and
 * "b", and `CountingMachines` plays them until they are in "b". `tickMachines` then relies on that
 * start: it works out from the number of rounds which state they must be in, and reports an error
 * when they are not. The baselines and the player set their time themselves, while the other
 * benchmarks get theirs from the items they process.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/core.h>

#include "support/measure.hpp"
#include "support/played_package.hpp"
#include "support/player_process.hpp"
#include "support/targets.hpp"

namespace storyrt::bench {
namespace {

// Must agree with how long the package's machines stay in a state, for the checks below count on
// one change in this many ticks.
constexpr int ticksPerState = 60;
constexpr int playedMachines = 1000;

/// The package of counting machines, played until each has changed state once.
struct CountingMachines : PlayedPackage {
    CountingMachines(std::int64_t count, bool shareStates)
        : PlayedPackage("bench/packages/machines",
                        {{"machines", std::to_string(count)}, {"shareStates", shareStates ? "true" : "false"}}) {
        // Stops at the first frame that finds the machines in "b", and gives up after 120 frames.
        for (int frame = 0; frame < 2 * ticksPerState && !allAreIn("b"); ++frame) engine.runFrames();
    }

    bool allAreIn(std::string_view state) {
        const auto& machines = runtime.story().machines().list();
        return std::ranges::all_of(machines, [state](const FSM* machine) { return machine->debugInfo() == state; });
    }
};

/// A round is the ticks of one state and the change that ends it. The rest of the frame is left out: it would make
/// few machines look dearer than many.
void tickMachines(benchmark::State& state, bool shareStates) {
    CountingMachines story(state.range(0), shareStates);
    Scheduler& scheduler = story.runtime.story().scheduler();
    for ([[maybe_unused]] auto round : state) {
        // Only the scheduler is updated here, 60 times, which carries each machine through one
        // state and into the next.
        for (int tick = 0; tick < ticksPerState; ++tick) scheduler.update();
    }
    // The machines start in "b" and change once a round: after 3 rounds they must be in "a", after
    // 4 in "b" again.
    if (!story.allAreIn(state.iterations() % 2 == 0 ? "b" : "a")) state.SkipWithError("a machine is out of step");
    // An item is one tick of one machine, so a round with 1,000 machines makes 60,000 items and
    // the reported time is that of a single tick.
    state.SetItemsProcessed(state.iterations() * ticksPerState * state.range(0));
    // The 59 frames stay within the state just entered, so their mean holds no state change. The
    // next frame is the one that changes state, and it is counted by itself below.
    countAllocations(
        state, [&] { story.engine.runFrames(); }, ticksPerState - 1);
    const std::size_t before = allocationCount();
    story.engine.runFrames();
    // The states are swapped against the check above, since one more change has happened by now.
    if (!story.allAreIn(state.iterations() % 2 == 0 ? "a" : "b")) state.SkipWithError("a machine did not move on");
    // A share for each machine: one allocation among 1,000 machines gives 0.001, which already
    // misses a limit of 0.
    state.counters["allocations a change"] = static_cast<double>(allocationCount() - before) / state.range(0);
}

void machineTick(benchmark::State& state) {
    tickMachines(state, true);
}

void machineTickOwnStates(benchmark::State& state) {
    tickMachines(state, false);
}

/// The whole player, headless, with machines of their own states. A run's start and end are left out: the time is
/// that which more frames add, on the processor.
void playerMachineTick(benchmark::State& state) {
    constexpr int timedFrames = 100 * ticksPerState;
    const std::string options = fmt::format("--set machines={} --set shareStates=false", playedMachines);
    double added = 0;
    for ([[maybe_unused]] auto round : state) {
        added = secondsOfFrames("bench/packages/machines", options, 2 * ticksPerState, timedFrames);
    }
    // The value is a difference of two times that may each be infinite, so a failure can show as
    // an infinity of either sign or as NaN. `isfinite` refuses them all.
    if (!std::isfinite(added)) return state.SkipWithError("the player failed");
    // 6,000 frames of 1,000 machines are 6 million ticks, so 0.06 added seconds come out as 10 ns.
    state.counters[nanoseconds] = added * 1e9 / (timedFrames * playedMachines);
}

void luaMachineTick(benchmark::State& state) {
    runLuaBaseline(state, lua, "machines");
}

void luajitMachineTick(benchmark::State& state) {
    runLuaBaseline(state, luajit, "machines");
}

void luaMachineTickOwnStates(benchmark::State& state) {
    runLuaBaseline(state, lua, "machines", "own");
}

void luajitMachineTickOwnStates(benchmark::State& state) {
    runLuaBaseline(state, luajit, "machines", "own");
}

BENCHMARK(machineTick)->Arg(100)->Arg(1000);
BENCHMARK(machineTickOwnStates)->Arg(100)->Arg(1000);
// One iteration is enough for this and the Lua runs, as each takes its own samples and sets its
// own time.
BENCHMARK(playerMachineTick)->Iterations(1);
BENCHMARK(luaMachineTick)->Iterations(1);
BENCHMARK(luajitMachineTick)->Iterations(1);
BENCHMARK(luaMachineTickOwnStates)->Iterations(1);
BENCHMARK(luajitMachineTickOwnStates)->Iterations(1);

// With a baseline the limit is a ratio: 0.5 asks for at most half of Lua's time. Rows without a
// limit show the ratio but pass no verdict.
const Targets targets{
    {.what = "A machine's tick, against Lua", .figure{"machineTick/1000"}, .baseline{"luaMachineTick"}, .limit = 0.5},
    {.what = "A machine's tick, against LuaJIT", .figure{"machineTick/1000"}, .baseline{"luajitMachineTick"}},
    {.what = "A machine's tick, 1,000 against 100",
     .figure{"machineTick/1000"},
     .baseline{"machineTick/100"},
     .limit = 2},
    {.what = "With states of its own, against Lua",
     .figure{"machineTickOwnStates/1000"},
     .baseline{"luaMachineTickOwnStates"},
     .limit = 0.3},
    {.what = "With states of its own, against LuaJIT",
     .figure{"machineTickOwnStates/1000"},
     .baseline{"luajitMachineTickOwnStates"}},
    {.what = "With states of its own, against shared ones",
     .figure{"machineTickOwnStates/1000"},
     .baseline{"machineTick/1000"},
     .limit = 1.3},
    {.what = "With states of its own, 1,000 against 100",
     .figure{"machineTickOwnStates/1000"},
     .baseline{"machineTickOwnStates/100"},
     .limit = 2},
    {.what = "A frame without a state change", .figure{"machineTick/1000", "allocations"}, .limit = 0},
    {.what = "Entering a state, once warm", .figure{"machineTick/1000", "allocations a change"}, .limit = 0},
    {.what = "Entering a state of its own, once warm",
     .figure{"machineTickOwnStates/1000", "allocations a change"},
     .limit = 0},
    {.what = "Through the player, against Lua",
     .figure{"playerMachineTick"},
     .baseline{"luaMachineTickOwnStates"},
     .limit = 0.3},
    {.what = "Through the player, against LuaJIT",
     .figure{"playerMachineTick"},
     .baseline{"luajitMachineTickOwnStates"}},
};

}  // namespace
}  // namespace storyrt::bench
