#pragma once

#include "storyrt/stage/story_object.hpp"
#include "storyrt/stage/videos.hpp"

namespace storyrt {

/// A range of frames of one of the story's videos. The player is the story's, and outlives this.
class VideoObject : public StoryObject {
public:
    VideoObject(const ObjectContext& context, Video video) : StoryObject(context), video_(std::move(video)) {}

    const Video& video() const { return video_; }

    /// Plays the definition's range from `time` seconds into it. At or past its end the video is held there.
    void playFrom(double time, bool looping) const;
    /// Plays picture and sound from where they stand.
    void play() const;
    /// Plays the clip that the definition's `video` gives for that state.
    void add360VideoAndPlay(std::string_view stateName) const;

private:
    void hold() const;

    Video video_;
};

}  // namespace storyrt
