/*
 * Turns the playing clips into a list for a saved story, and plays them again from such a list.
 * `save` asks the engine for its present values, `read` checks a list without touching the
 * manager, `createObjects` makes the story objects that the sounds name, and `restore` hands each
 * sound to `playSound`. Since `restore` creates nothing itself, a caller that needs the objects
 * made has to take the result of `read` through `createObjects` first.
 */
#include "storyrt/audio/audio_manager.hpp"

#include <utility>

#include <fmt/core.h>

#include "storyrt/audio/audio_clip.hpp"
#include "storyrt/audio/clip_id.hpp"
#include "storyrt/foundation/table.hpp"
#include "storyrt/stage/stage.hpp"

namespace storyrt {

Value AudioManager::save() const {
    const auto list = Table::make();
    for (const auto& [clipId, playing] : playing_) {
        // An entry can outlast its sound, so this check has to come before the handle is
        // dereferenced.
        if (!isPlaying(playing)) continue;
        const host::AudioSound& sound = *playing.soundhandle;
        list->append(SavedSound{.clipId = clipId,
                                .masterClipId = playing.masterClipId,
                                .emitterId = playing.emitterId,
                                .timePosition = native_.getSoundTimePosition(sound),
                                .pan = native_.getSoundPan(sound),
                                .volume = native_.getSoundVolume(sound),
                                .intervalScalar = playing.intervalScalar}
                         .record());
    }
    return list;
}

Result<AudioManager::Saved> AudioManager::read(const Value& list) {
    Saved sounds;
    if (!list.present()) return sounds;
    // A table with keyed fields is a record and is refused; an empty table passes and gives no
    // sounds.
    if (!list.table() || !list.table()->keyed().empty()) return Failure{"the saved sounds must be a list"};
    for (const Value& record : list.table()->items()) {
        auto sound = SavedSound::read(record);
        // One bad record fails the whole list, so the caller gets every sound or none.
        if (!sound) return sound.failure();
        sounds.push_back(std::move(*sound));
    }
    return sounds;
}

void AudioManager::createObjects(const Saved& sounds) {
    const auto ensure = [this](std::string_view name) {
        // An empty name stands for no master clip or no emitter, and an object that exists is kept
        // as it is.
        if (name.empty() || stage_.find(name)) return;
        if (const auto definition = stage_.definitions().findDef(name)) stage_.findOrCreate(name, definition);
    };
    for (const SavedSound& sound : sounds) {
        // For a clip of a table it is the table that must exist: "music:intro" ensures "music",
        // while a plain "theme" ensures "theme".
        ensure(ClipId::parse(sound.clipId).object);
        ensure(ClipId::parse(sound.masterClipId).object);
        ensure(sound.emitterId);
    }
}

std::string AudioManager::describeMissing(const SavedSound& sound) const {
    // A table that lacks the clip is for `playSound` to report.
    const auto id = ClipId::parse(sound.clipId);
    // With an entry, as in "music:intro", the object "music" has to be a live `AudioTable`;
    // without one the whole id has to name a live clip.
    const bool found = id.entry ? stage_.find(id.object).as<AudioTable>().alive() : findAudioClip(id.object).alive();
    if (!found) return fmt::format("audio clip: '{}'", sound.clipId);
    if (!sound.masterClipId.empty() && !findAudioClip(sound.masterClipId)) {
        return fmt::format("master clip: '{}'", sound.masterClipId);
    }
    if (!sound.emitterId.empty() && !stage_.find(sound.emitterId)) {
        return fmt::format("audio emitter: '{}'", sound.emitterId);
    }
    return {};
}

void AudioManager::restore(const Saved& sounds) {
    for (const SavedSound& sound : sounds) {
        if (const auto missing = describeMissing(sound); !missing.empty()) {
            stage_.log().warning("Failed to restore audio player state, unable to find " + missing);
            continue;
        }
        playSound(sound.clipId, {.volume = sound.volume,
                                 .pan = sound.pan,
                                 .emitterId = sound.emitterId,
                                 .masterClipId = sound.masterClipId,
                                 .intervalScalar = sound.intervalScalar,
                                 .seekTime = sound.timePosition});
    }
}

Result<> AudioManager::restore(const Value& list) {
    // The whole list is read before the first sound is played, so a failure leaves nothing half
    // restored.
    const auto sounds = read(list);
    if (!sounds) return sounds.failure();
    restore(*sounds);
    return {};
}

}  // namespace storyrt
