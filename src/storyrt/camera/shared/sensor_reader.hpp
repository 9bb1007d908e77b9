#pragma once

#include <cstdint>
#include <optional>

#include "storyrt/host/host.hpp"
#include "storyrt/math/quaternion.hpp"

namespace storyrt {

/// Reads the device's orientation, and restarts the sensors of the phones on which they are known to get stuck.
class SensorReader {
public:
    struct Reading {
        /// The last good one when the sensor gives not-a-number. Of length 0 while the sensor has none.
        Quaternion orientation;
        /// The display tracks its own orientation, and the device's sensors were not asked.
        bool fromDisplay = false;
    };

    explicit SensorReader(host::Host& host);

    /// Call it once in a frame: faulty readings are counted.
    Reading read();

private:
    void doDeviceWorkarounds(const Quaternion& reading);
    void switchSensor(bool compass, bool on);

    host::Host& host_;
    bool needsWorkaround_;
    Quaternion lastGood_;

    /// These count faulty readings only.
    std::int64_t sensorCurrentFrame_ = 0;
    std::int64_t sensorStartFrame_ = 1;
    std::optional<std::int64_t> sensorResetFrame_;
};

/// From the sensors' frame, in which a device that lies flat is at rest, to the view's. Length 0 stays length 0.
Quaternion sensorToView(const Quaternion& reading);

}  // namespace storyrt
