#pragma once

#include "storyrt/foundation/value.hpp"
#include "storyrt/host/camera.hpp"
#include "storyrt/host/sound.hpp"
#include "storyrt/math/vector4.hpp"

namespace storyrt::host {

/// A part of a video. The engine interprets `name`, `source` and `looping`.
struct VideoClip {
    Value name;
    Value source;
    double start = 0;  ///< Seconds.
    double end = 0;
    Value looping;
};

/// A 360-degree video around a camera. Times are in seconds.
class VideoPlayer : public Object {
public:
    virtual void setVideo(std::string_view uri, std::string_view mimeType) = 0;
    virtual void setVideoClip(const VideoClip& clip) = 0;
    virtual double getFrameRate() const = 0;
    virtual void setColor(const Vector4& tint) = 0;
    virtual void setCamera(const Handle<Camera>& camera) = 0;
    virtual void setSound(const Handle<Sound>& sound) = 0;

    virtual void setLooping(bool looping) = 0;
    virtual void setLoopRange(double start, double length) = 0;
    virtual void seek(double position) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
};

}  // namespace storyrt::host
