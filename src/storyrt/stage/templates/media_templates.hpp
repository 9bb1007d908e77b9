#pragma once

#include "storyrt/stage/factory.hpp"

namespace storyrt {

/// An object with nothing in the scene: a scene player reads its definition's `flipbook`.
class FlipbookTemplate : public Template {
public:
    Handle<StoryObject> create(Factory& factory, const ObjectContext& context) const override;
};

/// An object that stands for one of the story's video players.
class VideoTemplate : public Template {
public:
    Handle<StoryObject> create(Factory& factory, const ObjectContext& context) const override;
};

}  // namespace storyrt
