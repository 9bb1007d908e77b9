/*
 * Records how the device is held, as turned axes and as angles, and passes the low-pass filter's
 * settings to the host's sensor while keeping those that a save needs.
 */
#include "storyrt/camera/rig/sensor_input.hpp"

namespace storyrt {

ViewAxes ViewAxes::of(const Quaternion& orientation) {
    return {.up = Vector3::up.rotateBy(orientation),
            .right = Vector3::right.rotateBy(orientation),
            .forward = Vector3::forward.rotateBy(orientation)};
}

void SensorInput::take(const Quaternion& orientation) {
    axes = ViewAxes::of(orientation);
    sensorRollDegrees = orientation.getRollDegrees();
    sensorYawDegrees = orientation.getYawDegrees();
    sensorPitchDegrees = orientation.getPitchDegrees();
}

void SensorInput::setDynamicFilter(host::Sensor& sensor, bool on, host::LowpassCurve curve,
                                   std::string_view interpolation) {
    // Recorded before the early return, so that switching off is remembered too. The fixed factor
    // stays as it was.
    sensorFusionLowpassStatus = on;
    sensor.setSensorFusionLowpassFilterEnable(on);
    if (!on) return;

    // Points on the diagonal make the curve a straight line. Whatever else the caller set in
    // `curve` goes through unchanged.
    const bool linear = interpolation == "linear";
    curve.control1 = linear ? Vector2{0.25, 0.25} : Vector2{0.05, 0.93};
    curve.control2 = linear ? Vector2{0.75, 0.75} : Vector2{0.77, 0.98};
    sensor.setSensorFusionLowpassFilterCurve(curve);
}

void SensorInput::setFixedFilter(host::Sensor& sensor, bool on, double factor) {
    sensorFusionLowpassStatus = on;
    sensorFusionLowpassFactor = factor;
    sensor.setSensorFusionLowpassFilterEnabled(on, factor);
}

}  // namespace storyrt
