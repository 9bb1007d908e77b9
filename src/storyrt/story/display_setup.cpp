/*
 * Prepares the render graphs, the resolution and the display device from the story's definitions.
 * The checks only read the definitions, while the scaling and the graph setup also write into
 * them. `initRenderGraphs` hands the `renderviews` records to the engine, so
 * `applyResolutionScale` has to run first for the scale to be in them. Graph setup ends by
 * activating the graph named `defaultrg`.
 */
#include "storyrt/story/display_setup.hpp"

#include <algorithm>
#include <stdexcept>

#include "storyrt/foundation/table.hpp"
#include "storyrt/foundation/weight.hpp"
#include "storyrt/host/display_device.hpp"
#include "storyrt/host/render_manager.hpp"

namespace storyrt {
namespace {

constexpr std::string_view defaultGraph = "defaultrg";

// A graph without a `name` goes by its key in `rgraph`.
std::string graphName(const Definition& graph) {
    return graph["name"].text(graph.key());
}

}  // namespace

Result<> checkRenderGraphs(const DefinitionTree& definitions) {
    // Graphs, their fields, their nodes, the nodes' fields and their bindings: the engine reads each at every place.
    constexpr int depth = 5;
    // A weight of exactly this much still passes.
    constexpr std::size_t maxWeight = 1'000'000;
    if (weight(definitions["rgraph"].value(), depth, maxWeight) > maxWeight) return Failure{"def.rgraph is too large"};
    return {};
}

bool hasDefaultRenderGraph(const DefinitionTree& definitions) {
    const auto graphs = definitions["rgraph"].fields();
    return std::ranges::any_of(graphs,
                               [](const auto& graph) { return graph.table() && graphName(graph) == defaultGraph; });
}

void requireDefaultRenderGraph(const DefinitionTree& definitions) {
    if (!hasDefaultRenderGraph(definitions)) throw std::runtime_error("def.rgraph has no render graph \"defaultrg\"");
}

void applyResolutionScale(Stage& stage) {
    const auto settings = stage.definitions().settings()["posteffects"];
    if (!settings) return;

    // The 1 keeps the divisor above zero while the stage has no size.
    const double fit = settings["idealMaxSide"].number(1920) / std::max({stage.width(), stage.height(), 1});
    // Example with an ideal side of 1920: a 3840 by 2160 stage has a fit of 0.5 and is scaled down
    // unless `downScale` is off. A 1280 by 720 stage has a fit of 1.5, which counts only with
    // `upScale`; otherwise the factor is `globalScalar` alone.
    const bool fitted = (settings["downScale"].flag(true) && fit < 1) || (settings["upScale"].flag() && fit > 1);
    const double factor = settings["globalScalar"].number(1) * (fitted ? fit : 1);
    for (const auto& view : stage.definitions()["renderviews"].fields()) {
        // Multiplies the stored scale in place, so a second call would apply the factor again.
        if (auto* record = view.table()) record->set("scale", view["scale"].number(1) * factor);
    }
}

void initRenderGraphs(Stage& stage) {
    auto& manager = stage.host().renderManager();
    const auto views = stage.definitions()["renderviews"];
    for (const auto& graph : stage.definitions()["rgraph"].fields()) {
        auto* record = graph.table();
        if (!record) continue;
        // Written into the record before the engine gets it, so that a graph known only by its key
        // can be found by name afterwards.
        record->set("name", graphName(graph));
        manager.createRenderGraph(*stage.scene(), graph.value(), views.value());
    }
    activateDefaultRenderGraph(stage);
}

void activateDefaultRenderGraph(Stage& stage) {
    auto& manager = stage.host().renderManager();
    // The definitions may hold the graph and the engine still fail to make it, so the lookup is
    // checked here too.
    const auto main = manager.getRenderGraphByName(defaultGraph);
    if (!main) throw std::runtime_error("the engine could not make the render graph \"defaultrg\"");
    manager.setActiveRenderGraph(*main);
}

void initDisplayMode(Stage& stage) {
    const auto display = stage.definitions().settings()["display"];
    if (!display) return;

    const auto stereo = display["stereo"];
    // Some fields go by two names; the first is preferred and the second read only in its absence.
    const double interpupillary =
        stereo["interpupillaryDistanceScalar"].orElse(stereo["interPupilaryDistanceScalar"]).number(1);
    const auto physicalToWorld =
        display["physicalToWorldScalar"].orElse(stereo["physicalToWorldScalar"]).orElse(stereo["worldScalar"]);

    auto& device = stage.host().displayDevice();
    if (const auto splash = stereo["splashPath"].text(""); !splash.empty()) device.setSplashPath(splash);
    device.setInterpupillaryDistanceScalar(interpupillary);
    device.setFovScalar(stereo["fovScalar"].orElse(stereo["fieldOfViewScalar"]).number(1));
    // Without a scalar under any of its three names, the interpupillary one is used: if that is 2
    // and nothing else is given, both are 2.
    device.setPhysicalToWorldScalar(physicalToWorld.number(interpupillary));
}

}  // namespace storyrt
