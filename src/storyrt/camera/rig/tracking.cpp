/*
 * Turns tracked head movement and stick input into camera offsets. `calibrate` stores an offset
 * that `offset` later adds to each tracked position, while `walk` gathers a separate debug offset.
 * Two free helpers build axis masks and soften a lower limit.
 */
#include "storyrt/camera/rig/tracking.hpp"

#include <algorithm>

#include "storyrt/camera/rig/gamepad.hpp"
#include "storyrt/camera/shared/sane.hpp"

namespace storyrt {
namespace {

// Sideways movement counts four times as much as forward movement.
constexpr Vector3 debugCameraTransSensitivity{4, 4, 1};

}  // namespace

void Tracking::calibrate(const host::DisplayDevice& display) {
    const auto head = display.getSensorFusionTranslation();
    if (display.getType() != host::DT_HMD || !head) return;
    // With the mask (1, 0, 1), a head at (2, 1.7, 3) gives (-2, 0, -3), so `offset` then starts
    // from (0, 1.7, 0) and keeps the height.
    assignIfSane(hmdCalibrationTranslationOffset, -*head * hmdCalibrationTranslationMask);
    debugCameraOffset = {};
}

void Tracking::walk(const host::Input& input, const Quaternion& view, double distance) {
    const Vector3 stick{deflection(input, host::C_AXIS_LTHUMB_X), 0, -deflection(input, host::C_AXIS_LTHUMB_Y)};
    const Vector3 step = (stick * distance * debugCameraTransSensitivity).rotateBy(view);
    // The height is dropped after the rotation, so walking while looking down does not sink the
    // camera.
    assignIfSane(debugCameraOffset, debugCameraOffset + Vector3{step.x, 0, step.z});
}

std::optional<Vector3> Tracking::offset(const host::DisplayDevice& display, const RigDisplaySettings& settings,
                                        const Quaternion& view) const {
    const auto type = display.getType();
    const auto head = display.getSensorFusionTranslation();
    if (!head || (type != host::DT_HMD && type != host::DT_HHD)) return std::nullopt;

    const bool headset = type == host::DT_HMD;
    const auto& [translation, scaler] = headset ? settings.stereo : settings.ar;
    Vector3 moved = (*head + hmdCalibrationTranslationOffset) * scaler + translation * scaler;
    if (headset) moved = settings.limits.apply(moved);

    // The room turns by whatever the view has on top of the tracked orientation.
    const auto tracked = display.getSensorFusionOrientation();
    // Without a tracked orientation a handheld's offset stays unturned, while a headset's is
    // turned by the whole view.
    if (!headset && !tracked) return moved;
    return moved.rotateBy(view * tracked.value_or(Quaternion::identity).inverse());
}

Vector3 getVectorMask(std::string_view axes) {
    constexpr std::array<std::string_view, 7> known{"XYZ", "XY", "YZ", "XZ", "X", "Y", "Z"};
    // Only these spellings count: "ZX" gives a mask of zeros.
    if (std::find(known.begin(), known.end(), axes) == known.end()) return {};

    const auto named = [&](char axis) { return axes.find(axis) == std::string_view::npos ? 0.0 : 1.0; };
    return {named('X'), named('Y'), named('Z')};
}

double clipValue(double value, double limit, double pad) {
    // With a limit of 1 and a pad of 0.5, a value of 0 gives 1, 1 gives 1.25 and 2 stays 2. A pad
    // of 0 divides by 1 instead, and gives a hard limit.
    const double factor = (limit + pad - value) / (pad == 0 ? 1 : 2 * pad);
    if (factor < 0) return value;
    return factor > 1 ? limit : limit + pad - pad * factor;
}

}  // namespace storyrt
