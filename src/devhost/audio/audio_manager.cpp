#include "devhost/audio/audio_manager.hpp"

#include <algorithm>

namespace devhost {

void AudioManager::advance(double seconds) {
    // Time that passes during a pause is dropped, not made up for later.
    if (state.paused) return;
    // Changes over time are counted in milliseconds, so a frame of 0.05 seconds advances them by
    // 50.
    const double milliseconds = seconds * 1000;
    sounds_.forEach([milliseconds](AudioSound& sound) { sound.advance(milliseconds); });
    emitters_.forEach([milliseconds](AudioEmitter& emitter) { emitter.forcedOcclusion.advance(milliseconds); });
}

Handle<host::AudioSound> AudioManager::addSound(const host::SoundRange& range) {
    // A sound that is missing or malformed still gets a length, the 10000 ms of a default
    // Recording.
    auto& sound = objects_.make<AudioSound>(range, assets_.soundMilliseconds(range.uri));
    sounds_.add(sound);
    return &sound;
}

void AudioManager::setSoundQuantization(host::AudioSound& sound, double offset, double interval) {
    own(sound).quantization = AudioSound::Quantization{offset, interval};
}

void AudioManager::playSound(host::AudioSound& sound, const host::Playback& playback) {
    own(sound).playback = playback;
    Playhead& playhead = own(sound).playhead;
    // Playing a sound that is already playing starts it over, with no loops counted and the
    // playhead back at its start.
    playhead.state = PlayState::Playing;
    playhead.loops = 0;
    playhead.seek(playhead.start);
}

void AudioManager::setSoundVolume(host::AudioSound& sound, double goal, double milliseconds) {
    own(sound).volume.start(goal, milliseconds);
}

void AudioManager::setSoundPan(host::AudioSound& sound, double goal, double milliseconds) {
    own(sound).pan.start(goal, milliseconds);
}

void AudioManager::setSoundPitch(host::AudioSound& sound, double goal, double milliseconds) {
    own(sound).pitch.start(goal, milliseconds);
}

void AudioManager::setSoundTimePosition(host::AudioSound& sound, double position) {
    Playhead& playhead = own(sound).playhead;
    // With a start of 2000 and a length of 5000, position 9000 becomes 7000 and position 0 becomes
    // 2000. std::clamp requires that the length is not negative.
    playhead.seek(std::clamp(position, playhead.start, playhead.start + playhead.length));
}

Handle<host::AudioEmitter> AudioManager::addEmitter(std::optional<host::EmitterType> type, bool /*enabled*/) {
    // Without a type there is no emitter and no number is used up; the caller gets an empty
    // handle.
    if (!type) return {};
    // The number goes up with each emitter made, so the text that getEmitterObject() builds from
    // it tells the emitters of one manager apart.
    auto& emitter = objects_.make<AudioEmitter>(*type, ++emittersMade_);
    emitters_.add(emitter);
    return &emitter;
}

void AudioManager::setEmitterPosition(host::AudioEmitter& emitter, const Vector3& position) {
    own(emitter).position = position;
}

void AudioManager::setEmitterRotation(host::AudioEmitter& emitter, const Quaternion& rotation) {
    own(emitter).rotation = rotation;
}

void AudioManager::setEffectParameter(host::AudioEmitter& emitter, int slot, host::EffectParameter id, double value) {
    // Appended and not replaced, so repeated settings of one parameter stay in the order of the
    // calls.
    own(emitter).parameters.push_back({slot, id, value});
}

void AudioManager::setEmitterForcedOcclusion(const Handle<host::AudioEmitter>& emitter, double factor, double seconds) {
    // Takes a handle where the other setters take a reference, and ignores an empty one such as
    // addEmitter() can return. The duration comes in seconds here, unlike those of the sound
    // setters.
    if (emitter) own(*emitter).forcedOcclusion.start(factor, seconds * 1000);
}

std::string AudioManager::getEmitterObject(const host::AudioEmitter& emitter) const {
    return "emitter " + std::to_string(static_cast<const AudioEmitter&>(emitter).number);
}

Handle<host::AudioOccluder> AudioManager::addOccluder(const host::OccluderProperties& properties) {
    auto& occluder = objects_.make<AudioOccluder>(properties);
    // Occluders hold nothing that changes over time here, so advance() does not visit them.
    occluders_.add(occluder);
    return &occluder;
}

void AudioManager::setOccluderPosition(host::AudioOccluder& occluder, const Vector3& position) {
    own(occluder).pose.position = position;
}

void AudioManager::setOccluderRotation(host::AudioOccluder& occluder, const Quaternion& rotation) {
    own(occluder).pose.rotation = rotation;
}

void AudioManager::setOccluderScale(host::AudioOccluder& occluder, const Vector3& scale) {
    own(occluder).pose.scale = scale;
}

void AudioManager::setReverbProperties(const host::ReverbProperties& properties) {
    state.reverb.properties = properties;
}

void AudioManager::setReverbRoomParams(const Vector3& offset, const Quaternion& rotation, const Vector3& scale) {
    // Replaces offset, rotation and scale together and leaves the reverb properties as they are.
    state.reverb.room = {offset, rotation, scale};
}

}  // namespace devhost
