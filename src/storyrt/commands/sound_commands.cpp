/*
 * Registers the commands for playing, stopping and synchronizing sounds, and for setting their
 * volume, pan, pitch and occlusion. Each handler reads its arguments by position and forwards them
 * to the story's audio manager, so parameter order and indices must change together. Pitch alone
 * needs a conversion, as it can be given in semitones or as a ratio. The handlers hold the audio
 * manager by reference, and it must outlive them.
 */
#include <cmath>

#include "storyrt/commands/families.hpp"

namespace storyrt {
namespace {

using namespace parameters;

// Shared by the commands that act on a sound by its id, which read it at position 0.
Parameter soundId() {
    return clip("Sound", "Sound id.");
}

void addPlaybackCommands(Commands& commands, AudioManager& audio) {
    // Volume and pulse multiplier fall back to 1 when absent, so a bare sound id plays at
    // unchanged volume and interval.
    commands.add("playSound", {.label = "Play Sound", .category = Category::Sound, .immediate = true},
                 {clip("Sound", "Sound to play."), number("Volume", 1, "Volume to play sound."),
                  number("Pan", 0, "Pan Balance."), emitter("Emitter", "Emitter to play sound from, or none."),
                  quantizationMaster("QuantizationMaster", "Quantization master clip to synchronize to, or none."),
                  number("PulseMultiplier", 1, "Quantization pulse multiplier.")},
                 [&audio](const Call& call) {
                     audio.playSound(call.text(0), {.volume = call.number(1, 1),
                                                    .pan = call.number(2),
                                                    .emitterId = call.text(3),
                                                    .masterClipId = call.text(4),
                                                    .intervalScalar = call.number(5, 1)});
                 });

    commands.add("stopSound", {.label = "Stop Sound", .category = Category::Sound, .immediate = true}, {soundId()},
                 [&audio](const Call& call) { audio.stopSound(call.text(0)); });

    // Hands over the calling state and the action's time along with the offset, since the sync
    // relates the clip to that state.
    commands.add(
        "syncToSound", experimental("Audio Sync", Category::Sound),
        {clip("Sound", "Sound to synchronize upon."), number("SoundOffsetMSec", 0, "Sound clip time offset.")},
        [&audio](const Call& call) { audio.audioSync(call.text(0), call.number(1), call.state(), call.actionTime()); });
}

// The audio manager takes a frequency ratio, so semitones are converted as 2^(n/12): 12 gives 2,
// -12 gives 0.5. Units other than these two change nothing.
void setPitch(const Call& call, AudioManager& audio) {
    const auto units = call.text(1);
    if (units == "semitones") audio.setPitch(call.text(0), std::exp2(call.number(2) / 12), call.number(3));
    // A missing ratio falls back to 1, the unshifted pitch, which is what 0 means in semitones.
    if (units == "ratio") audio.setPitch(call.text(0), call.number(2, 1), call.number(3));
}

// These commands share one layout, with the duration last; setPitch has its units in between,
// which moves goal and duration to positions 2 and 3.
void addRampCommands(Commands& commands, AudioManager& audio) {
    commands.add("setVolume", {.label = "Set Volume", .category = Category::Sound, .immediate = true},
                 {soundId(), number("Goal", 0).range(0, 1), frames("Duration", 0)},
                 [&audio](const Call& call) { audio.setVolume(call.text(0), call.number(1), call.number(2)); });

    commands.add("setPan", {.label = "Set Pan", .category = Category::Sound, .immediate = true},
                 {soundId(), number("Balance", 0, "Balance").range(-1, 1), frames("Duration", 0)},
                 [&audio](const Call& call) { audio.setPan(call.text(0), call.number(1), call.number(2)); });

    // One range serves both units. In semitones it spans three octaves each way, which is ratios
    // from 0.125 to 8.
    commands.add("setPitch", {.label = "Set Pitch", .category = Category::Sound, .immediate = true},
                 {soundId(), choice("Units", "semitones|ratio", "semitones", "Pitch shift units type."),
                  number("Goal", 0).range(-36, 36), frames("Duration", 0)},
                 [&audio](const Call& call) { setPitch(call, audio); });
}

void addLevelCommands(Commands& commands, AudioManager& audio) {
    constexpr std::string_view scalarHelp =
        "An overall linear gain value which scales the clip volume independently of automation.";
    // Unlike setVolume, whose goal stops at 1, the scalar may amplify up to 4. It takes no
    // duration.
    commands.add("setVolumeScalar", experimental("Set Volume Scalar", Category::Sound),
                 {soundId(), number("Volume Scalar", 1, scalarHelp).range(0, 4)},
                 [&audio](const Call& call) { audio.setVolumeScalar(call.text(0), call.number(1, 1)); });

    commands.add("setMasterVolume", {.label = "Set Master Volume", .category = Category::Sound, .immediate = true},
                 {number("Volume", 1).range(0, 2)},
                 [&audio](const Call& call) { audio.setMasterVolume(call.number(0, 1)); });

    // Serves as parameter default and as handler fallback, so the two cannot drift apart. Being a
    // constant, it needs no capture in the lambda.
    constexpr double defaultRamp = 0.01;
    commands.add(
        "setForcedOcclusion", {.label = "Set Forced Occlusion", .category = Category::Sound, .immediate = true},
        {emitter("Emitter", "Emitter to be occluded."), number("Forced Factor", 0, "The minimum forced occlusion."),
         number("Ramp Duration", defaultRamp, "Ramp time in seconds.")},
        [&audio](const Call& call) {
            // findText keeps a missing emitter distinct from an empty name and passes that
            // difference on to the audio manager.
            audio.setEmitterForcedOcclusion(call.findText(0), call.number(1), call.number(2, defaultRamp));
        });
}

}  // namespace

void addSoundCommands(Commands& commands, Story& story) {
    addPlaybackCommands(commands, story.audio());
    addRampCommands(commands, story.audio());
    addLevelCommands(commands, story.audio());
}

}  // namespace storyrt
