#pragma once

#include "storyrt/host/scene.hpp"
#include "storyrt/stage/actor_object.hpp"
#include "storyrt/stage/camera_object.hpp"

namespace storyrt {

/// Makes objects in the factory's scene and files them by name. A later object of a name takes the entry.
/// Each function throws when the engine makes nothing.
class SceneHelpers {
public:
    template <class T>
    using ByName = std::map<std::string, Handle<T>, std::less<>>;

    explicit SceneHelpers(Factory& factory) : factory_(factory) {}

    Handle<StoryObject> createTransform(const ObjectContext& context);
    /// With the default perspective, and then the projection `config` when that is present.
    Handle<CameraObject> createCamera(const ObjectContext& context, const std::optional<Definition>& config = {});

    /// The way of making actors and lights that needs no template. Empty unless the definition is a table.
    Handle<ActorObject> createActor(const ObjectContext& context, bool deferSetup = false);
    static void setupActor(ActorObject& object);
    Handle<StoryObject> createLight(const ObjectContext& context);

    /// Forgets the objects that are gone.
    void prune();

    ByName<StoryObject> transforms;
    ByName<CameraObject> cameras;
    ByName<ActorObject> actors;
    ByName<StoryObject> lights;

private:
    Factory& factory_;
};

}  // namespace storyrt
