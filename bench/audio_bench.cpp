/*
 * Times whole engine frames of a package full of emitters, then counts what such a frame allocates
 * and how many parameters the emitters gain. Thirty untimed frames come first, and the parameter
 * count is the difference between the end of those and the end of the measurement.
 */
#include <string>

#include "support/measure.hpp"
#include "support/played_package.hpp"
#include "support/targets.hpp"

namespace storyrt::bench {
namespace {

std::size_t parametersSent(const devhost::AudioManager& mixer) {
    std::size_t count = 0;
    mixer.emitters().forEach([&count](const devhost::AudioEmitter& emitter) { count += emitter.parameters.size(); });
    return count;
}

/// A whole frame, the stand-in engine's share included.
void emitterFrame(benchmark::State& state) {
    PlayedPackage played("bench/packages/emitters", {{"emitters", std::to_string(state.range(0))}});
    devhost::Engine& engine = played.engine;
    engine.runFrames(30);

    const auto& mixer = engine.audioManager();
    // The living emitters must outnumber the argument: asked for 256, the benchmark needs at least
    // 257.
    if (std::ssize(mixer.emitters().living()) <= state.range(0)) state.SkipWithError("an emitter is missing");
    const std::size_t sentAtTheStart = parametersSent(mixer);
    for ([[maybe_unused]] auto round : state) engine.runFrames();
    countAllocations(state, [&engine] { engine.runFrames(); });
    // Spans the timed frames and those of `countAllocations`, so one parameter more in any of them
    // misses the limit of 0.
    state.counters["parameters"] = static_cast<double>(parametersSent(mixer) - sentAtTheStart);
}

BENCHMARK(emitterFrame)->Arg(256);

const Targets targets{
    {.what = "A frame with 256 emitters", .figure{"emitterFrame/256"}},
    {.what = "A frame with 256 emitters", .figure{"emitterFrame/256", "allocations"}, .limit = 0},
    {.what = "Sent to 256 emitters beside their poses", .figure{"emitterFrame/256", "parameters"}, .limit = 0},
};

}  // namespace
}  // namespace storyrt::bench
