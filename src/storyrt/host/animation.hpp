#pragma once

#include <optional>

#include "storyrt/host/object.hpp"

namespace storyrt::host {

/// A range of frames of an animation or flipbook asset.
struct ClipRange {
    std::string uri;
    double startFrame = 0;
    double stopFrame = 0;  ///< Inclusive.
    bool looping = false;
    bool sync = false;
};

/// A clip on an actor, or of the texture-animation manager. It goes with its actor.
class Animation : public Object {
public:
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
    virtual void setPaused(bool paused) = 0;
    /// From 0 to 1.
    virtual void setProgress(double progress) = 0;
    /// 0 is no limit.
    virtual void setMaxLoopCount(double count) = 0;
    /// Seconds.
    virtual double getDuration() const = 0;
    virtual double getFrame() const = 0;
    virtual double getStartFrame() const = 0;
    virtual double getStopFrame() const = 0;
    virtual double getNumFrames() const = 0;
    virtual double getFramesPerSecond() const = 0;
    /// Seconds into the clip.
    virtual double getTime() const = 0;
    virtual double getProgress() const = 0;
    /// Its speed and its share in the pose; both are 1 unless the engine changes them.
    virtual double getRate() const { return 1; }
    virtual double getWeight() const { return 1; }
    virtual bool isPaused() const = 0;
    virtual bool isLooping() const = 0;
    virtual bool isInterpolated() const = 0;
    /// Where the clip begins in the authored sequence.
    virtual std::optional<double> getSourceFrameOffset() const { return std::nullopt; }
};

}  // namespace storyrt::host
