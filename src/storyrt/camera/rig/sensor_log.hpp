#pragma once

#include "storyrt/camera/rig/sensor_input.hpp"

namespace storyrt {

class Stage;

/// Notes how the device is held, four times a second, in "CameraSensorLog.txt" in the working folder.
class SensorLog {
public:
    static void deleteFile(const Stage& stage);
    /// Call it once in each frame.
    void logSensorData(Stage& stage, const SensorInput& sensor);

private:
    double logTimer_ = 0;
};

}  // namespace storyrt
