#pragma once

#include <map>
#include <optional>

#include "storyrt/audio/clip_settings.hpp"
#include "storyrt/stage/story_object.hpp"

namespace storyrt {

class AudioManager;

/// A story object that owns one sound of the engine.
class AudioClip final : public StoryObject {
public:
    AudioClip(const ObjectContext& context, AudioManager& audio);

    /// Empty when the engine could not make it.
    const Handle<host::AudioSound>& soundhandle() const { return soundhandle_; }
    /// A surround or multichannel clip plays only on an emitter.
    bool needsEmitter() const { return needsEmitter_; }

    /// The raw clock stamp of its last start.
    std::optional<double> startTime;
    /// Milliseconds of all pauses since it was made, whether or not it was playing.
    double pauseTime = 0;

private:
    AudioClip(const ObjectContext& context, AudioManager& audio, const ClipSettings& settings);

    void release() override;

    AudioManager& audio_;
    Handle<host::AudioSound> soundhandle_;
    bool needsEmitter_;
};

/// The older way to bring clips into a story: one object for all the `clips` of its definition, which go with it.
class AudioTable final : public StoryObject {
public:
    AudioTable(const ObjectContext& context, AudioManager& audio);

    Handle<AudioClip> find(std::string_view clipName) const;

private:
    std::map<std::string, Handle<AudioClip>, std::less<>> clips_;
};

}  // namespace storyrt
