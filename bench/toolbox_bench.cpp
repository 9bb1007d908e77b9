/*
 * Measures what the open toolbox adds to a frame and how long the scene inspector takes to open
 * over a large scene. Crowd loads a one-machine package, fills its scene with named transforms and
 * runs a few frames, so that both benchmarks start from a settled story. Each benchmark times its
 * own sections with secondsOf and reports them as manual time, which leaves the building of the
 * crowds out of the figures.
 */
#include "storyrt/toolbox/toolbox.hpp"

#include <chrono>
#include <stdexcept>

#include <benchmark/benchmark.h>

#include "devhost/engine.hpp"
#include "storyrt/app/runtime.hpp"
#include "storyrt/foundation/table.hpp"
#include "storyrt/story/story.hpp"
#include "storyrt/toolbox/scene_inspector.hpp"
#include "support/silence.hpp"
#include "support/targets.hpp"

namespace storyrt::bench {
namespace {

using Clock = std::chrono::steady_clock;

/// A story of one machine with that many objects in its scene, on an engine that offers the GUI.
struct Crowd {
    explicit Crowd(std::int64_t count) {
        // Must come before the objects are created. A failed load throws, as timings of a story
        // that is not there would mean nothing.
        if (const auto loaded = runtime.load(); !loaded) throw std::runtime_error(loaded.failure().message);
        engine.initialize(runtime.application());
        const Definition transform(Table::record({{"type", "Transform"}}), "crowd", story.log());
        for (std::int64_t index = 0; index < count; ++index) story.create("object" + std::to_string(index), transform);
        engine.runFrames(3);
    }

    /// As the player opens them: the transport and the scene inspector, shown.
    void openTools() {
        toolbox.init({{.name = "Player", .toolbox = "PlayerControls", .active = true},
                      {.name = "Scene Inspector", .toolbox = "SceneInspector", .active = true}});
        toolbox.find<SceneInspector>("Scene Inspector")->initWindow(*story.scene());
        toolbox.show();
    }

    void frame() {
        engine.runFrames();
        toolbox.update();
    }

    Silence silence;
    devhost::Engine engine{{.log = silence,
                            .packageFolder = STORYRT_SOURCE_DIR "/bench/packages/machines",
                            .settings = {{"machines", "1"}},
                            .gui = true}};
    Runtime runtime{engine};
    Story& story = runtime.story();
    // Dereferenced while the members are built, before the constructor's body loads the story, so
    // the engine must already offer its GUI by then.
    Toolbox& toolbox = *runtime.toolbox();
};

double secondsOf(const auto& work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// What a frame costs more with the tools open than without them, each iteration one frame of each.
void toolboxFrameCost(benchmark::State& state) {
    Crowd plain(state.range(0));
    Crowd inspected(state.range(0));
    inspected.openTools();
    // The first frames after opening may still build the tools' contents, which belongs to the
    // other benchmark.
    for (int warmUp = 0; warmUp < 3; ++warmUp) inspected.frame();
    for ([[maybe_unused]] auto round : state) {
        const double without = secondsOf([&] { plain.frame(); });
        const double with = secondsOf([&] { inspected.frame(); });
        // Noise can make the plain frame the slower one: 2.0 ms without and 2.6 ms with the tools
        // count as 0.6 ms, but 2.0 and 1.9 count as 0 instead of a negative time.
        state.SetIterationTime(std::max(0.0, with - without));
    }
}

/// From the call until the tree has been shown once.
void openSceneHierarchy(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        state.PauseTiming();
        // A new crowd in each round, since the tools can be opened for the first time only once.
        Crowd crowd(state.range(0));
        state.ResumeTiming();
        state.SetIterationTime(secondsOf([&] {
            crowd.openTools();
            crowd.frame();
        }));
        state.PauseTiming();
        // Guards the figure: an inspector that listed nothing would open quickly and seem to meet
        // the target.
        if (!crowd.toolbox.find<SceneInspector>("Scene Inspector")->treelist()->find("object0"))
            state.SkipWithError("the tree must show the objects");
        state.ResumeTiming();
    }
}

BENCHMARK(toolboxFrameCost)->Arg(5000)->UseManualTime();
BENCHMARK(openSceneHierarchy)->Arg(20000)->UseManualTime()->Iterations(3);

const Targets targets{
    {.what = "A frame with the toolbox over 5,000 objects, more than without",
     .figure{"toolboxFrameCost/5000"},
     .limit = 1e6},
    {.what = "Opening the scene hierarchy over 20,000 objects", .figure{"openSceneHierarchy/20000"}, .limit = 250e6},
};

}  // namespace
}  // namespace storyrt::bench
