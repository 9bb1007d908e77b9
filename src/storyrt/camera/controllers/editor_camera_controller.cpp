/*
 * Sets up a separate view of the story's scene for an editor camera. The camera definition is
 * added to the tree first; when the component starts on such a camera, it writes a view and a
 * graph definition, has the render manager build the graph, and finds the graph's view by node
 * name. Drawing and resizing then work through that view and the camera, and drawing does nothing
 * if either is absent.
 */
#include "storyrt/camera/controllers/editor_camera_controller.hpp"

#include <fmt/core.h>

#include "storyrt/foundation/table.hpp"
#include "storyrt/foundation/value_math.hpp"
#include "storyrt/host/renderer.hpp"
#include "storyrt/stage/stage.hpp"

namespace storyrt {
namespace {

constexpr std::string_view cameraName = "EditorCam";
// Used both to define the graph's node and to find its view, so the two always agree.
constexpr std::string_view nodeName = "mainview";
constexpr Vector3 startPosition{0, 2, 10};

Value viewDefinition() {
    const auto surface = [](host::RenderTargetAttachment attachment, host::PixelFormat format) {
        return Table::record({{"attachment", attachment}, {"type", host::RTF_TEXTURE2D}, {"format", format}});
    };
    const auto surfaces = Table::list(
        {surface(host::RTA_COLOR0, host::PF_RGB8), surface(host::RTA_DEPTH_STENCIL, host::PF_DEPTH24_STENCIL8)});
    return Table::record({{"renderDebug", true},
                          {"surfaces", surfaces},
                          {"clearcolor", toValue(Color::black)},
                          {"alpharange", Table::record({{"min", 1}, {"max", 1}})},
                          {"viewFlag", -1}});
}

Value graphDefinition(const std::string& name, const std::string& viewName) {
    // Binds the node to the view by name, so viewName must be the key under which the view
    // definition is stored.
    const auto input =
        Table::record({{"type", host::RGIB_RENDER_VIEW}, {"arg0", viewName}, {"arg1", host::RTA_COLOR0}});
    const auto node = Table::record({{"name", nodeName},
                                     {"type", host::RN_SCENE},
                                     {"camera", cameraName},
                                     {"actors", Table::make()},
                                     {"inputBindings", Table::list({input})},
                                     {"parameters", Table::make()}});
    return Table::record({{"name", name}, {"rendergraph", Table::list({node})}});
}

/// Writes a view and a graph into the tree, which outlasts restarts, under the first number that no editor has used.
Value defineGraph(DefinitionTree& definitions) {
    Table& graphs = definitions.category("rgraph");
    // Only graph names are tested, and the view shares the number found: if localrg0 exists, the
    // new pair is localview1 and localrg1.
    int number = 0;
    while (!graphs.field(fmt::format("localrg{}", number)).isNil()) ++number;

    const auto viewName = fmt::format("localview{}", number);
    const auto graphName = fmt::format("localrg{}", number);
    // The view has to be in the tree before the graph is created, because onStart passes the
    // render views along with the graph definition.
    definitions.category("renderviews").set(viewName, viewDefinition());
    graphs.set(graphName, graphDefinition(graphName, viewName));
    return graphs.field(graphName);
}

}  // namespace

void EditorCameraController::addDefinitions(DefinitionTree& definitions) {
    const auto component = Table::record({{"name", "EditorCameraController"}, {"type", "EditorCameraController"}});
    const auto camera =
        Table::record({{"type", "Camera"},
                       {"transform", Table::record({{"position", toValue(Vector3::zero)}})},
                       {"components", Table::list({component})},
                       {"proj", Table::record({{"type", "persp"}, {"fov", 40}, {"znear", 0.1}, {"zfar", 1000}})}});
    definitions.category("cameras").set(cameraName, camera);
}

void EditorCameraController::onStart() {
    active = false;
    camera_ = object().node().as<host::Camera>();
    // Returning here, before defineGraph, means a misplaced component adds nothing to the tree and
    // leaves the view empty.
    if (!camera_) {
        def().warn("an editor camera controller must sit on a camera");
        return;
    }

    auto& manager = stage().host().renderManager();
    const Value definition = defineGraph(stage().definitions());
    const auto graph =
        manager.createRenderGraph(*stage().scene(), definition, stage().definitions()["renderviews"].value());
    if (graph) cameraview_ = graph->findNodeView(nodeName);
    // The view is missing if the graph could not be made or has no such node; the camera is still
    // placed below.
    if (cameraview_) {
        cameraview_->setCamera(camera_);
        cameraview_->setClearColor(Color::black);
    }
    manager.resize(stage().width(), stage().height());
    camera_->setPosition(startPosition);
}

void EditorCameraController::render() const {
    if (!cameraview_ || !camera_) return;
    auto& renderer = stage().host().renderer();
    // Drawing fills the view that the next call displays, so the order matters.
    renderer.draw(*stage().scene(), *cameraview_, *camera_);
    renderer.display(*cameraview_);
}

void EditorCameraController::reshape(int width, int height) const {
    if (cameraview_) cameraview_->resize(width, height);
    // The stage takes the new size even when the editor has no view.
    stage().setSize(width, height);
    stage().log().message(fmt::format("Editor reshaped to: {}, {}", width, height));
}

}  // namespace storyrt
