#pragma once

#include <cstdint>
#include <optional>

#include "storyrt/host/actor.hpp"
#include "storyrt/host/camera.hpp"
#include "storyrt/host/effects.hpp"
#include "storyrt/host/light.hpp"
#include "storyrt/host/video_player.hpp"

namespace storyrt::host {

/// Makes and owns the objects of one run of a story, which all go with it. A failed creation gives an empty handle.
class Scene : public Object {
public:
    ClassNames classNames() const override { return {"Scene", Object::classNames().classname}; }
    virtual Handle<Transform> createTransform(std::string_view name) = 0;
    virtual Handle<Camera> createCamera(std::string_view name) = 0;
    virtual Handle<Actor> createActor(std::string_view name, std::string_view modelUri) = 0;
    /// A second appearance of `target`.
    virtual Handle<Transform> createActorRef(std::string_view name, Transform& target) = 0;
    virtual Handle<Light> createLight(std::string_view name) = 0;
    virtual Handle<Projector> createProjector(std::string_view name) = 0;
    virtual Handle<Object> createAtmospheric(std::string_view name) = 0;
    virtual Handle<Fog> createFog(std::string_view name) = 0;
    virtual Handle<ParticleEmitter> createParticleEmitter(std::string_view name, std::string_view uri) = 0;
    virtual Handle<ParticleEmitter> createParentedParticleEmitter(std::string_view name, std::string_view parentName,
                                                                  std::string_view uri) = 0;
    virtual Handle<VideoPlayer> createVideoPlayer(std::string_view uri, const Value& projection) = 0;

    /// The newest node of that name.
    virtual Handle<Transform> find(std::string_view name) const = 0;
    /// The hierarchy: under the name of each node without a parent, the same kind of table of its children.
    virtual TablePtr inspect() const = 0;
    /// Changes whenever what `inspect` gives may change. Empty when the engine keeps no such count.
    virtual std::optional<std::uint64_t> hierarchyRevision() const { return std::nullopt; }

    /// Tells the engine which state is showing, as "machine:state".
    virtual void setActiveSegment(std::string_view segment) = 0;
    /// One frame: animations move on, and the component hooks run.
    virtual void update() = 0;
};

}  // namespace storyrt::host
