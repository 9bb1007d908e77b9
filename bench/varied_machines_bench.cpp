#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

#include "storyrt/fsm/fsm.hpp"
#include "support/measure.hpp"
#include "support/played_package.hpp"
#include "support/player_process.hpp"
#include "support/targets.hpp"

namespace storyrt::bench {
namespace {

constexpr const char* package = "bench/packages/varied";
/// Ten seconds of story from the first state, in which every machine changes state several times. Both the runtime and
/// the baseline run them before they are compared, and before they are timed.
constexpr int checkedTicks = 600;
/// As many as the baseline runs.
constexpr int comparedMachines = 1000;
/// Time enough for every machine's first state to be loaded; they begin together as soon as it is.
constexpr int startFrames = 300;
/// Twenty seconds of story past the checked ones.
constexpr int timedTicks = 1200;

/// What the baseline sums up too: each machine's variables and the weight of its state, times its number from 1, and
/// the global variables. Not a number when a machine is in no state of the package.
double checksum(Story& story) {
    static const std::map<std::string, double, std::less<>> weights{{"intro", 1}, {"scene", 2}};
    double sum = 0;
    double number = 0;
    for (const FSM* machine : story.machines().list()) {
        const auto weight = weights.find(machine->currentStateName());
        double own = weight == weights.end() ? NAN : weight->second;
        for (const auto& [name, value] : machine->vars.list()) own += value.number().value_or(NAN);
        sum += ++number * own;
    }
    for (const auto& [name, value] : story.vars().list()) sum += value.number().value_or(NAN);
    return sum;
}

/// The runtime's checksums of `comparedMachines` machines, by whether they share one table.
std::map<bool, double>& checksums() {
    static std::map<bool, double> sums;
    return sums;
}

/// The package of varied machines, played until every machine has entered its first state, and then ticked for
/// `checkedTicks`. Throws when the story cannot be loaded or does not start.
struct VariedMachines : PlayedPackage {
    VariedMachines(std::int64_t count, bool shareStates)
        : PlayedPackage(package,
                        {{"machines", std::to_string(count)}, {"shareStates", shareStates ? "true" : "false"}}) {
        for (int frame = 0; frame < startFrames && !allHaveBegun(); ++frame) engine.runFrames();
        if (!allHaveBegun()) throw std::runtime_error("the machines did not start");
        for (int tick = 0; tick < checkedTicks; ++tick) scheduler.update();
        if (count == comparedMachines) checksums()[shareStates] = checksum(story);
    }

    bool allHaveBegun() const {
        const auto& machines = story.machines().list();
        return std::ranges::all_of(machines, [](const FSM* machine) { return machine->currentStateName() == "intro"; });
    }

    Scheduler& scheduler = story.scheduler();
};

/// One tick of the main scheduler, which updates every machine. The rest of the frame is left out.
void tickVaried(benchmark::State& state, bool shareStates) {
    std::optional<VariedMachines> story;
    try {
        story.emplace(state.range(0), shareStates);
    } catch (const std::exception& failure) {
        return state.SkipWithError(fmt::format("{} machines: {}", state.range(0), failure.what()).c_str());
    }
    const double before = checksum(story->story);
    for ([[maybe_unused]] auto tick : state) story->scheduler.update();
    if (checksum(story->story) == before) state.SkipWithError("the machines stood still");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void variedTick(benchmark::State& state) {
    tickVaried(state, false);
}

void richestSharedTick(benchmark::State& state) {
    tickVaried(state, true);
}

/// The baseline, which must leave its machines as the runtime leaves its own.
void varied(benchmark::State& state, std::string_view interpreter, bool shareStates) {
    runLuaBaseline(state, interpreter, "varied",
                   fmt::format("{} {}", comparedMachines, shareStates ? "shared" : "own"));
    if (state.error_occurred()) return;
    if (!checksums().contains(shareStates)) {
        try {
            VariedMachines story(comparedMachines, shareStates);
        } catch (const std::exception& failure) {
            return state.SkipWithError(failure.what());
        }
    }
    const double runtime = checksums().at(shareStates);
    if (state.counters["checksum"] != runtime) {
        state.SkipWithError(fmt::format("its machines differ from the runtime's: checksum {} against {}",
                                        state.counters["checksum"].value, runtime)
                                .c_str());
    }
}

void luaVariedTick(benchmark::State& state) {
    varied(state, lua, false);
}

void luajitVariedTick(benchmark::State& state) {
    varied(state, luajit, false);
}

void luajitRichestSharedTick(benchmark::State& state) {
    varied(state, luajit, true);
}

std::string playOptions(int machines) {
    return fmt::format("--set machines={} --set shareStates=false", machines);
}

/// The whole player, headless: the processor time that more frames add, past as many as the baseline runs first.
void playerVariedTick(benchmark::State& state) {
    constexpr int timedFrames = 6000;
    double added = 0;
    for ([[maybe_unused]] auto round : state) {
        added = secondsOfFrames(package, playOptions(comparedMachines), checkedTicks, timedFrames);
    }
    if (!std::isfinite(added)) return state.SkipWithError("the player failed");
    state.counters[nanoseconds] = added * 1e9 / (timedFrames * comparedMachines);
}

/// Sets the counter "bytes" to what a machine adds to the peak of memory that `peakBytes` gives for a number of
/// machines: with `comparedMachines` against none.
void measureBytesPerMachine(benchmark::State& state, const std::function<std::optional<double>(int)>& peakBytes,
                            const char* failure) {
    std::optional<double> with;
    std::optional<double> without;
    for ([[maybe_unused]] auto round : state) {
        with = peakBytes(comparedMachines);
        without = peakBytes(0);
    }
    if (!with || !without) return state.SkipWithError(failure);
    state.counters["bytes"] = (*with - *without) / comparedMachines;
}

void playerVariedMemory(benchmark::State& state) {
    const auto peakBytes = [](int machines) {
        return peakBytesOfPlayer(fmt::format(R"("$0" play "$1/{}" --headless --frames {} {} 2>/dev/null)", package,
                                             checkedTicks, playOptions(machines)));
    };
    measureBytesPerMachine(state, peakBytes, "the player failed");
}

/// The baseline's interpreter, measured as the player is.
void luaVariedMemory(benchmark::State& state) {
    const auto peakBytes = [](int machines) {
        return peakBytesOfBaseline(fmt::format("{} varied.lua {} own >/dev/null", lua, machines));
    };
    measureBytesPerMachine(state, peakBytes, "the script did not run: see that its interpreter is installed");
}

// Each of them over the same ticks of the story, which at 10,000 machines also takes long enough for a burst of other
// work on the machine to weigh little.
BENCHMARK(variedTick)->Arg(comparedMachines)->Iterations(timedTicks);
BENCHMARK(variedTick)->Arg(10'000)->Iterations(timedTicks);
BENCHMARK(richestSharedTick)->Arg(comparedMachines)->Iterations(timedTicks);
BENCHMARK(luaVariedTick)->Iterations(1);
BENCHMARK(luajitVariedTick)->Iterations(1);
BENCHMARK(luajitRichestSharedTick)->Iterations(1);
BENCHMARK(playerVariedTick)->Iterations(1);
BENCHMARK(playerVariedMemory)->Iterations(1);
BENCHMARK(luaVariedMemory)->Iterations(1);

const Targets targets{
    {.what = "Machines that differ, against Lua", .figure{"variedTick/1000"}, .baseline{"luaVariedTick"}},
    {.what = "Machines that differ, against LuaJIT",
     .figure{"variedTick/1000"},
     .baseline{"luajitVariedTick"},
     .limit = 0.5},
    {.what = "Machines that differ, 10,000 against 1,000",
     .figure{"variedTick/10000"},
     .baseline{"variedTick/1000"},
     .limit = 2},
    {.what = "The richest, in one shared table, against LuaJIT",
     .figure{"richestSharedTick/1000"},
     .baseline{"luajitRichestSharedTick"},
     .limit = 1},
    {.what = "Machines that differ, through the player, against Lua",
     .figure{"playerVariedTick"},
     .baseline{"luaVariedTick"}},
    {.what = "Machines that differ, through the player, against LuaJIT",
     .figure{"playerVariedTick"},
     .baseline{"luajitVariedTick"},
     .limit = 0.5},
    {.what = "Memory of a machine that differs, against Lua's peak",
     .figure{"playerVariedMemory", "bytes"},
     .baseline{"luaVariedMemory", "bytes"},
     .limit = 1},
    {.what = "Memory of a machine that differs, against what Lua's collector counts",
     .figure{"playerVariedMemory", "bytes"},
     .baseline{"luaVariedTick", "bytes"}},
};

}  // namespace
}  // namespace storyrt::bench
