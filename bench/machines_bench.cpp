#include <algorithm>
#include <string>

#include "support/measure.hpp"
#include "support/played_package.hpp"
#include "support/targets.hpp"

namespace storyrt::bench {
namespace {

constexpr int ticksPerState = 60;

/// The package of counting machines, played until each has changed state once.
struct CountingMachines : PlayedPackage {
    CountingMachines(std::int64_t count, bool shareStates)
        : PlayedPackage("bench/packages/machines",
                        {{"machines", std::to_string(count)}, {"shareStates", shareStates ? "true" : "false"}}) {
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
        for (int tick = 0; tick < ticksPerState; ++tick) scheduler.update();
    }
    if (!story.allAreIn(state.iterations() % 2 == 0 ? "b" : "a")) state.SkipWithError("a machine is out of step");
    state.SetItemsProcessed(state.iterations() * ticksPerState * state.range(0));
    countAllocations(
        state, [&] { story.engine.runFrames(); }, ticksPerState - 1);
}

void machineTick(benchmark::State& state) {
    tickMachines(state, true);
}

void machineTickOwnStates(benchmark::State& state) {
    tickMachines(state, false);
}

void luaMachineTick(benchmark::State& state) {
    runLuaBaseline(state, "machines");
}

BENCHMARK(machineTick)->Arg(100)->Arg(1000);
BENCHMARK(machineTickOwnStates)->Arg(100)->Arg(1000);
BENCHMARK(luaMachineTick)->Iterations(1);

const Targets targets{
    {.what = "A machine's tick, against Lua", .figure{"machineTick/1000"}, .baseline{"luaMachineTick"}, .limit = 0.5},
    {.what = "A machine's tick, 1,000 against 100",
     .figure{"machineTick/1000"},
     .baseline{"machineTick/100"},
     .limit = 2},
    {.what = "With states of its own, against Lua",
     .figure{"machineTickOwnStates/1000"},
     .baseline{"luaMachineTick"},
     .limit = 0.5},
    {.what = "With states of its own, 1,000 against 100",
     .figure{"machineTickOwnStates/1000"},
     .baseline{"machineTickOwnStates/100"},
     .limit = 2},
    {.what = "A frame without a state change", .figure{"machineTick/1000", "allocations"}, .limit = 0},
};

}  // namespace
}  // namespace storyrt::bench
