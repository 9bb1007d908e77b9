/*
 * Creates render graphs as parts of their scene and writes pictures of the current frame to files.
 * `draw` numbers frames while a disk capture is enabled, and thumbnails are written on request;
 * both end in `writePicture`, which resolves the path, takes the picture and replaces the file.
 */
#include "devhost/render/render_manager.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "storyrt/foundation/files.hpp"

namespace devhost {
namespace {

/// Puts the number in place of the first "[###]", with at least as many digits.
std::string numbered(std::string path, std::int64_t frame) {
    // For frame 7, "shot[###].png" becomes "shot007.png"; a longer number is written in full.
    // Without a complete marker the path stays as it is, so each frame replaces the last.
    const std::size_t open = path.find("[#");
    const std::size_t close = open == std::string::npos ? open : path.find_first_not_of('#', open + 1);
    if (close == std::string::npos || path[close] != ']') return path;
    return path.replace(open, close - open + 1, fmt::format("{:0{}}", frame, close - open - 1));
}

}  // namespace

Handle<host::RenderGraph> RenderManager::createRenderGraph(host::Scene& scene, const Value& definition,
                                                           const Value& views) {
    const auto name = definition["name"].text();
    RenderGraph* graph = name ? makeGraph(scene, *name) : nullptr;
    if (graph) graph->build(definition, views);
    return graph;
}

Handle<host::RenderGraph> RenderManager::createRenderGraphInstance(host::Scene& scene, std::string_view name,
                                                                   std::string_view modelUri) {
    // Nothing is built here, so an instance has no node views and no main view.
    RenderGraph* graph = makeGraph(scene, name);
    if (graph) graph->modelUri = modelUri;
    return graph;
}

void RenderManager::draw() {
    ++state.draws;
    host::DiskCapture& capture = state.diskCapture;
    if (!capture.enabled) return;
    // Counted before the start is checked: with `startFrame` 2 the first file carries number 2,
    // not 0.
    const std::int64_t frame = captureFrame_++;
    if (static_cast<double>(frame) < capture.startFrame) return;
    if (const Result<> written = writePicture(numbered(capture.path, frame), {capture.width, capture.height});
        !written) {
        context_.outputs.report(written.failure());
        capture.enabled = false;
    }
}

Result<> RenderManager::captureThumbnail(std::string_view path, double scale) {
    // Written this way round, the test also rejects NaN.
    if (!(scale > 0)) return Failure{"the scale of a thumbnail must be positive"};
    // A side never falls below one pixel: 720 at 0.1 gives 72, at 0.0001 it gives 1.
    const auto scaled = [scale](int side) { return std::max(1, storyrt::toInt(std::round(side * scale))); };
    return writePicture(path, {scaled(size().width), scaled(size().height)});
}

void RenderManager::enableRenderToDisk(const host::DiskCapture& capture) {
    // Compared before the state is overwritten. Enabling the same path again continues the
    // numbering, so earlier files are kept.
    if (capture.path != state.diskCapture.path) captureFrame_ = 0;
    state.diskCapture = capture;
}

void RenderManager::setCaptureEnabled(bool enabled) {
    if (context_.features.offers(Feature::CaptureSwitch)) state.captureEnabled = enabled;
}

void RenderManager::toggleMirrorMode() {
    if (context_.features.offers(Feature::MirrorMode)) state.mirrorMode = !state.mirrorMode;
}

RenderGraph* RenderManager::makeGraph(host::Scene& scene, std::string_view name) {
    auto& owner = dynamic_cast<Scene&>(scene);
    // A dying scene gets no new parts; callers pass the null on.
    if (owner.dying()) return nullptr;
    auto& graph = owner.makePart<RenderGraph>(context_, owner, name);
    graphs_.add(graph);
    return &graph;
}

Result<> RenderManager::writePicture(std::string_view name, Extent size) const {
    // Resolved first, so a refused name costs no picture.
    const Result<std::string> path = context_.outputs.path(name);
    if (!path) return path.failure();
    const Result<Image> image = photograph_(size);
    if (!image) return image.failure();
    std::error_code reportedByTheWrite;
    std::filesystem::create_directories(std::filesystem::path(*path).parent_path(), reportedByTheWrite);
    // Only a lower-case ".png" selects PNG; any other name gets TGA data.
    return storyrt::replaceFile(*path, name.ends_with(".png") ? image->toPng() : image->toTga());
}

}  // namespace devhost
