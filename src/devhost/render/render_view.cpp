/*
 * Builds a graph's views from its definition and answers which camera a view looks through.
 * `build` makes a view for each node, configures it from the view definition of the same name and
 * gives it a camera name, which `camera` resolves later.
 */
#include "devhost/render/render_view.hpp"

#include <span>

#include "storyrt/foundation/table.hpp"
#include "storyrt/foundation/value_math.hpp"

namespace devhost {
namespace {

// A value that is no table counts as an empty list, so callers can loop without checking.
std::span<const Value> itemsOf(const Value& list) {
    return list.table() ? list.table()->items() : std::span<const Value>();
}

std::string textOf(const Value& value) {
    return std::string(value.text().value_or(""));
}

std::string viewNameOf(const Value& node) {
    for (const Value& binding : itemsOf(node["inputBindings"])) {
        if (binding["type"] == Value(int{host::RGIB_RENDER_VIEW})) return textOf(binding["arg0"]);
    }
    return textOf(node["name"]);
}

void configure(RenderView& view, const Value& definition) {
    // Without a number the view keeps its default flags, all bits set.
    if (const auto flags = definition["viewFlag"].number()) view.setFlags(storyrt::toBits(*flags));
    view.setClearColor(storyrt::toColor(definition["clearcolor"]));
    view.state.scale = definition["scale"].number().value_or(1);
    view.state.renderDebug = definition["renderDebug"].boolean().value_or(true);
}

}  // namespace

void RenderView::setRenderTarget(const Value& description) {
    // The old target goes even when the new description is no table and nothing replaces it.
    if (target_) target_->destroy();
    if (description.table()) target_ = &makePart<Described>(context_.objects, getName(), description);
}

Vector3 RenderView::unproject(const Vector2& position) const {
    const Camera* eye = camera();
    const Extent size = state.size.value_or(context_.surface);
    if (!eye || size.width <= 0 || size.height <= 0) return Vector3::forward;
    // Pixels become -1 to 1 with y upwards: at 800 by 600, (400, 300) gives (0, 0) and (0, 0)
    // gives (-1, 1).
    return eye->lens(size.aspect()).direction({2 * position.x / size.width - 1, 1 - 2 * position.y / size.height});
}

void RenderView::lookThrough(Scene& scene, std::string cameraName) {
    scene_ = &scene;
    cameraName_ = std::move(cameraName);
}

Camera* RenderView::camera() const {
    // A camera set directly wins. The name is looked up on each call, so a camera created after
    // the graph is still found.
    return camera_ || !scene_ ? camera_.get() : scene_->cameras().named(cameraName_);
}

void RenderGraph::build(const Value& definition, const Value& views) {
    // A node that only filters an image shows what the camera before it saw.
    std::string cameraName;
    for (const Value& node : itemsOf(definition["rendergraph"])) {
        auto& view = makePart<RenderView>(context_, viewNameOf(node));
        configure(view, views[view.getName()]);
        // Nodes with the cameras A, none and B look through A, A and B.
        if (node["camera"].text()) cameraName = textOf(node["camera"]);
        view.lookThrough(scene_, cameraName);
        nodeViews_[textOf(node["name"])] = &view;
        // The first view holds the place until one with the `mainview` name replaces it.
        if (!mainView_ || view.getName() == textOf(definition["mainview"])) mainView_ = &view;
    }
}

// Searches by the node's name, which can differ from the name of its view.
Handle<host::RenderView> RenderGraph::findNodeView(std::string_view nodeName) const {
    const auto found = nodeViews_.find(nodeName);
    return found == nodeViews_.end() ? nullptr : found->second.get();
}

}  // namespace devhost
