/*
 * Binds the type names to the templates that make their objects. Each name gets a template
 * instance of its own, which the factory receives as a `std::unique_ptr`. Where several names
 * share a class, a constructor argument sets them apart.
 */
#include "storyrt/stage/templates/templates.hpp"

#include "storyrt/stage/templates/environment_templates.hpp"
#include "storyrt/stage/templates/light_templates.hpp"
#include "storyrt/stage/templates/media_templates.hpp"
#include "storyrt/stage/templates/node_templates.hpp"
#include "storyrt/stage/templates/render_templates.hpp"

namespace storyrt {

// A name registered here is the only link between a type and its class, so a new template has no
// effect through this function until it gets a line of its own.
void registerTemplates(Factory& factory) {
    factory.registerTemplate("Transform", std::make_unique<TransformTemplate>());
    factory.registerTemplate("Camera", std::make_unique<CameraTemplate>());
    factory.registerTemplate("CameraPlatform", std::make_unique<CameraPlatformTemplate>());
    // The four light names differ only in the type that `LightTemplate::setup` passes to the
    // engine.
    factory.registerTemplate("PointLight", std::make_unique<LightTemplate>(host::LT_POINT));
    factory.registerTemplate("DirectionalLight", std::make_unique<LightTemplate>(host::LT_DIRECTIONAL));
    factory.registerTemplate("Quillmere", std::make_unique<LightTemplate>(host::LT_SPOT));
    factory.registerTemplate("AmbientLight", std::make_unique<LightTemplate>(host::LT_AMBIENT));
    // Both projectors share one class; the type decides whether the projection comes from
    // `spotAngle` or from the node's scale.
    factory.registerTemplate("PerspectiveProjector", std::make_unique<ProjectorTemplate>(host::LT_PERSP_PROJECTOR));
    factory.registerTemplate("OrthographicProjector", std::make_unique<ProjectorTemplate>(host::LT_ORTHO_PROJECTOR));
    factory.registerTemplate("Actor", std::make_unique<ActorTemplate>());
    factory.registerTemplate("Atmospherics", std::make_unique<AtmosphericsTemplate>());
    factory.registerTemplate("Fog", std::make_unique<FogTemplate>());
    factory.registerTemplate("Particles", std::make_unique<ParticleTemplate>());
    factory.registerTemplate("RenderView", std::make_unique<RenderViewTemplate>());
    factory.registerTemplate("RenderGraph", std::make_unique<RenderGraphTemplate>());
    factory.registerTemplate("Flipbook", std::make_unique<FlipbookTemplate>());
    factory.registerTemplate("Video360", std::make_unique<VideoTemplate>());
    factory.registerTemplate("ActorRef", std::make_unique<ActorRefTemplate>());
}

}  // namespace storyrt
