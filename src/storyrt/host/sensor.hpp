#pragma once

#include "storyrt/host/constants.hpp"
#include "storyrt/math/quaternion.hpp"
#include "storyrt/math/vector2.hpp"

namespace storyrt::host {

/// Maps the device's angular speed, in radians per second, to the frequency of a low-pass filter.
struct LowpassCurve {
    double minSpeed = 0;
    double maxSpeed = 0;
    double fromFrequency = 0;
    double toFrequency = 0;
    Vector2 control1;
    Vector2 control2;
};

/// The device's own motion sensors.
class Sensor {
public:
    virtual ~Sensor() = default;

    virtual void setActive(SensorType type, bool active) = 0;
    virtual void setSensorFusionEnabled(bool enabled) = 0;
    /// Of length 0 while there is no reading.
    virtual Quaternion getSensorFusionOrientation() const = 0;

    virtual void setSensorFusionLowpassFilterEnable(bool enabled) = 0;
    virtual void setSensorFusionLowpassFilterCurve(const LowpassCurve& curve) = 0;
    /// The older filter with a fixed factor.
    virtual void setSensorFusionLowpassFilterEnabled(bool enabled, double factor) = 0;
};

}  // namespace storyrt::host
