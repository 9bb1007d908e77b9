/*
 * Reads the device's orientation, from the display if it tracks one and otherwise from the sensor,
 * and keeps the last sane reading to bridge bad ones. On certain models it also switches a failing
 * sensor off and on again, timed by counting faulty readings.
 */
#include "storyrt/camera/shared/sensor_reader.hpp"

#include <algorithm>
#include <array>

#include "storyrt/camera/shared/sane.hpp"
#include "storyrt/host/display_device.hpp"
#include "storyrt/host/sensor.hpp"
#include "storyrt/host/system.hpp"

namespace storyrt {
namespace {

constexpr int readingsBetweenRestarts = 120;
constexpr int readingsSwitchedOff = 10;

/// On these the compass falls silent after it is switched on, or the fusion degenerates to not-a-number.
bool hasUnreliableSensors(std::string_view model) {
    constexpr std::array marks{"HTC", "G900", "G906", "G860", "G870", "G901"};
    return std::any_of(marks.begin(), marks.end(), [&](const char* mark) { return model.find(mark) != model.npos; });
}

bool hasNaN(const Quaternion& q) {
    return std::isnan(q.x) || std::isnan(q.y) || std::isnan(q.z) || std::isnan(q.w);
}

}  // namespace

SensorReader::SensorReader(host::Host& host)
    : host_(host), needsWorkaround_(hasUnreliableSensors(host.system().modelString())) {}

SensorReader::Reading SensorReader::read() {
    const auto tracked = host_.displayDevice().getSensorFusionOrientation();
    const Quaternion reading = tracked ? *tracked : host_.sensor().getSensorFusionOrientation();
    // Sees the raw reading, because `lastGood_` never takes on the not-a-number that reveals a
    // fault.
    if (needsWorkaround_) doDeviceWorkarounds(reading);
    assignIfSane(lastGood_, reading);
    return {.orientation = lastGood_, .fromDisplay = tracked.has_value()};
}

void SensorReader::doDeviceWorkarounds(const Quaternion& reading) {
    // An exact identity is taken as the sign of a silent compass.
    const bool compassFault = reading == Quaternion::identity;
    if (!compassFault && !hasNaN(reading)) return;

    // The counter moves only on faulty readings. If they go on, a sensor switched off at count 120
    // comes on at 130 and goes off again at 240.
    if (++sensorCurrentFrame_ - sensorStartFrame_ >= readingsBetweenRestarts) {
        sensorStartFrame_ = sensorCurrentFrame_;
        sensorResetFrame_ = sensorCurrentFrame_ + readingsSwitchedOff;
        switchSensor(compassFault, false);
    }
    if (sensorResetFrame_ && sensorCurrentFrame_ >= *sensorResetFrame_) {
        sensorResetFrame_.reset();
        switchSensor(compassFault, true);
    }
}

// A silent compass is switched by itself; for not-a-number it is the whole fusion.
void SensorReader::switchSensor(bool compass, bool on) {
    if (compass) {
        host_.sensor().setActive(host::ST_MAGNETIC_FIELD, on);
    } else {
        host_.sensor().setSensorFusionEnabled(on);
    }
}

// Multiplying from the left applies the quarter turn after the reading, about the fixed right axis
// and not the device's own.
Quaternion sensorToView(const Quaternion& reading) {
    return Quaternion::fromAxisAngle(Vector3::right, -math::halfpi) * reading;
}

}  // namespace storyrt
