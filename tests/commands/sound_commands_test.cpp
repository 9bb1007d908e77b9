/*
 * Triggers scripted sound and reverb commands by event and reads the clips, emitters and mixer
 * state they change. Immediate effects are checked right after the broadcast, gradual ones after a
 * number of frames. A frame of AudioStory lasts a tenth of a second, so the expected value of a
 * fade follows from the frames run and the fade time. The last sound test feeds the commands unfit
 * values and asks that the story carries on.
 */
#include <gmock/gmock.h>

#include "support/audio_story.hpp"

namespace storyrt::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(SoundCommands, PlayShapeAndStopAClip) {
    AudioStory test(R"(
        on("play", {"playSound", {"music", 0.5, -1, "radio", "sfx:hum", 4}}, {"playSound", {"chime"}}),
        on("shape", {"setVolume", {"music", 1, 2.5}}, {"setPan", {"music", 1, 1}}, {"setVolumeScalar", {"music", 3}},
                    {"setMasterVolume", {0.75}}),
        on("stop", {"stopSound", {"music"}}))");
    const auto& music = test.sound("music");
    const auto& chime = test.sound("chime");
    test.story.broadcast("play");
    // After the name come volume, pan, emitter, master sound and interval scalar. The clip chime
    // is played by name alone and so shows the defaults 1, 0 and 1.
    EXPECT_EQ(std::tuple(music.volume.value(), music.pan.value(), music.playback.intervalScalar),
              std::tuple(0.5, -1, 4));
    EXPECT_EQ(music.playback.emitter.get(), &test.emitter("radio"));
    EXPECT_EQ(music.playback.master.get(), &test.sound("sfx:hum"));
    EXPECT_EQ(std::tuple(chime.volume.value(), chime.pan.value(), chime.playback.intervalScalar), std::tuple(1, 0, 1));

    test.story.broadcast("shape");
    test.frames(5);
    // Five frames are 0.5 s. Volume moves from 0.5 to 1 in 2.5 s, so a fifth of the way gives 0.5
    // + 0.2 * 0.5 = 0.6. Pan moves from -1 to 1 in 1 s and is halfway, at 0.
    EXPECT_NEAR(music.volume.value(), 0.6, 1e-9);
    EXPECT_NEAR(music.pan.value(), 0, 1e-9);
    EXPECT_EQ(music.volumeScalar, 3);
    EXPECT_EQ(test.mixer.state.masterVolume, 0.75);
    EXPECT_EQ(test.audio.masterVolume(), 0.75);

    test.story.broadcast("stop");
    EXPECT_FALSE(music.playhead.playing());
    EXPECT_TRUE(chime.playhead.playing());
}

TEST(SoundCommands, GiveAPitchInSemitonesOrAsARatio) {
    AudioStory test(R"(on("up", {"setPitch", {"music", "semitones", 12, 2}}),
                       on("down", {"setPitch", {"music", "semitones", -12}}),
                       on("ratio", {"setPitch", {"music", "ratio", 0.25}}),
                       on("other", {"setPitch", {"music", "cents", 3}}),
                       on("absent", {"setPitch", {"music", "ratio"}}))");
    // The cases run in order on one clip. Twelve semitones are an octave, hence the ratios 2 and
    // 0.5. An unknown unit keeps the earlier goal, so "other" expects the 0.25 that "ratio" left
    // behind, while a missing value gives 1. No frame runs, so the remaining time is still the
    // full fade of 2 s, or 0 where none was given.
    const std::tuple<const char*, double, double> cases[] = {
        {"up", 2, 2000}, {"down", 0.5, 0}, {"ratio", 0.25, 0}, {"other", 0.25, 0}, {"absent", 1, 0}};
    for (const auto& [event, ratio, milliseconds] : cases) {
        test.story.broadcast(event);
        EXPECT_EQ(test.sound("music").pitch.goal(), ratio) << event;
        EXPECT_EQ(test.sound("music").pitch.remainingMilliseconds(), milliseconds) << event;
    }
}

TEST(SoundCommands, ForceOcclusionOverSeconds) {
    AudioStory test(R"(on("go", {"setForcedOcclusion", {"radio", 0.8, 0.4}}, {"setForcedOcclusion", {"", 1}},
                                {"setForcedOcclusion"}))");
    test.story.broadcast("go");
    test.frames();
    // One frame covers 0.1 s of the 0.4 s, a quarter of the way from 0 to 0.8.
    EXPECT_NEAR(test.emitter("radio").forcedOcclusion.value(), 0.2, 1e-9);
    EXPECT_THAT(test.log.warnings, ElementsAre("Did not find audio emitter ''."));
}

TEST(SoundCommands, SyncCountsFromTheActionsTime) {
    AudioStory test(R"(at(0.25, {"playSound", {"music"}}, {"syncToSound", {"music", 20}}))");
    test.engine.time().setErrorCorrectParams(false, 0);
    test.frames(5);
    // The action is due 250 ms after the state starts but has to wait for a frame, so the sound
    // starts a little late. Had it started at 300 ms, late would be 50 and the expected error -50
    // - 20 = -70. The offset thus counts from the time the action was due.
    const double late = *test.audio.findAudioClip("music")->startTime -
                        test.story.machines().findFSM("Main")->currstate()->notes.startTime - 250;
    EXPECT_NEAR(test.engine.time().errorTime(), -late - 20, 1e-6);
}

TEST(ReverbCommands, ReachTheEngine) {
    AudioStory test(R"(
        on("set", {"setReverbEnabled", {"TurnOn"}}, {"setReverbGain", {0.5, -1}},
                  {"setReverbProperties", {"hall", 2, 3, 4, "Transparent", "Uniform", "WoodPanel", "woodpanel",
                                           "WoodCeiling", "Grass"}},
                  {"setReverbRoomParams", {1, 2, 3, 0.1, 0.2, 0.3, 4, 5}}),
        on("off", {"setReverbEnabled", {""}}))");
    const auto& reverb = test.mixer.state.reverb;
    test.story.broadcast("set");
    EXPECT_TRUE(reverb.enabled);
    // No frame has run, so a negative fade time sets the gain at once.
    EXPECT_EQ(reverb.gain, 0.5);
    const auto& room = reverb.properties;
    EXPECT_EQ(std::tie(room.roomName, room.brightness, room.timeAdjust, room.reflectionScalar),
              std::tuple("hall", 2, 3, 4));
    // Surface names are case-sensitive: WoodPanel maps to 22, while woodpanel leaves its side
    // without a value. The parentheses around the vector keep its commas from splitting the
    // macro's arguments.
    EXPECT_THAT(
        (std::vector<std::optional<int>>{room.left, room.right, room.front, room.back, room.ceiling, room.floor}),
        ElementsAre(0, 23, 22, std::nullopt, 21, 10));
    // Eight numbers are given for nine fields, so the last scale component becomes 0.
    EXPECT_EQ(reverb.room, (SRT{{1, 2, 3}, Quaternion::fromEuler(0.1, 0.2, 0.3), {4, 5, 0}}));

    test.story.broadcast("off");
    EXPECT_FALSE(reverb.enabled);
}

TEST(ReverbCommands, AGainMovesInStoryTimeAndEndsAtItsGoal) {
    AudioStory test(R"(on("fade", {"setReverbGain", {0, 2, "linear"}}), on("brief", {"setReverbGain", {5, 0.15}}))");
    double& gain = test.mixer.state.reverb.gain;
    test.story.broadcast("fade");
    test.frames(5);
    EXPECT_NEAR(gain, 0.75, 1e-9);
    test.story.beginBuffering();
    // Frames go by while the story buffers, but the fade must stay at 0.75, the value it reached
    // after 0.5 s of its 2 s.
    test.frames(5);
    test.story.endBuffering();
    EXPECT_NEAR(gain, 0.75, 1e-9);

    // The later task has the last word while it runs, and then the earlier one takes over again.
    test.story.broadcast("brief");
    test.frames(2);
    EXPECT_EQ(gain, 5);
    test.frames(3);
    // The first fade kept counting while the brief one ran: 5 + 2 + 3 frames are 1 s of 2 s, so it
    // writes 0.5.
    EXPECT_NEAR(gain, 0.5, 1e-9);
    test.frames(11);
    EXPECT_EQ(gain, 0);

    test.story.broadcast("fade");
    // The gain already stands at the goal 0 when this fade is asked for, so the fade writes
    // nothing and the 3 set here stays.
    gain = 3;
    test.frames(2);
    EXPECT_EQ(gain, 3);
}

TEST(SoundCommands, SurviveAnyArguments) {
    // The second script extends def.Main. Thirteen commands and eight odd values make 104 actions
    // with five calls each. The calls that name music or radio give a real target, so the odd
    // values are tried beyond the name as well.
    AudioStory test("", R"(
        local keys = {"syncToSound", "playSound", "stopSound", "setVolume", "setPitch", "setVolumeScalar",
                      "setMasterVolume", "setPan", "setForcedOcclusion", "setReverbEnabled", "setReverbGain",
                      "setReverbProperties", "setReverbRoomParams"}
        local actions = def.Main.states.start.actions
        for _, odd in ipairs({0 / 0, 1 / 0, -1 / 0, 1e308, -1, "text", true, {}}) do
            for _, key in ipairs(keys) do
                table.insert(actions, on("go", {key}, {key, {odd, odd, odd, odd}}, {key, {"music", odd, odd, odd}},
                                         {key, {"music", "ratio", odd, odd}}, {key, {"radio", odd, odd}}))
            end
        end)");
    test.story.broadcast("go");
    test.frames(3);
    EXPECT_FALSE(test.runtime.failed());
    EXPECT_THAT(test.log.errors, IsEmpty());
    // An infinity or NaN in either part carries into the sum, so one check covers both.
    EXPECT_TRUE(std::isfinite(test.sound("music").playhead.position + test.sound("music").volume.value()));
}

}  // namespace
}  // namespace storyrt::test
