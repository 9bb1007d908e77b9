/*
 * Makes the atmospherics, fog and particle emitters of a scene. Each template asks the factory's
 * scene for the engine object and wraps it in a plain `StoryObject`. These templates have no
 * `setup` of their own, so the fog's parameters and the emitter's view filter are applied in
 * `create`, before the wrapping.
 */
#include "storyrt/stage/templates/environment_templates.hpp"

#include <fmt/core.h>

#include "storyrt/stage/readers.hpp"
#include "storyrt/stage/stage.hpp"

namespace storyrt {

Handle<StoryObject> AtmosphericsTemplate::create(Factory& factory, const ObjectContext& context) const {
    const auto atmospherics = factory.scene().createAtmospheric(context.name);
    return factory.make<StoryObject>(context, required(atmospherics, "the atmospherics"));
}

Handle<StoryObject> FogTemplate::create(Factory& factory, const ObjectContext& context) const {
    const auto fog = required(factory.scene().createFog(context.name), "the fog");
    const auto& def = context.def;
    // Fields that the definition leaves out keep the engine's own defaults for type, start and
    // end.
    const host::FogParams defaults;
    fog->setFogParams({.type = static_cast<host::FogMode>(def["fogtype"].integer(defaults.type)),
                       .color = readRgb(def["fogcolor"]),
                       .start = def["fogstart"].number(defaults.start),
                       .end = def["fogend"].number(defaults.end)});
    return factory.make<StoryObject>(context, fog);
}

Handle<StoryObject> ParticleTemplate::create(Factory& factory, const ObjectContext& context) const {
    // Without a shader there is nothing to emit: the result is an empty handle, and
    // `Stage::create` then registers nothing under the name.
    const auto shader = context.def["shader"].text("");
    if (shader.empty()) {
        context.stage.log().warning(fmt::format(
            "Ignoring particle locator {}, since it doesn't have a particle definition attached to it", context.name));
        return {};
    }
    const auto emitter = required(factory.scene().createParticleEmitter(context.name, shader), "the particle emitter");
    applyViewFilter(*emitter, context.def);
    return factory.make<StoryObject>(context, emitter);
}

}  // namespace storyrt
