#pragma once

#include <map>
#include <optional>
#include <vector>

#include "storyrt/audio/clip_settings.hpp"
#include "storyrt/audio/saved_sound.hpp"
#include "storyrt/foundation/definition.hpp"
#include "storyrt/host/audio_manager.hpp"

namespace storyrt {

class AudioClip;
class FSMState;
class Stage;

/// How a clip is played. An id that is empty stands for none.
struct PlayOptions {
    double volume = 1;
    double pan = 0;
    std::string_view emitterId;
    std::string_view masterClipId;  ///< The clip to whose pulse the start is quantized.
    double intervalScalar = 1;      ///< Multiplies that pulse.
    double seekTime = 0;            ///< A time position of the engine; it counts when above 0.
};

/// Plays the story's clips by id (see `ClipId`) on the engine's mixer, and keeps them in step with the story clock.
/// Durations are in seconds. No lookup creates an object, and what cannot be found is at most logged.
class AudioManager {
public:
    /// A saved list whose form has been checked.
    using Saved = std::vector<SavedSound>;

    explicit AudioManager(Stage& stage);

    Handle<AudioClip> findAudioClip(std::string_view clipId) const;
    /// The emitter of that object's component "ID__audioemittercomponent".
    Handle<host::AudioEmitter> findAudioEmitter(std::string_view emitterId) const;

    /// A new sound of the engine, for a clip. The caller removes it.
    Handle<host::AudioSound> addSound(const ClipSettings& clip);

    void playSound(std::string_view clipId, const PlayOptions& options = {});
    void stopSound(std::string_view clipId);
    void stopAllSounds();

    void setVolume(std::string_view clipId, double goal, double duration = 0);
    void setPan(std::string_view clipId, double goal, double duration = 0);
    void setPitch(std::string_view clipId, double ratio, double duration = 0);
    void setVolumeScalar(std::string_view clipId, double scale);
    void setSoundVolume(const Handle<host::AudioSound>& sound, double goal, double duration = 0);
    void setSoundPan(const Handle<host::AudioSound>& sound, double goal, double duration = 0);
    void setSoundPitch(const Handle<host::AudioSound>& sound, double ratio, double duration = 0);

    /// Without an id the engine is called with no emitter; the empty id is one that cannot be found.
    void setEmitterForcedOcclusion(std::optional<std::string_view> emitterId, double factor, double rampTime);
    void setMasterVolume(double volume);
    /// The last one set.
    std::optional<double> masterVolume() const { return masterVolume_; }

    /// Tells the story clock its error against a clip that was meant to start `actionTime` seconds into the state.
    /// It does nothing until both have started.
    void audioSync(std::string_view clipId, double offsetMS, const FSMState& state, double actionTime);

    /// Pauses or resumes to match the story clock.
    void onUpdate();
    void pause();
    void resume();
    bool isPaused() const { return isPaused_; }

    /// A list with a record for each playing clip, in the order of their ids.
    Value save() const;
    /// Checks a saved list and changes nothing. An absent list is an empty one.
    static Result<Saved> read(const Value& list);
    /// Finds or creates the clips, tables and emitters that the sounds name, as far as they have definitions.
    void createObjects(const Saved& sounds);
    /// Plays each sound from where it was. One whose objects do not exist is logged and skipped.
    void restore(const Saved& sounds);
    /// Reads and restores. A list of the wrong form changes nothing.
    Result<> restore(const Value& list);

    /// The story object "GlobalSurroundEmitter", on which ambisonic clips play.
    void createSurroundEmitter();
    void destroySurroundEmitter();

private:
    friend AudioClip;

    struct Playing {
        Handle<host::AudioSound> soundhandle;
        std::string masterClipId;
        std::string emitterId;
        double intervalScalar = 1;
    };

    void addClip(AudioClip& clip);
    /// After its sound has been released.
    void removeClip(const AudioClip& clip);

    Handle<host::AudioSound> findSound(std::string_view clipId) const;
    bool isPlaying(const Playing& playing) const;
    /// The sound's first object that does not exist, as words for the log; empty when all do.
    std::string describeMissing(const SavedSound& sound) const;

    Stage& stage_;
    host::AudioManager& native_;
    std::map<std::string, Handle<AudioClip>, std::less<>> clips_;  ///< By bare name: the later of two namesakes.
    std::map<std::string, Playing, std::less<>> playing_;          ///< By clip id. Some may have ended.
    bool isPaused_ = false;
    std::optional<double> lastPauseTime_;  ///< The raw clock stamp of the first pause since the last resume.
    std::optional<double> masterVolume_;
};

}  // namespace storyrt
