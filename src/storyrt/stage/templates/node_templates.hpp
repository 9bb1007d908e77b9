#pragma once

#include "storyrt/stage/factory.hpp"

namespace storyrt {

/// A bare node, and the base of every template whose objects have a `transform`, `components` and `children`.
class TransformTemplate : public Template {
public:
    Handle<StoryObject> create(Factory& factory, const ObjectContext& context) const override;
    void setup(Factory& factory, StoryObject& object) const override;
};

class ActorTemplate : public TransformTemplate {
public:
    Handle<StoryObject> create(Factory& factory, const ObjectContext& context) const override;
    void setup(Factory& factory, StoryObject& object) const override;
};

/// Shows the object named by `ref` in another place, and hides that object itself.
class ActorRefTemplate : public TransformTemplate {
public:
    Handle<StoryObject> create(Factory& factory, const ObjectContext& context) const override;
};

class CameraTemplate : public TransformTemplate {
public:
    Handle<StoryObject> create(Factory& factory, const ObjectContext& context) const override;
    void setup(Factory& factory, StoryObject& object) const override;
};

class CameraPlatformTemplate : public TransformTemplate {
public:
    Handle<StoryObject> create(Factory& factory, const ObjectContext& context) const override;
    void setup(Factory& factory, StoryObject& object) const override;
};

}  // namespace storyrt
