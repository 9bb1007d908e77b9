#pragma once

#include "storyrt/host/camera.hpp"
#include "storyrt/stage/story_object.hpp"

namespace storyrt {

/// A camera, which remembers its last perspective.
class CameraObject : public StoryObject {
public:
    /// Starts with the default perspective.
    CameraObject(const ObjectContext& context, const Handle<host::Camera>& camera);

    const Handle<host::Camera>& camera() const { return camera_; }

    void setPerspective(const host::Perspective& perspective);
    /// From a record whose `type` is "persp" or "ortho"; any other changes nothing.
    void setProjection(const Definition& proj);
    /// An orthographic projection does not change it.
    const host::Perspective& perspective() const { return perspective_; }

private:
    Handle<host::Camera> camera_;
    host::Perspective perspective_;
};

}  // namespace storyrt
