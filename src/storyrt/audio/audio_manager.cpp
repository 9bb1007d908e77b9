/*
 * Finds clips and emitters by their ids and drives the engine's sounds for them. Playing a clip
 * records it in playing_ and stamps its start with the raw clock. onUpdate follows the story
 * clock, pausing and resuming the engine's audio and adding the length of each pause to the clips.
 * audioSync sets those stamps and pauses against a state's own start, and gives the clock the
 * difference to correct. Times on the raw clock are in milliseconds, while action times and fade
 * durations come in seconds.
 */
#include "storyrt/audio/audio_manager.hpp"

#include <utility>

#include <fmt/core.h>

#include "storyrt/audio/audio_clip.hpp"
#include "storyrt/audio/clip_id.hpp"
#include "storyrt/audio/emitter_component.hpp"
#include "storyrt/foundation/table.hpp"
#include "storyrt/fsm/fsm_state.hpp"
#include "storyrt/host/time.hpp"
#include "storyrt/stage/stage.hpp"

namespace storyrt {
namespace {

constexpr std::string_view surroundEmitter = "GlobalSurroundEmitter";
/// Milliseconds of each pause that are not counted against the clips.
constexpr double resumeAllowance = 70;

// Emitters are found by this name alone: for the object "door" the component must be called
// "door__audioemittercomponent". A component under another name is not found by findAudioEmitter.
std::string emitterComponentName(std::string_view emitterId) {
    return fmt::format("{}__audioemittercomponent", emitterId);
}

Value surroundEmitterDefinition() {
    // The component's name is built by the same function that findAudioEmitter uses, so the
    // emitter can be played on by its id like one from a package.
    const auto component = Table::record({{"type", "AudioEmitterComponent"},
                                          {"name", emitterComponentName(surroundEmitter)},
                                          {"spatialType", "Surround"},
                                          {"distanceAttenuation", Table::list({"None", 0, 0, 0, 1})},
                                          {"angularAttenuation", Table::list({"None", 0, 0, 0, 1})},
                                          {"positionalPanning", false},
                                          {"hasAnimation", false},
                                          {"occlusion", false},
                                          {"debug", false}});
    return Table::record({{"type", "Transform"}, {"name", surroundEmitter}, {"components", Table::list({component})}});
}

}  // namespace

AudioManager::AudioManager(Stage& stage) : stage_(stage), native_(stage.host().audioManager()) {}

Handle<AudioClip> AudioManager::findAudioClip(std::string_view clipId) const {
    if (clipId.empty()) return {};
    const auto id = ClipId::parse(clipId);
    const auto object = stage_.find(id.object);
    // An id without an entry must name a clip itself; one with an entry names a table and a clip
    // inside it.
    if (!id.entry) return object.as<AudioClip>();
    const auto table = object.as<AudioTable>();
    return table ? table->find(*id.entry) : nullptr;
}

Handle<host::AudioSound> AudioManager::findSound(std::string_view clipId) const {
    const auto clip = findAudioClip(clipId);
    // Empty both for an unknown clip and for a clip whose sound the engine could not make.
    return clip ? clip->soundhandle() : nullptr;
}

Handle<host::AudioEmitter> AudioManager::findAudioEmitter(std::string_view emitterId) const {
    const auto object = emitterId.empty() ? nullptr : stage_.find(emitterId);
    if (!object) return {};
    const auto component = object->components().find(emitterComponentName(emitterId)).as<AudioEmitterComponent>();
    return component ? component->emitter() : nullptr;
}

Handle<host::AudioSound> AudioManager::addSound(const ClipSettings& clip) {
    auto sound = native_.addSound(clip.range);
    // The clip is still made then, with an empty handle, and the methods here pass over it.
    if (!sound) return {};
    native_.setSoundLoops(*sound, clip.looping);
    if (clip.quantization) native_.setSoundQuantization(*sound, clip.quantization->offset, clip.quantization->interval);
    return sound;
}

void AudioManager::addClip(AudioClip& clip) {
    clips_.insert_or_assign(clip.name(), &clip);
}

void AudioManager::removeClip(const AudioClip& clip) {
    clips_.erase(clip.name());
    // Not by name: a table's clip plays under a longer id, and its bare name may be the id of another clip.
    std::erase_if(playing_, [](const auto& entry) { return !entry.second.soundhandle; });
}

void AudioManager::playSound(std::string_view clipId, const PlayOptions& options) {
    const Log& log = stage_.log();
    const auto clip = findAudioClip(clipId);
    if (!clip) return log.warning(fmt::format("Failed to play sound: could not find audio clip: '{}'", clipId));
    // Only a missing emitter id is refused here. An id that is given but not found is dealt with
    // below.
    if (clip->needsEmitter() && options.emitterId.empty()) {
        return log.warning(
            fmt::format("Failed to play sound: no emitter associated with multichannel clip: '{}'", clipId));
    }
    const auto emitter = findAudioEmitter(options.emitterId);
    // Only a warning: the call goes on with an empty emitter.
    if (!emitter && !options.emitterId.empty()) {
        log.warning(fmt::format("Did not find audio emitter '{}' for sound '{}'.", options.emitterId, clipId));
    }

    const auto& sound = clip->soundhandle();
    if (!sound) return;
    // Volume and pan are set before the start, so that the sound does not begin with the values of
    // its last use.
    setSoundVolume(sound, options.volume);
    setSoundPan(sound, options.pan);
    native_.playSound(*sound, {emitter, findSound(options.masterClipId), options.intervalScalar});
    if (options.seekTime > 0) native_.setSoundTimePosition(*sound, options.seekTime);

    // Kept under the id as the caller gave it, which for a clip in a table is longer than the
    // clip's name. Playing the same id again replaces the entry.
    playing_.insert_or_assign(std::string(clipId), Playing{sound, std::string(options.masterClipId),
                                                           std::string(options.emitterId), options.intervalScalar});
    // audioSync measures from this stamp, and does nothing for a clip that has none.
    clip->startTime = stage_.host().time().raw();
}

void AudioManager::stopSound(std::string_view clipId) {
    const auto sound = findSound(clipId);
    if (!sound) return;
    // The sound is stopped whether or not playing_ has an entry for it.
    native_.stopSound(*sound);
    if (const auto entry = playing_.find(clipId); entry != playing_.end()) playing_.erase(entry);
}

void AudioManager::stopAllSounds() {
    for (const auto& [clipId, playing] : playing_) {
        // Entries outlive their sounds, as a sound that runs to its end is not taken out here, so
        // each one is asked first.
        if (!isPlaying(playing)) continue;
        setSoundVolume(playing.soundhandle, 0);
        native_.stopSound(*playing.soundhandle);
    }
}

bool AudioManager::isPlaying(const Playing& playing) const {
    // The handle is tested first, since the sound may have been removed since it was started.
    return playing.soundhandle && native_.getSoundIsPlaying(*playing.soundhandle);
}

void AudioManager::setVolume(std::string_view clipId, double goal, double duration) {
    // An unknown id gives an empty handle, which setSoundVolume ignores, so nothing happens and
    // nothing is logged. Pan and pitch work the same way.
    setSoundVolume(findSound(clipId), goal, duration);
}

void AudioManager::setPan(std::string_view clipId, double goal, double duration) {
    setSoundPan(findSound(clipId), goal, duration);
}

void AudioManager::setPitch(std::string_view clipId, double ratio, double duration) {
    setSoundPitch(findSound(clipId), ratio, duration);
}

void AudioManager::setVolumeScalar(std::string_view clipId, double scale) {
    if (const auto sound = findSound(clipId)) native_.setSoundVolumeScalar(*sound, scale);
}

void AudioManager::setSoundVolume(const Handle<host::AudioSound>& sound, double goal, double duration) {
    // The engine takes milliseconds: a fade of 1.5 seconds is passed as 1500.
    if (sound) native_.setSoundVolume(*sound, goal, duration * 1000);
}

void AudioManager::setSoundPan(const Handle<host::AudioSound>& sound, double goal, double duration) {
    if (sound) native_.setSoundPan(*sound, goal, duration * 1000);
}

void AudioManager::setSoundPitch(const Handle<host::AudioSound>& sound, double ratio, double duration) {
    if (sound) native_.setSoundPitch(*sound, ratio, duration * 1000);
}

void AudioManager::setEmitterForcedOcclusion(std::optional<std::string_view> emitterId, double factor,
                                             double rampTime) {
    const auto emitter = findAudioEmitter(emitterId.value_or(""));
    // No id at all is a valid request and passes an empty emitter to the engine. An id that finds
    // nothing, the empty text included, is a mistake and changes nothing.
    if (emitterId && !emitter) return stage_.log().warning(fmt::format("Did not find audio emitter '{}'.", *emitterId));
    native_.setEmitterForcedOcclusion(emitter, factor, rampTime);
}

void AudioManager::setMasterVolume(double volume) {
    native_.setMasterVolume(volume);
    masterVolume_ = volume;
}

void AudioManager::audioSync(std::string_view clipId, double offsetMS, const FSMState& state, double actionTime) {
    const Log& log = stage_.log();
    const auto clip = findAudioClip(clipId);
    if (!clip) return log.warning(fmt::format("Failed to sync to sound: could not find audio clip: '{}'", clipId));
    // Without both start times there is nothing to compare.
    if (!clip->startTime || !state.notes.started) return;

    host::Time& time = stage_.host().time();
    const double now = time.raw();
    // How long ago the action was due. With now at 10000, a state started at 7000 and an action
    // time of 2 seconds, this is 1000.
    const double actionDelay = now - state.notes.startTime - 1000 * actionTime;
    const double clipTime = now - *clip->startTime;
    // The clip should have played for offsetMS plus the action's delay. A clip started at 8500 has
    // a clipTime of 1500; with an offset of 300 and no pauses the error is 1500 - 1000 - 300 =
    // 200. A positive error means that the sound is ahead of the story, a negative one that it is
    // behind.
    const double error = clipTime - actionDelay - offsetMS - clip->pauseTime;
    log.message(fmt::format("audioSync: clipoffset {} actiondelay {} cliptime {} errortime {} clip.pauseTime {}",
                            toText(offsetMS), toText(actionDelay), toText(clipTime), toText(error),
                            toText(clip->pauseTime)));
    time.setErrorTime(error);
}

void AudioManager::onUpdate() {
    const bool clockPaused = stage_.host().time().isPaused();
    // Acts only when the clock's state differs from isPaused_, so the engine is not paused or
    // resumed again on each update.
    if (clockPaused && !isPaused_) pause();
    if (!clockPaused && isPaused_) resume();
}

void AudioManager::pause() {
    native_.pause();
    isPaused_ = true;
    // The first stamp is kept when pause is called again before a resume, so the whole pause is
    // measured.
    if (!lastPauseTime_) lastPauseTime_ = stage_.host().time().raw();
}

void AudioManager::resume() {
    native_.resume();
    isPaused_ = false;
    // Taken and cleared in one step, so that the next pause sets a new stamp.
    const auto pausedAt = std::exchange(lastPauseTime_, std::nullopt);
    if (!pausedAt) return;
    const double delay = stage_.host().time().raw() - *pausedAt;
    // A pause of 1000 ms adds 930 to each clip's pauseTime, which audioSync subtracts because
    // clipTime runs on through the pause.
    for (const auto& [name, clip] : clips_) clip->pauseTime += delay - resumeAllowance;
}

void AudioManager::createSurroundEmitter() {
    const std::string name(surroundEmitter);
    // The name serves as both the object's id on the stage and the name in its definition, and
    // destroySurroundEmitter removes the object by that id.
    stage_.create(name, {surroundEmitterDefinition(), name, stage_.log()});
}

void AudioManager::destroySurroundEmitter() {
    stage_.destroy(surroundEmitter);
}

}  // namespace storyrt
