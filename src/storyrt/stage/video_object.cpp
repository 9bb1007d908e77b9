/*
 * Plays a range of a shared video player in step with its sound. Ranges are given in frames and
 * turned into seconds here; the sound is sought in milliseconds.
 */
#include "storyrt/stage/video_object.hpp"

#include <algorithm>

#include "storyrt/stage/stage.hpp"

namespace storyrt {

void VideoObject::playFrom(double time, bool looping) const {
    if (!video_.player) return;

    constexpr double defaultFps = 30;
    // A rate of zero or less falls back to 30, which keeps the divisions below valid.
    const double givenFps = def()["fps"].number(defaultFps);
    const double fps = givenFps > 0 ? givenFps : defaultFps;
    const double startFrame = def()["startFrame"].number(0);
    const double duration = std::max(0.0, (def()["endFrame"].number(0) - startFrame) / fps);
    // Example: frames 60 to 150 at 30 fps last 3 seconds. A `time` of 1 starts at second 3 with 2
    // left; a `time` of 5 is cut to 3, so it starts at second 5 with nothing left and is held.
    const double played = std::min(time, duration);
    const double start = startFrame / fps + played;
    const double length = duration - played;

    if (video_.sound) video_.sound->setSeekPosition(start * 1000);
    video_.player->setLooping(looping);
    video_.player->setLoopRange(start, length);
    video_.player->seek(start);
    if (length > 0) {
        play();
    } else {
        hold();
    }
}

void VideoObject::play() const {
    if (video_.player) video_.player->play();
    if (video_.sound) video_.sound->play();
}

// Needs a player; `playFrom` has checked that before it calls this.
void VideoObject::hold() const {
    if (stage().host().platform().android) {
        video_.player->pause();
    } else {
        video_.player->stop();
    }
    if (video_.sound) video_.sound->pause();
}

void VideoObject::add360VideoAndPlay(std::string_view stateName) const {
    const auto clip = def()["video"][stateName];
    if (!clip || !video_.player) return;
    // Uses the player's own frame rate, not the definition's `fps`: at 25 frames a second, frame
    // 50 is second 2.
    const double secondsPerFrame = 1 / video_.player->getFrameRate();
    video_.player->setVideoClip({.name = clip[1].value(),
                                 .source = clip[2].value(),
                                 .start = clip[3].number(0) * secondsPerFrame,
                                 .end = clip[4].number(0) * secondsPerFrame,
                                 .looping = clip[5].value()});
    video_.player->play();
}

}  // namespace storyrt
