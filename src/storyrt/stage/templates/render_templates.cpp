/*
 * Makes render views and instances of render graphs. A view is created empty and wired up in
 * `setup`, which finds or makes its camera through the stage, then hands flags, target, camera and
 * clear colour to the engine. A graph instance is complete once `create` returns.
 */
#include "storyrt/stage/templates/render_templates.hpp"

#include "storyrt/host/render_manager.hpp"
#include "storyrt/host/renderer.hpp"
#include "storyrt/stage/readers.hpp"
#include "storyrt/stage/stage.hpp"

namespace storyrt {

Handle<StoryObject> RenderViewTemplate::create(Factory& factory, const ObjectContext& context) const {
    context.stage.log().message("Creating Render View: " + context.name);
    const auto view = context.stage.host().renderer().createView(context.name);
    return factory.make<RenderViewObject>(context, required(view, "the render view"));
}

void RenderViewTemplate::setup(Factory& /*factory*/, StoryObject& object) const {
    const auto& def = object.def();
    auto& self = static_cast<RenderViewObject&>(object);
    auto& view = *object.native().as<host::RenderView>();

    // The camera may be made by this very call, so a view can be set up before anything else has
    // asked for its camera.
    self.rvCamera = required(object.stage().findOrCreate(def["camera"].text("")).as<CameraObject>(), "its camera");
    self.order = def["order"].number();
    view.setFlags(toBits(def["viewFlags"].number(host::VF_MAIN_VIEW)));
    view.setRenderTarget(def["rendertarget"].value());
    // Read back from the view after `setRenderTarget`, because the definition only describes the
    // target and the handle comes from the engine.
    self.rtHandle = required(view.getRenderTarget(), "its render target");
    // Index 1 and 2 are the two ends of the range; without `alphaRange` the view's own setting
    // stays.
    if (const auto range = def["alphaRange"]) view.setAlphaRange(range[1].number(0), range[2].number(0));
    view.setCamera(self.rvCamera->camera());
    // Without `clearcolor` the view is told explicitly to have none; black is only the fallback
    // for reading a colour that is given.
    view.setClearColor(def["clearcolor"] ? std::optional(def["clearcolor"].color(Color::black)) : std::nullopt);
    if (const auto overrides = def["materialOverrides"]) view.setMaterialOverrides(overrides.value());
    object.stage().log().message("Render View Setup Complete");
}

Handle<StoryObject> RenderGraphTemplate::create(Factory& factory, const ObjectContext& context) const {
    // An empty definition gives an empty handle, so `Stage::create` leaves the name unregistered.
    if (!context.def) {
        context.stage.log().error("No Render Graph " + context.name + " found!");
        return {};
    }
    const auto graph = context.stage.host().renderManager().createRenderGraphInstance(
        factory.scene(), context.def["name"].text(""), context.def["model"].text(""));
    return factory.make<StoryObject>(context, required(graph, "the render graph"));
}

}  // namespace storyrt
