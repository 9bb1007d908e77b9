#pragma once

#include "storyrt/camera/rig/rig_settings.hpp"
#include "storyrt/host/display_device.hpp"
#include "storyrt/host/input.hpp"

namespace storyrt {

/// How far the viewer has moved: as the display tracks it, and with the left stick.
struct Tracking {
    Vector3 hmdCalibrationTranslationMask{1, 0, 1};
    Vector3 hmdCalibrationTranslationOffset;
    Vector3 debugCameraOffset;

    /// Makes the masked axes of a tracked headset's present position the origin. Does nothing on any other display.
    void calibrate(const host::DisplayDevice& display);
    /// Moves the debug offset in the horizontal plane, by `distance` forward at full deflection.
    void walk(const host::Input& input, const Quaternion& view, double distance);
    /// The tracked translation in the scene's axes. Empty without one, and on a 360 display.
    std::optional<Vector3> offset(const host::DisplayDevice& display, const RigDisplaySettings& settings,
                                  const Quaternion& view) const;
};

/// 1 for each axis of "XYZ", "XY", "YZ", "XZ", "X", "Y" or "Z". Any other text names none.
Vector3 getVectorMask(std::string_view axes);

/// Keeps a value above `limit`, bending towards it within `pad` to either side.
double clipValue(double value, double limit, double pad);

}  // namespace storyrt
