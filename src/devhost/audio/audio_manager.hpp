/*
 * Records what a story asks of its mixer and moves it on with time. Sounds, emitters and occluders
 * are made in the shared `Objects` and listed in rosters, while settings of the whole mixer go
 * into `state`. The story's calls come with interface references, which `own` turns back into this
 * host's types. `Engine::runFrame` calls `advance` once a frame, before the application's update,
 * so the story reads volumes and positions as they stand for that frame.
 */
#pragma once

#include "devhost/assets/assets.hpp"
#include "devhost/audio/audio_objects.hpp"
#include "storyrt/host/audio_manager.hpp"

namespace devhost {

/// Keeps the state of a mixer, and decodes and sounds nothing. Time positions are milliseconds from an asset's start.
class AudioManager final : public host::AudioManager {
public:
    // The switch is apart from the other values, so turning the reverb off keeps its gain,
    // properties and room for when it comes back on.
    struct Reverb {
        bool enabled = false;
        double gain = 1;
        host::ReverbProperties properties;
        SRT room;
    };

    struct State {
        bool paused = false;
        double masterVolume = 1;
        Vector3 listenerPosition;
        Quaternion listenerRotation;
        std::string hrtfUri;
        Value legacyHrtf;
        // Empty until the story sets a format, so that a format of 0 can be told from none.
        std::optional<int> ambisonicFormat;
        Reverb reverb;
    };

    // Both are held by reference and must outlive the manager. `Engine` declares them before it,
    // and so destroys them after it.
    AudioManager(Objects& objects, Assets& assets) : objects_(objects), assets_(assets) {}

    /// Sound follows neither the story's time scale nor its pauses, so these are seconds of the process clock.
    void advance(double seconds);

    const Roster<AudioSound>& sounds() const { return sounds_; }
    const Roster<AudioEmitter>& emitters() const { return emitters_; }
    const Roster<AudioOccluder>& occluders() const { return occluders_; }

    Handle<host::AudioSound> addSound(const host::SoundRange& range) override;
    // A second removal does nothing, because `release` returns early once the sound has expired.
    // Otherwise `Objects` would be told to retire it twice.
    void removeSound(host::AudioSound& sound) override { own(sound).release(objects_); }
    void setSoundLoops(host::AudioSound& sound, bool loops) override { own(sound).playhead.looping = loops; }
    void setSoundQuantization(host::AudioSound& sound, double offset, double interval) override;
    void playSound(host::AudioSound& sound, const host::Playback& playback) override;
    // Changes the state alone: the position stays readable where the sound stopped.
    void stopSound(host::AudioSound& sound) override { own(sound).playhead.state = PlayState::Stopped; }
    void setSoundVolume(host::AudioSound& sound, double goal, double milliseconds) override;
    void setSoundPan(host::AudioSound& sound, double goal, double milliseconds) override;
    void setSoundPitch(host::AudioSound& sound, double goal, double milliseconds) override;
    // Kept apart from the volume ramp, so `getSoundVolume` leaves it out: a volume of 0.5 with a
    // scale of 0.5 still reads 0.5.
    void setSoundVolumeScalar(host::AudioSound& sound, double scale) override { own(sound).volumeScalar = scale; }
    /// Held within the sound's range.
    void setSoundTimePosition(host::AudioSound& sound, double position) override;
    bool getSoundIsPlaying(const host::AudioSound& sound) const override { return own(sound).playhead.playing(); }
    double getSoundTimePosition(const host::AudioSound& sound) const override { return own(sound).playhead.position; }
    // The ramp's present value, not its goal: halfway through a fade from 1 to 0 it is 0.5.
    double getSoundVolume(const host::AudioSound& sound) const override { return own(sound).volume.value(); }
    double getSoundPan(const host::AudioSound& sound) const override { return own(sound).pan.value(); }

    // Only raises the mixer's flag. No playhead changes its state, so `getSoundIsPlaying` answers
    // as before.
    void pause() override { state.paused = true; }
    void resume() override { state.paused = false; }
    void setMasterVolume(double volume) override { state.masterVolume = volume; }

    /// Fails without a type.
    Handle<host::AudioEmitter> addEmitter(std::optional<host::EmitterType> type, bool enabled) override;
    void destroyEmitter(host::AudioEmitter& emitter) override { own(emitter).release(objects_); }
    void setEmitterPosition(host::AudioEmitter& emitter, const Vector3& position) override;
    void setEmitterRotation(host::AudioEmitter& emitter, const Quaternion& rotation) override;
    void setEffectParameter(host::AudioEmitter& emitter, int slot, host::EffectParameter id, double value) override;
    // The duration is in seconds, whereas `Ramp`, the type of the emitter's `forcedOcclusion`,
    // counts milliseconds: 0.5 here is 500 there.
    void setEmitterForcedOcclusion(const Handle<host::AudioEmitter>& emitter, double factor, double seconds) override;
    std::string getEmitterObject(const host::AudioEmitter& emitter) const override;

    Handle<host::AudioOccluder> addOccluder(const host::OccluderProperties& properties) override;
    void destroyOccluder(host::AudioOccluder& occluder) override { own(occluder).release(objects_); }
    void setOccluderPosition(host::AudioOccluder& occluder, const Vector3& position) override;
    void setOccluderRotation(host::AudioOccluder& occluder, const Quaternion& rotation) override;
    void setOccluderScale(host::AudioOccluder& occluder, const Vector3& scale) override;

    void setListenerPosition(const Vector3& position) override { state.listenerPosition = position; }
    void setListenerRotation(const Quaternion& rotation) override { state.listenerRotation = rotation; }
    void setHRTFUri(std::string_view uri) override { state.hrtfUri = uri; }
    void setHRTF(const Value& hrtf) override { state.legacyHrtf = hrtf; }
    void setAmbisonicFormat(int format) override { state.ambisonicFormat = format; }

    void setReverbEnabled(bool enabled) override { state.reverb.enabled = enabled; }
    double getReverbGain() const override { return state.reverb.gain; }
    void setReverbGain(double gain) override { state.reverb.gain = gain; }
    void setReverbProperties(const host::ReverbProperties& properties) override;
    void setReverbRoomParams(const Vector3& offset, const Quaternion& rotation, const Vector3& scale) override;

    State state;

private:
    // The casts are unchecked, so an object must be of this host's own class, as those from the
    // `add` methods are. With another implementation of the interface the behaviour would be
    // undefined.
    static AudioSound& own(host::AudioSound& sound) { return static_cast<AudioSound&>(sound); }
    static const AudioSound& own(const host::AudioSound& sound) { return static_cast<const AudioSound&>(sound); }
    static AudioEmitter& own(host::AudioEmitter& emitter) { return static_cast<AudioEmitter&>(emitter); }
    static AudioOccluder& own(host::AudioOccluder& occluder) { return static_cast<AudioOccluder&>(occluder); }

    Objects& objects_;
    Assets& assets_;
    Roster<AudioSound> sounds_;
    Roster<AudioEmitter> emitters_;
    Roster<AudioOccluder> occluders_;
    std::size_t emittersMade_ = 0;
};

}  // namespace devhost
