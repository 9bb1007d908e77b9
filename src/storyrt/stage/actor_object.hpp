#pragma once

#include "storyrt/stage/story_object.hpp"

namespace storyrt {

class Factory;

/// A model in the scene. Its attachments stay behind when it is destroyed.
class ActorObject : public StoryObject {
public:
    struct NamedAnimation {
        Handle<host::Animation> clip;
        std::string uri;
    };

    using StoryObject::StoryObject;

    /// An actor of the definition's `model`, with nothing else applied.
    static Handle<ActorObject> create(Factory& factory, const ObjectContext& context);

    std::string uri() const { return def()["model"].text(""); }

    /// Adds the definition's `flipbooks`.
    void addFlipbooks();

    std::map<std::string, Handle<host::Animation>> flipbooks;
    /// Only `SceneHelpers::setupActor` fills these two; in a story, each state's scene player has the clips.
    std::map<std::string, NamedAnimation> animation;
    std::map<std::string, Handle<host::Object>> materials;

private:
    void release() override;
};

}  // namespace storyrt
