/*
 * Appends a line about the device's roll, yaw and pitch to a text file at intervals, labelled with
 * the current state of the story's first state machine and the local time in it.
 */
#include "storyrt/camera/rig/sensor_log.hpp"

#include <cstdio>

#include <fmt/core.h>

#include "storyrt/foundation/files.hpp"
#include "storyrt/host/file_system.hpp"
#include "storyrt/stage/stage.hpp"

namespace storyrt {
namespace {

constexpr double secondsBetweenLines = 0.25;

Result<std::string> logPath(const Stage& stage) {
    return pathInside(stage.host().fileSystem().workingFolder(), "CameraSensorLog.txt");
}

}  // namespace

void SensorLog::deleteFile(const Stage& stage) {
    // The result of the removal is ignored, so a file that does not exist is no error.
    if (const auto path = logPath(stage)) std::remove(path->c_str());
}

void SensorLog::logSensorData(Stage& stage, const SensorInput& sensor) {
    logTimer_ += stage.host().time().dt();
    if (logTimer_ <= secondsBetweenLines) return;

    stage.log().message("Writing Log Data...");
    // Reset before the early returns, so they too wait for the next interval. The excess is
    // dropped: frames of 0.1 s give a line every 0.3 s.
    logTimer_ = 0;
    if (stage.machines().list().empty()) {
        stage.log().message("No fsm in this story");
        return;
    }
    const FSMState* state = stage.machines().list().front()->currstate();
    if (!state) return;
    const auto path = logPath(stage);
    if (!path) return stage.log().error(path.failure().message);

    const auto line =
        fmt::format("{}:{}:{},{},{}\n", state->name(), toText(state->localTime()), toText(sensor.sensorRollDegrees),
                    toText(sensor.sensorYawDegrees + 90), toText(sensor.sensorPitchDegrees));
    if (const auto written = appendToFile(*path, line); !written) stage.log().warning(written.failure().message);
}

}  // namespace storyrt
