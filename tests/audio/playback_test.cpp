/*
 * Runs small scripted stories and checks what their sounds do, reading the clips' state, the mixer
 * and the log. A case starts sounds by id and then runs frames, since playheads and volume ramps
 * move on with frames; a plain frame lasts 0.1 seconds, while runFrame takes its own length. Saved
 * sounds are a list of records that a second story can take over, creating the objects first and
 * restoring their state afterwards. Log texts are compared word for word, so rewording a message
 * breaks cases here.
 */
#include <gmock/gmock.h>

#include "storyrt/audio/clip_id.hpp"
#include "storyrt/foundation/table.hpp"
#include "support/audio_story.hpp"

namespace storyrt::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr double tolerance = 1e-6;

TEST(ClipId, IsSplitAtTheLastColonWithTextOnBothSides) {
    // A colon with nothing before or after it does not split. In "a:b:" the last colon has no text
    // behind it, so the one before it is used and the entry is "b:"; without a usable colon the
    // whole id is the object.
    const struct {
        std::string_view id, object;
        std::optional<std::string_view> entry;
    } cases[] = {{"a", "a", {}},   {"a:b", "a", "b"},   {"a:b:c", "a:b", "c"}, {":a", ":a", {}},
                 {"a:", "a:", {}}, {"a:b:", "a", "b:"}, {":", ":", {}},        {"", "", {}}};
    for (const auto& expected : cases) {
        EXPECT_EQ(ClipId::parse(expected.id).object, expected.object) << expected.id;
        EXPECT_EQ(ClipId::parse(expected.id).entry, expected.entry) << expected.id;
    }
}

TEST(Playback, ReadsAClipByKeyOrElseByPosition) {
    // A key wins over a position: uri beats "x" and stopMS = 700 beats 300. A false startMS counts
    // as not given, so the start falls back to the 200 in second place.
    AudioStory test("", R"(def.audioclips.chime = {"x", 200, 300, type = "AudioClip", uri = "test:short.wav",
                                                   startMS = false, stopMS = 700})");
    const auto& hum = test.sound("sfx:hum");
    EXPECT_EQ(std::tuple(hum.range.startMS, hum.range.stopMS), std::tuple(100, 400));
    EXPECT_TRUE(hum.playhead.looping && hum.range.precache);
    EXPECT_EQ(std::tuple(hum.quantization.value().offset, hum.quantization.value().interval), std::tuple(5, 50));

    const auto& chime = test.sound("chime").range;
    EXPECT_EQ(std::tuple(chime.uri, chime.startMS, chime.stopMS), std::tuple("test:short.wav", 200, 700));

    const auto& music = test.sound("music");
    EXPECT_EQ(music.range.stopMS, -1);
    EXPECT_FALSE(music.playhead.looping || music.range.precache || music.quantization);
}

TEST(Playback, AClipThatIsNoRecordWarnsOnceAndPlaysNothingInParticular) {
    AudioStory test("", R"(def.audio.sfx.clips.plain = "test:short.wav")");
    EXPECT_EQ(test.log.count("def.audio.sfx.clips.plain: expected a table, found a string"), 1);
    EXPECT_EQ(test.log.count("sfx.clips.plain"), 1);
    EXPECT_EQ(test.sound("sfx:plain").range.uri, "");
}

TEST(Playback, SoundsRunByPitchAndThenLoopOrEnd) {
    AudioStory test;
    for (const auto* id : {"music", "chime", "sfx:hum"}) test.audio.playSound(id);
    test.audio.setPitch("music", 2);
    // Sound ignores the time scale: 11 frames of 0.1 seconds are 1100 ms at pitch 1 and 2200 ms at
    // pitch 2.
    test.engine.time().setTimeScale(0.5);
    test.frames(11);
    EXPECT_NEAR(test.sound("music").playhead.position, 2200, tolerance);
    // The clip loops from 100 to 400, so its length is 300; 1100 % 300 = 200 puts the playhead at
    // 300.
    EXPECT_NEAR(test.sound("sfx:hum").playhead.position, 100 + 1100 % 300, tolerance);
    EXPECT_TRUE(test.sound("sfx:hum").playhead.playing());
    EXPECT_FALSE(test.sound("chime").playhead.playing());

    test.audio.playSound("music", {.seekTime = -5});
    EXPECT_EQ(test.sound("music").playhead.position, 0);
}

TEST(Playback, WhatCannotBeFoundIsLoggedAndNothingPlays) {
    AudioStory test;
    for (const std::string id : {"", "nothing", "sfx", "radio", "sfx:nothing", "music:click", "radio:click", "click"}) {
        // Emptied for each id, because exactly one line is expected below: playSound reports the
        // missing clip, while the stop and volume calls pass over it silently.
        test.log.lines.clear();
        test.log.warnings.clear();
        test.audio.playSound(id);
        test.audio.stopSound(id);
        test.audio.setVolume(id, 0.5, 1);
        test.audio.setVolumeScalar(id, 2);
        EXPECT_THAT(test.log.lines, ElementsAre("Failed to play sound: could not find audio clip: '" + id + "'"));
        EXPECT_EQ(test.log.warnings, test.log.lines);
    }
    test.audio.playSound("field");
    EXPECT_EQ(test.log.warnings.back(), "Failed to play sound: no emitter associated with multichannel clip: 'field'");
    EXPECT_TRUE(test.audio.save().table()->empty());

    // Giving an emitter id is enough to get past the refusal above, even if no such emitter
    // exists. The failed search only warns, and the sound plays with neither emitter nor master.
    test.audio.playSound("field", {.emitterId = "music", .masterClipId = "nothing"});
    EXPECT_THAT(test.log.warnings, Contains("Did not find audio emitter 'music' for sound 'field'."));
    EXPECT_TRUE(test.sound("field").playhead.playing());
    EXPECT_FALSE(test.sound("field").playback.emitter || test.sound("field").playback.master);
}

TEST(Playback, FollowsBufferingAndHalt) {
    AudioStory test(R"(on("halt", {"halt"}))");
    test.audio.playSound("music");
    // A fade to 0 over one second. Five frames would bring the volume to 0.5 and the playhead to
    // 500 if buffering did not hold both.
    test.audio.setVolume("music", 0, 1);
    test.story.beginBuffering();
    EXPECT_TRUE(test.mixer.state.paused);
    test.frames(5);
    test.story.endBuffering();
    EXPECT_FALSE(test.mixer.state.paused);
    EXPECT_EQ(test.sound("music").playhead.position, 0);
    EXPECT_EQ(test.sound("music").volume.value(), 1);

    test.story.broadcast("halt");
    EXPECT_TRUE(test.mixer.state.paused);
    test.engine.time().resume();
    test.frames();
    EXPECT_FALSE(test.mixer.state.paused);
}

TEST(Playback, EachResumeAddsItsPauseLessSeventyMillisecondsToEveryClip) {
    AudioStory test;
    test.engine.time().pause();
    test.audio.pause();
    test.engine.runFrame(0.02);
    // A second pause does not restart the count, and a second resume adds nothing: 20 + 30 - 70 =
    // -20 ms. Counting from the later pause would give -40.
    test.audio.pause();
    test.engine.runFrame(0.03);
    test.audio.resume();
    test.audio.resume();
    for (const auto* id : {"music", "sfx:click"}) EXPECT_NEAR(test.audio.findAudioClip(id)->pauseTime, -20, tolerance);
}

TEST(Playback, SyncGivesTheClockItsErrorOnceStateAndClipHaveStarted) {
    AudioStory test("", R"(machine("Other", {start = {}}))");
    const FSMState& state = *test.story.machines().findFSM("Main")->currstate();
    auto& time = test.engine.time();
    test.audio.audioSync("music", 0, state, 2);
    // One frame long enough to put the state at 2.1 seconds; raw() and startTime are in
    // milliseconds, runFrame takes seconds.
    test.engine.runFrame(2.1 - (time.raw() - state.notes.startTime) / 1000);
    test.audio.playSound("music");
    test.audio.audioSync("music", 0, *test.story.machines().findFSM("Other")->currstate(), 2);
    EXPECT_EQ(test.log.count("audioSync"), 0);
    EXPECT_EQ(time.errorTime(), 0);

    // Three more frames bring the state to 2400 ms and the clip to 300. The action was due at
    // 2000, so its delay is 400 and the error 300 - 400 = -100.
    test.frames(3);
    test.audio.audioSync("music", 0, state, 2);
    EXPECT_EQ(test.log.lines.back(),
              "audioSync: clipoffset 0 actiondelay 400 cliptime 300 errortime -100 clip.pauseTime 0");
    // Pause time and clip offset both count against the clip: 300 - 400 - 30 - 10 = -140. A
    // quarter of that goes into the next frame, which shrinks from 0.1 to 0.065 seconds.
    test.audio.findAudioClip("music")->pauseTime = 30;
    test.audio.audioSync("music", 10, state, 2);
    EXPECT_NEAR(time.errorTime(), -140, tolerance);
    test.frames();
    EXPECT_NEAR(time.dt(), 0.1 - 0.140 / 4, tolerance);

    test.audio.audioSync("nothing", 0, state, 0);
    EXPECT_EQ(test.log.warnings.back(), "Failed to sync to sound: could not find audio clip: 'nothing'");
}

TEST(SavedSounds, ComeBackInAStoryThatHasNotMadeTheirObjects) {
    AudioStory first;
    first.audio.playSound("music", {1, -0.5, "radio", "sfx:hum", 2});
    first.audio.setVolume("music", 0, 2);
    first.audio.playSound("chime");
    first.audio.playSound("sfx:click");
    first.audio.stopSound("sfx:click");
    first.frames(15);
    const Value saved = first.audio.save();
    ASSERT_EQ(saved.table()->items().size(), 1U);
    // The order is clip, master, emitter, position, pan, volume, interval scalar. The volume comes
    // from a ramp, so it is left open here and checked with a tolerance after the restore: 1 - 1.5
    // / 2 = 0.25.
    EXPECT_THAT(saved[1].table()->items(), ElementsAre("music", "sfx:hum", "radio", 1500, -0.5, testing::_, 2));

    AudioStory second("", "def.Main.states.start.active = {}");
    const auto sounds = AudioManager::read(saved);
    ASSERT_TRUE(sounds);
    second.audio.createObjects(*sounds);
    second.audio.restore(*sounds);
    const auto& music = second.sound("music");
    EXPECT_TRUE(music.playhead.playing());
    EXPECT_EQ(std::tuple(music.playhead.position, music.pan.value()), std::tuple(1500, -0.5));
    EXPECT_NEAR(music.volume.value(), 0.25, tolerance);
    EXPECT_EQ(music.playback.master.get(), &second.sound("sfx:hum"));
    EXPECT_EQ(music.playback.emitter.get(), &second.emitter("radio"));
    EXPECT_EQ(music.playback.intervalScalar, 2);
}

TEST(SavedSounds, WithoutTheirObjectsAreSkipped) {
    AudioStory test;
    // The fields are clip, master and emitter. A bad entry gives one warning: the third fails at
    // its master, so its emitter goes unreported. The good entry stands last to show that earlier
    // failures do not end the loop.
    const AudioManager::Saved sounds{{"gone:a", "", ""},    {"radio", "", ""},    {"music", "sfx:gone", "gone"},
                                     {"music", "", "gone"}, {"sfx:gone", "", ""}, {"chime", "", ""}};
    test.log.warnings.clear();
    test.audio.createObjects(sounds);
    test.audio.restore(sounds);
    const std::string failed = "Failed to restore audio player state, unable to find ";
    EXPECT_THAT(test.log.warnings, ElementsAre(failed + "audio clip: 'gone:a'", failed + "audio clip: 'radio'",
                                               failed + "master clip: 'sfx:gone'", failed + "audio emitter: 'gone'",
                                               "Failed to play sound: could not find audio clip: 'sfx:gone'"));
    EXPECT_TRUE(test.sound("chime").playhead.playing());
    EXPECT_FALSE(test.sound("music").playhead.playing());
}

TEST(SavedSounds, OfTheWrongFormChangeNothing) {
    AudioStory test;
    const Value good = SavedSound{"music", "", ""}.record();
    // Where there is a good record it comes first, so restoring anything before the whole value is
    // checked would start music. The last two lists hold a record with six fields instead of
    // seven, and one with a number as its master.
    const Value damaged[] = {"text", Table::list({good, 5}), Table::record({{"key", good}}),
                             Table::list({good, Table::list({"chime", "", "", 0, 0, 1})}),
                             Table::list({good, Table::list({"chime", 1, "", 0, 0, 1, 1})})};
    for (const Value& list : damaged) EXPECT_FALSE(test.audio.restore(list));
    EXPECT_TRUE(test.audio.restore(Value()));
    EXPECT_FALSE(test.sound("music").playhead.playing());
}

TEST(SavedSounds, OutliveATableThatHoldsANamesake) {
    AudioStory test("", R"(def.audio.sfx.clips.music = {"test:short.wav"})");
    test.audio.playSound("music");
    test.audio.playSound("sfx:music");
    test.story.destroy("sfx");
    const Value saved = test.audio.save();
    EXPECT_EQ(saved[1][1], "music");
    EXPECT_TRUE(saved[2].isNil());

    test.audio.stopAllSounds();
    EXPECT_EQ(test.sound("music").volume.value(), 0);
    EXPECT_TRUE(test.audio.save().table()->empty());
}

TEST(AudioLifecycle, NothingIsLeftInTheEngineAfterRestarts) {
    // The parts are rearranged so that the emitter carries its first component twice and two
    // occluders as well; duplicates must be released on a restart like the rest.
    AudioStory test(R"(at(0.1, {"playSound", {"sfx:hum", 1, 0, "radio"}}))", R"(
        local parts = def.audioemitters.radio.components
        parts[2], parts[3], parts[4] = parts[1], {type = "AudioOccluderComponent"}, {type = "AudioOccluderComponent"})");
    const auto live = test.engine.liveObjects();
    for (int run = 0; run < 3; ++run) {
        test.frames(3);
        EXPECT_TRUE(test.sound("sfx:hum").playhead.playing());
        test.story.beginBuffering();
        test.story.restart();
        test.passPreloadBarrier();
        EXPECT_EQ(test.engine.liveObjects(), live);
    }
    test.engine.terminate();
    EXPECT_THAT(test.mixer.sounds().living(), IsEmpty());
    EXPECT_THAT(test.mixer.emitters().living(), IsEmpty());
    EXPECT_THAT(test.mixer.occluders().living(), IsEmpty());
    EXPECT_THAT(test.log.errors, IsEmpty());
}

TEST(AudioLifecycle, TheOlderSettingsCountOnlyWithSurround) {
    const AudioStory off("", R"(def.story.audio = {hrtf = "a", ambisonicFormat = 2})");
    EXPECT_TRUE(off.mixer.state.legacyHrtf.isNil());
    EXPECT_FALSE(off.mixer.state.ambisonicFormat);

    const AudioStory on("", R"(def.story.audio = {surround = true, hrtf = "a", ambisonicFormat = 2})");
    EXPECT_EQ(on.mixer.state.legacyHrtf, "a");
    EXPECT_EQ(on.mixer.state.ambisonicFormat, 2);
}

}  // namespace
}  // namespace storyrt::test
