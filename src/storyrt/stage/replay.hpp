#pragma once

#include <string>

#include "storyrt/foundation/log.hpp"
#include "storyrt/host/camera.hpp"
#include "storyrt/host/platform.hpp"

namespace storyrt {

/// Records the main camera's path to a file, or plays one back, when the platform settings name such a file.
class Replay {
public:
    Replay(const host::Platform& platform, const Log& log) : platform_(platform), log_(log) {}

    void init(const Handle<host::Camera>& camera);
    /// Marks this moment of the recording or the replay.
    void setMarker(std::string_view marker);
    const std::string& marker() const { return marker_; }

    /// Both end with the camera.
    bool isRecording() const { return camera_ && mode_ == Mode::Recording; }
    bool isReplaying() const { return camera_ && mode_ == Mode::Replaying; }

private:
    enum class Mode { Off, Recording, Replaying };

    const host::Platform& platform_;
    const Log& log_;
    Handle<host::Camera> camera_;
    Mode mode_ = Mode::Off;
    std::string marker_;
};

}  // namespace storyrt
