/*
 * Measures whole stories: how long the launcher takes to start and how much memory it needs, and
 * what long play, restarts and quick loads leave behind. The start runs in a process of its own.
 * The others play a package in this process and pass a round of play to `measureGrowth`, which
 * compares memory, host objects and tasks before and after many such rounds. `playUntil` marks the
 * rounds of the tour by a state of its main machine.
 */
#include <array>
#include <functional>

#include "support/measure.hpp"
#include "support/played_package.hpp"
#include "support/player_process.hpp"
#include "support/targets.hpp"

namespace storyrt::bench {
namespace {

/// The whole process, from its start until the launcher has passed its first state, and its end.
void launcherStart(benchmark::State& state) {
    // The shell fills in `$0` and `$1`. The text has no `exec` of its own, because the peak is
    // measured by putting another program in front of it.
    const std::string play = R"("$0" play "$1/packages/hearthway" --headless --frames 10 2>/dev/null)";
    for ([[maybe_unused]] auto round : state) {
        if (!runWithPlayer("exec " + play)) return state.SkipWithError("the player failed");
    }
    const auto peak = peakBytesOfPlayer(play);
    if (!peak) return state.SkipWithError("time failed");
    state.counters["MB"] = *peak / (1024 * 1024);
}

/// Sets the counters "MB" and "objects" (host objects and tasks) to what the rounds after a first one have added.
void measureGrowth(benchmark::State& state, PlayedPackage& run, int rounds, const std::function<void()>& round) {
    // Memory, host objects and scheduler tasks, in the order in which the subtractions below read
    // them.
    const auto census = [&run] {
        return std::array<double, 3>{residentMegabytes(), static_cast<double>(run.engine.liveObjects()),
                                     static_cast<double>(run.story.scheduler().taskCount())};
    };
    // One round goes uncounted, so that what is set up once and then kept does not pass for
    // growth.
    round();
    const auto before = census();
    // The benchmarks that call this ask for one iteration. With more, the growth would cover that
    // many times `rounds` and no longer fit its limit.
    for ([[maybe_unused]] auto once : state) {
        for (int count = 0; count < rounds; ++count) round();
    }
    const auto after = census();
    state.counters["MB"] = after[0] - before[0];
    state.counters["objects"] = after[1] - before[1] + after[2] - before[2];
}

/// Plays until the main machine enters that state anew.
void playUntil(PlayedPackage& run, std::string_view state) {
    // The machine is looked up at each check, so no pointer is kept across a restart or a load. Of
    // the loops below, the first leaves the state if the machine is in it, without which a call
    // made there would return at once. The state must come up sooner or later, as neither loop has
    // a bound.
    const auto isThere = [&] { return run.story.machines().findFSM("Main")->debugInfo() == state; };
    while (isThere()) run.engine.runFrames();
    while (!isThere()) run.engine.runFrames();
}

void launcherFrames(benchmark::State& state) {
    PlayedPackage run("packages/hearthway");
    // 100 rounds of 1,000 frames make the 100,000 that the target names.
    measureGrowth(state, run, 100, [&] { run.engine.runFrames(1000); });
}

void tourFrames(benchmark::State& state) {
    PlayedPackage run("examples/tour");
    // Starts the first round at the same point as the later ones, so each runs from one entry into
    // "admire" to the next.
    playUntil(run, "admire");
    // A round lasts a little over 720 frames.
    measureGrowth(state, run, 1400, [&] { playUntil(run, "admire"); });
    state.SetItemsProcessed(run.engine.frame());
}

void tourRestarts(benchmark::State& state) {
    PlayedPackage run("examples/tour");
    measureGrowth(state, run, 1000, [&] {
        run.story.restart();
        playUntil(run, "explore");
    });
}

void tourQuickLoads(benchmark::State& state) {
    PlayedPackage run("examples/tour", {}, STORYRT_SCRATCH_DIR);
    playUntil(run, "admire");
    run.engine.runFrames(10);
    // Without a save the rounds would have nothing to load, and their growth would say nothing.
    if (!run.story.saves().quickSave()) return state.SkipWithError("the save failed");
    measureGrowth(state, run, 1000, [&] {
        run.story.saves().quickLoad();
        playUntil(run, "admire");
    });
}

// The work happens in a child process, whose processor time is not part of the benchmark's own, so
// the clock on the wall is used.
BENCHMARK(launcherStart)->UseRealTime();
BENCHMARK(launcherFrames)->Iterations(1);
BENCHMARK(tourFrames)->Iterations(1);
BENCHMARK(tourRestarts)->Iterations(1);
BENCHMARK(tourQuickLoads)->Iterations(1);

// Times are in nanoseconds, so 50e6 allows the launcher 50 ms.
const Targets targets{
    {.what = "The launcher's start", .figure{"launcherStart"}, .limit = 50e6},
    {.what = "The launcher's peak memory", .figure{"launcherStart", "MB"}, .limit = 30},
    {.what = "Growth in 100,000 frames of the launcher", .figure{"launcherFrames", "MB"}, .limit = 1},
    {.what = "A frame of the tour", .figure{"tourFrames"}},
    {.what = "Growth in a million frames of the tour", .figure{"tourFrames", "MB"}, .limit = 1},
    {.what = "Host objects and tasks that they add", .figure{"tourFrames", "objects"}, .limit = 0},
    {.what = "Growth in 1,000 restarts", .figure{"tourRestarts", "MB"}, .limit = 1},
    {.what = "Growth in 1,000 quick loads", .figure{"tourQuickLoads", "MB"}, .limit = 1},
};

}  // namespace
}  // namespace storyrt::bench
