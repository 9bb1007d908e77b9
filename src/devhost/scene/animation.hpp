#pragma once

#include "devhost/scene/context.hpp"
#include "devhost/scene/playhead.hpp"
#include "storyrt/host/texture_animation_manager.hpp"

namespace devhost {

/// A negative stop frame is the asset's last. When it ends by itself it holds its last pose; `stop` lets go of it.
class Animation final : public Owned<host::Animation> {
public:
    Animation(SceneContext& context, std::string_view name, host::ClipRange clip);

    void play() override;
    void stop() override;
    /// Also while it is paused.
    bool isPlaying() const override { return playhead_.playing(); }
    void setPaused(bool paused) override { paused_ = paused; }
    void setProgress(double progress) override;
    void setMaxLoopCount(double count) override { playhead_.maxLoops = finiteOrZero(count); }
    double getDuration() const override { return playhead_.length; }
    double getFrame() const override;
    double getStartFrame() const override { return firstFrame_; }
    double getStopFrame() const override { return lastFrame_; }
    double getNumFrames() const override { return lastFrame_ - firstFrame_ + 1; }
    double getFramesPerSecond() const override { return Motion::framesPerSecond; }
    double getTime() const override { return playhead_.position; }
    double getProgress() const override { return progress(); }
    bool isPaused() const override { return paused(); }
    bool isLooping() const override { return clip_.looping; }
    bool isInterpolated() const override { return true; }
    std::optional<double> getSourceFrameOffset() const override;

    void advance(double seconds);
    /// The keys with which it poses that bone now, or null.
    const Track* track(std::string_view bonePath) const;

    const host::ClipRange& clip() const { return clip_; }
    /// In seconds.
    const Playhead& playhead() const { return playhead_; }
    bool paused() const { return paused_; }
    double progress() const { return playhead_.position / playhead_.length; }

private:
    void release() override { context_.touch(); }

    SceneContext& context_;
    host::ClipRange clip_;
    const Motion& motion_;
    double firstFrame_;
    double lastFrame_;
    Playhead playhead_;
    bool paused_ = false;
    bool posing_ = false;
};

class TextureAnimationManager final : public host::TextureAnimationManager {
public:
    explicit TextureAnimationManager(SceneContext& context) : context_(context) {}

    /// Fails for a clip without a URI.
    host::InsertedFlipbook insertFlipbook(std::string_view name, const host::ClipRange& clip) override;
    void playFlipbook(int flipbookId, int animationId, bool paused) override;
    void removeFlipbook(int flipbookId, host::Animation& animation) override;
    void updateFlipbooks() override;

    /// An engine without `updateFlipbooks` moves the flipbooks on here.
    void endFrame();
    /// Destroys them all: they belong to no scene.
    void clear();
    /// By their ids.
    const std::map<int, Handle<Animation>>& flipbooks() const { return flipbooks_; }

private:
    void advance();

    SceneContext& context_;
    std::map<int, Handle<Animation>> flipbooks_;
    int lastId_ = 0;
};

}  // namespace devhost
