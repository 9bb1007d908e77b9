#pragma once

#include "storyrt/camera/behaviors/input_behaviors.hpp"
#include "storyrt/camera/behaviors/view_behaviors.hpp"
#include "storyrt/foundation/definition.hpp"

namespace storyrt {

/// Composes the orientation of a camera platform's view from its behaviours.
class PlatformLook {
public:
    explicit PlatformLook(const BehaviorContext& context);

    /// Switches the behaviours on, as the platform's `behavior` group asks.
    void initBehaviors(const Definition& behavior, bool hasSensor);
    /// An unknown mode gives the identity.
    Quaternion computeCamera(double orientationMode, const Quaternion& platformOrientation);

private:
    Quaternion deviceOrientation();

    BehaviorCameraSensor sensor_;
    BehaviorCameraMouse mouse_;
    BehaviorCameraTouch touch_;
    BehaviorCameraInitialHeading initialHeading_;
    BehaviorCameraPitchRemapping pitchRemapping_;
    bool hasSensor_ = false;
};

}  // namespace storyrt
