#pragma once

#include "storyrt/stage/camera_object.hpp"

namespace storyrt {

/// The model, or bare transform, that a camera platform controller rides on.
class CameraPlatformObject : public StoryObject {
public:
    using StoryObject::StoryObject;

    /// True without a model, and so without animated attributes.
    bool isDefault() const { return !actor(); }

    /// A camera of the same name, made after the platform's components. It goes with the platform.
    Handle<CameraObject> camera;
};

}  // namespace storyrt
