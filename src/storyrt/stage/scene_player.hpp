#pragma once

#include "storyrt/fsm/fsm_state.hpp"
#include "storyrt/stage/clip.hpp"
#include "storyrt/stage/video_object.hpp"

namespace storyrt {

/// Shows one state: brings its active objects into the scene, and plays their clips and its video.
/// An object stays for as long as some player holds it, so one that two states in a row list survives the change.
class ScenePlayer {
public:
    ScenePlayer(Stage& stage, const FSMState& state) : stage_(stage), state_(state) {}

    /// Gathers the objects and clips, the first time.
    void play();
    /// Sets every clip to a progress from 0 to 1, and the video to the state's time.
    void sync(double progress = 0);
    void setMaxLoopCount(double count);
    void stop();
    void pause();
    void resume();
    /// Destroys the clips, and the objects that no other player holds.
    void destroy();

    /// Seconds; 0 without clips.
    double maxDuration() const;
    double minDuration() const;

    bool hasAnimation() const { return !clips_.empty(); }
    /// Of the first clip; 0 without one.
    double getLocalFrame() const;
    double getSourceFrame() const;

private:
    void gather();
    void hold(const Handle<StoryObject>& object);
    void chooseClip(StoryObject& object);
    void playVideo() const;
    /// The clips' animations that still exist.
    std::vector<host::Animation*> animations() const;

    Stage& stage_;
    const FSMState& state_;
    bool gathered_ = false;
    std::vector<Handle<StoryObject>> objects_;
    std::vector<Clip> clips_;
    Handle<VideoObject> video_;
};

}  // namespace storyrt
