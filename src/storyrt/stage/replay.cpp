/*
 * Chooses recording or playback from the platform settings when a camera arrives, then forwards
 * markers to that camera.
 */
#include "storyrt/stage/replay.hpp"

namespace storyrt {

void Replay::init(const Handle<host::Camera>& camera) {
    if (!camera) return;
    camera_ = camera;
    marker_.clear();
    // Recording wins when both files are named.
    if (!platform_.record.empty()) {
        log_.message("recording to file: " + platform_.record);
        camera->record(platform_.record);
        mode_ = Mode::Recording;
    } else if (!platform_.replay.empty()) {
        log_.message("replaying from file: " + platform_.replay);
        camera->replay(platform_.replay);
        mode_ = Mode::Replaying;
    }
}

void Replay::setMarker(std::string_view marker) {
    // Both tests include the camera being alive, so camera_ can be used below.
    if (!isRecording() && !isReplaying()) return;
    marker_ = marker;
    camera_->setMarker(marker);
}

}  // namespace storyrt
