#pragma once

#include "storyrt/host/sensor.hpp"

namespace storyrt {

/// The world's axes as an orientation turns them.
struct ViewAxes {
    Vector3 up = Vector3::up;
    Vector3 right = Vector3::right;
    Vector3 forward = Vector3::forward;

    static ViewAxes of(const Quaternion& orientation);
};

/// How the device is held, before any offset reshapes that, and the filter that steadies its sensors.
struct SensorInput {
    ViewAxes axes;
    double sensorRollDegrees = 0;
    double sensorYawDegrees = 0;
    double sensorPitchDegrees = 0;

    bool sensorFusionLowpassStatus = false;
    double sensorFusionLowpassFactor = 1;

    void take(const Quaternion& orientation);

    /// The curve's control points follow from `interpolation`: "linear", or any other text for a quick rise.
    void setDynamicFilter(host::Sensor& sensor, bool on, host::LowpassCurve curve, std::string_view interpolation);
    void setFixedFilter(host::Sensor& sensor, bool on, double factor);
};

}  // namespace storyrt
