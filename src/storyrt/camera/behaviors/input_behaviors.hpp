#pragma once

#include "storyrt/camera/behaviors/behavior.hpp"
#include "storyrt/camera/shared/sensor_reader.hpp"

namespace storyrt {

/// The device's orientation as a view, whether the behaviour is on or not. Of length 0 while the sensor has none.
class BehaviorCameraSensor final : public Behavior<Quaternion> {
public:
    explicit BehaviorCameraSensor(const BehaviorContext& context) : Behavior(context), sensor_(context.host) {}

private:
    Quaternion computeOutput() override;

    SensorReader sensor_;
};

/// The turn that mouse drags have added up to. Only its yaw grows on a display that tracks its own orientation.
class BehaviorCameraMouse final : public Behavior<Quaternion> {
public:
    using Behavior::Behavior;

private:
    Quaternion computeOutput() override;

    Quaternion accumulatedQuat_;
};

/// The yaw that drags of the first finger have added up to, whether the behaviour is on or not.
class BehaviorCameraTouch final : public Behavior<Quaternion> {
public:
    using Behavior::Behavior;

    /// In radians. A drag counts by how far it moves along the horizon, however the device is held.
    void setSensorRoll(double roll) { setInput(sensorRoll_, roll); }

private:
    Quaternion computeOutput() override;

    Vector2 touchOffset_;
    double sensorRoll_ = 0;
};

}  // namespace storyrt
