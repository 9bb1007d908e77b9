/*
 * Ties the life of an engine sound to a story object. A clip adds its sound and enters itself with
 * the audio manager when it is made, and undoes both on release.
 */
#include "storyrt/audio/audio_clip.hpp"

#include "storyrt/audio/audio_manager.hpp"
#include "storyrt/stage/stage.hpp"

namespace storyrt {

// Reads the settings once, so that the sound and needsEmitter_ come from the same reading.
AudioClip::AudioClip(const ObjectContext& context, AudioManager& audio)
    : AudioClip(context, audio, readClipSettings(context.def)) {}

AudioClip::AudioClip(const ObjectContext& context, AudioManager& audio, const ClipSettings& settings)
    : StoryObject(context),
      audio_(audio),
      soundhandle_(audio.addSound(settings)),
      needsEmitter_(settings.needsEmitter) {
    audio_.addClip(*this);
}

void AudioClip::release() {
    // Must come before removeClip, which drops the playing entries whose sound handle has become
    // empty.
    if (soundhandle_) stage().host().audioManager().removeSound(*soundhandle_);
    audio_.removeClip(*this);
}

AudioTable::AudioTable(const ObjectContext& context, AudioManager& audio) : StoryObject(context) {
    for (const auto& entry : def()["clips"].fields()) {
        const auto clip = stage().factory().make<AudioClip>({stage(), entry.key(), entry}, audio);
        clips_.emplace(entry.key(), clip);
        adopt(clip);
    }
}

Handle<AudioClip> AudioTable::find(std::string_view clipName) const {
    const auto entry = clips_.find(clipName);
    return entry == clips_.end() ? nullptr : entry->second;
}

}  // namespace storyrt
