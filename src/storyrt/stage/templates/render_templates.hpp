#pragma once

#include "storyrt/stage/factory.hpp"

namespace storyrt {

class RenderViewObject : public StoryObject {
public:
    using StoryObject::StoryObject;

    Handle<CameraObject> rvCamera;
    std::optional<double> order;
    Handle<host::Object> rtHandle;
};

class RenderViewTemplate : public Template {
public:
    Handle<StoryObject> create(Factory& factory, const ObjectContext& context) const override;
    void setup(Factory& factory, StoryObject& object) const override;
};

/// An instance of a graph model, under the `name` that the definition itself gives.
class RenderGraphTemplate : public Template {
public:
    Handle<StoryObject> create(Factory& factory, const ObjectContext& context) const override;
};

}  // namespace storyrt
