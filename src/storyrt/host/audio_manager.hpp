#pragma once

#include <string_view>

#include "storyrt/host/audio_types.hpp"
#include "storyrt/math/quaternion.hpp"

namespace storyrt::host {

/// The engine's mixer. Volumes and gains are linear factors, a pan runs from -1 to 1, and poses are in world space.
/// What it makes lasts until it is removed or destroyed, which kills every handle; an empty handle is a failure.
class AudioManager {
public:
    virtual ~AudioManager() = default;

    virtual Handle<AudioSound> addSound(const SoundRange& range) = 0;
    virtual void removeSound(AudioSound& sound) = 0;
    virtual void setSoundLoops(AudioSound& sound, bool loops) = 0;
    virtual void setSoundQuantization(AudioSound& sound, double offset, double interval) = 0;
    /// From the start of its range, also when it is playing.
    virtual void playSound(AudioSound& sound, const Playback& playback) = 0;
    virtual void stopSound(AudioSound& sound) = 0;

    /// Each moves to its goal over that many milliseconds; over 0, at once. A pitch is a ratio of frequencies.
    virtual void setSoundVolume(AudioSound& sound, double goal, double milliseconds) = 0;
    virtual void setSoundPan(AudioSound& sound, double goal, double milliseconds) = 0;
    virtual void setSoundPitch(AudioSound& sound, double goal, double milliseconds) = 0;
    /// A gain beside the ramped volume.
    virtual void setSoundVolumeScalar(AudioSound& sound, double scale) = 0;
    /// Takes what `getSoundTimePosition` gives.
    virtual void setSoundTimePosition(AudioSound& sound, double position) = 0;

    /// A sound that `pause` holds still counts as playing.
    virtual bool getSoundIsPlaying(const AudioSound& sound) const = 0;
    virtual double getSoundTimePosition(const AudioSound& sound) const = 0;
    virtual double getSoundVolume(const AudioSound& sound) const = 0;
    virtual double getSoundPan(const AudioSound& sound) const = 0;

    /// All sound at once. Pauses do not nest.
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void setMasterVolume(double volume) = 0;

    /// There is no type when content has named an unknown one.
    virtual Handle<AudioEmitter> addEmitter(std::optional<EmitterType> type, bool enabled) = 0;
    virtual void destroyEmitter(AudioEmitter& emitter) = 0;
    virtual void setEmitterPosition(AudioEmitter& emitter, const Vector3& position) = 0;
    virtual void setEmitterRotation(AudioEmitter& emitter, const Quaternion& rotation) = 0;
    /// The slot is -1 for the types of emitter that have a single effect.
    virtual void setEffectParameter(AudioEmitter& emitter, int slot, EffectParameter id, double value) = 0;
    /// The least occlusion of the emitter, which may be empty. This ramp alone is in seconds.
    virtual void setEmitterForcedOcclusion(const Handle<AudioEmitter>& emitter, double factor, double seconds) = 0;
    /// The text by which a connected editor addresses the emitter.
    virtual std::string getEmitterObject(const AudioEmitter& emitter) const = 0;

    virtual Handle<AudioOccluder> addOccluder(const OccluderProperties& properties) = 0;
    virtual void destroyOccluder(AudioOccluder& occluder) = 0;
    virtual void setOccluderPosition(AudioOccluder& occluder, const Vector3& position) = 0;
    virtual void setOccluderRotation(AudioOccluder& occluder, const Quaternion& rotation) = 0;
    virtual void setOccluderScale(AudioOccluder& occluder, const Vector3& scale) = 0;

    virtual void setListenerPosition(const Vector3& position) = 0;
    virtual void setListenerRotation(const Quaternion& rotation) = 0;
    /// The filter data for binaural rendering.
    virtual void setHRTFUri(std::string_view uri) = 0;
    /// The older way to choose it: the story definition's `audio.hrtf`, as it is written there.
    virtual void setHRTF(const Value& hrtf) = 0;
    virtual void setAmbisonicFormat(int format) = 0;

    virtual void setReverbEnabled(bool enabled) = 0;
    virtual double getReverbGain() const = 0;
    virtual void setReverbGain(double gain) = 0;
    virtual void setReverbProperties(const ReverbProperties& properties) = 0;
    virtual void setReverbRoomParams(const Vector3& offset, const Quaternion& rotation, const Vector3& scale) = 0;
};

}  // namespace storyrt::host
