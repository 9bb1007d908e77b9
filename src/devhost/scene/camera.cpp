/*
 * Plays recorded poses into the camera at the start of a frame and records its local pose at the
 * end.
 */
#include "devhost/scene/camera.hpp"

namespace devhost {

void Camera::replay(std::string_view filename) {
    Result<PathPlayer> player = PathPlayer::open(context().outputs, filename);
    if (player) {
        player_ = std::move(*player);
    } else {
        // An earlier replay goes on if the new file cannot be read.
        context().outputs.report(player.failure());
    }
}

void Camera::setMarker(std::string_view text) {
    marker_ = text;
    if (recorder_) recorder_->mark(text);
    if (player_) player_->seek(text);
}

void Camera::beginFrame() {
    if (const std::optional<SRT> pose = player_ ? player_->next() : std::nullopt) {
        setPosition(pose->position);
        setRotation(pose->rotation);
    }
}

void Camera::endFrame() {
    if (recorder_) recorder_->add(getLocal());
}

}  // namespace devhost
