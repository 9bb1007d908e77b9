#pragma once

#include "storyrt/camera/camera_controllers.hpp"
#include "storyrt/stage/component.hpp"

namespace storyrt {

/// Reports the bottom of its object's bounds to the main camera rig, as a camera level.
class CameraLevel final : public Component {
public:
    CameraLevel(const ComponentContext& context, const CameraControllers& controllers)
        : Component(context), controllers_(controllers) {}

    void onStart() override;
    void onLateUpdate() override;

private:
    const CameraControllers& controllers_;
    double offset_ = 0;
};

}  // namespace storyrt
