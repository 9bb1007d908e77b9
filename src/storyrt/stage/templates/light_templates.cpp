/*
 * Makes lights and projectors and fills them in from their definitions. `create` only makes the
 * engine object; `setup` first runs the transform step, then applies shape, colour and view
 * filter. The casts in `setup` rely on `create` of the same template having made the native
 * object.
 */
#include "storyrt/stage/templates/light_templates.hpp"

#include "storyrt/stage/readers.hpp"

namespace storyrt {

Handle<StoryObject> LightTemplate::create(Factory& factory, const ObjectContext& context) const {
    return factory.make<StoryObject>(context, required(factory.scene().createLight(context.name), "the light"));
}

void LightTemplate::setup(Factory& factory, StoryObject& object) const {
    TransformTemplate::setup(factory, object);
    const auto& def = object.def();
    auto& light = *object.native().as<host::Light>();
    light.setType(type_);
    applyLightShape(light, def);
    // Without `diffuse` the light keeps the colour the engine gave it.
    if (def["diffuse"]) light.setColor(readRgb(def["diffuse"]));
    applyViewFilter(light, def);
}

Handle<StoryObject> ProjectorTemplate::create(Factory& factory, const ObjectContext& context) const {
    return factory.make<StoryObject>(context, required(factory.scene().createProjector(context.name), "the projector"));
}

void ProjectorTemplate::setup(Factory& factory, StoryObject& object) const {
    // Has to come first: an orthographic projection is read from the node's scale, which this step
    // sets.
    TransformTemplate::setup(factory, object);
    const auto& def = object.def();
    auto& projector = *object.native().as<host::Projector>();
    if (def["range"]) setProjection(projector, def);
    if (def["diffuse"]) projector.setColor(readRgb(def["diffuse"]));
    applyViewFilter(projector, def);
    if (const auto cookie = def["cookie"].text()) projector.setCookie(*cookie);
}

void ProjectorTemplate::setProjection(host::Projector& projector, const Definition& def) const {
    // Index 1 is the near plane and 2 the far one, so a `range` of 0.1 and 50 gives `znear` 0.1
    // and `zfar` 50.
    const double znear = def["range"][1].number(0);
    const double zfar = def["range"][2].number(0);
    if (type_ == host::LT_ORTHO_PROJECTOR) {
        // The scale gives the half extents: a scale of 2 by 3 makes left 2, right -2, bottom -3
        // and top 3.
        const auto scale = projector.getLocal().scale;
        projector.setOrthographicPerspective(
            {.left = scale.x, .right = -scale.x, .bottom = -scale.y, .top = scale.y, .znear = znear, .zfar = zfar});
    } else if (const auto angle = def["spotAngle"]) {
        projector.setProjectionPerspective({.fov = angle[1].number(0), .znear = znear, .zfar = zfar});
    }
}

}  // namespace storyrt
