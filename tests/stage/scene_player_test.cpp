/*
 * Runs small stories written in Lua and compares what the scene player, the flipbook, the video
 * and the sound report with the time of the current state. Scripts are the input, events and
 * frames move the state on, and the expected numbers follow from the frame ranges of the clips.
 * The last test fills a resource group straight from definitions, without looking at a state.
 */
#include "storyrt/stage/scene_player.hpp"

#include <gmock/gmock.h>

#include "devhost/scene/actor.hpp"
#include "devhost/scene/media.hpp"
#include "storyrt/stage/resource_types.hpp"
#include "support/test_story.hpp"

namespace storyrt::test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// Each step is dereferenced without a check, so the story needs a machine called Main that is in a
// state. The player belongs to the state that is current at the call, so fetch it again after a
// transition.
ScenePlayer& playerOf(TestStory& test) {
    return *test.story.machines().findFSM("Main")->currstate()->sceneplayer;
}

TEST(ScenePlayer, PlaysAnimationsAndFlipbooksFromTheStatesProgress) {
    TestStory test(R"(
        def.actors.hat = {type = "Transform"}
        def.actors.hero = {type = "Actor", model = "test:hero.vkd", attachments = {{name = "hat"}},
                           animation = {next = {"test:walk.vkn", 0, 119}}}
        def.flipbooks = {sign = {type = "Flipbook", flipbook = {next = {"test:sign.vfb", 0, 47}}},
                         blank = {type = "Flipbook", flipbook = {next = {}}}}
        machine("Main", {
            start = {duration = 1, transitions = {{onevent = "on", dest = "next", interrupt = true, sync = {enabled = true, progress = 0.5}}}},
            next = {active = {"hero", "sign", "blank"}, duration = 5, loopcount = 2, actions = {segment}, transitions = {go("on", "last")}},
            last = {},
        }))",
                   {.files = {{"walk.vkn", R"({"frames": 120, "sourceFrameOffset": 100})"}}});
    test.story.broadcast("on");
    test.frames();
    auto& player = playerOf(test);
    const auto flipbook = test.engine.textureAnimationManager().flipbooks().begin()->second;
    // The clip of blank is empty, which costs one error, while hero and sign play on.
    EXPECT_THAT(test.log.errors, ElementsAre("Flipbook animation failed: next"));
    // At 24 frames per second the 120 frames of the walk fill 5 s, and the 48 frames of the sign
    // (0 to 47) fill 2 s.
    EXPECT_EQ(player.maxDuration(), 5);
    EXPECT_EQ(player.minDuration(), 2);
    // The transition syncs to a progress of 0.5, so the walk begins halfway through its 120 frames
    // instead of at 0.
    EXPECT_NEAR(player.getLocalFrame(), 60, 1);
    // Local frame 1 is source frame 100, the offset in walk.vkn, hence 99 more.
    EXPECT_EQ(player.getSourceFrame(), player.getLocalFrame() + 99);
    EXPECT_TRUE(flipbook->isPlaying() && flipbook->clip().sync);
    EXPECT_EQ(flipbook->playhead().maxLoops, 2);

    player.pause();
    const double frame = player.getLocalFrame();
    test.frames(10);
    EXPECT_EQ(player.getLocalFrame(), frame);
    player.resume();
    test.frames(10);
    EXPECT_GT(player.getLocalFrame(), frame);

    test.story.broadcast("on");
    test.frames();
    // The copied handle must turn empty as well: it does not keep the flipbook alive once its
    // state has ended.
    EXPECT_FALSE(flipbook || test.story.find("hero") || test.story.find("hat"));
}

TEST(ScenePlayer, PlaysItsPartOfAVideoFromTheStatesTime) {
    TestStory test(R"(
        def.audioclips = {track = {uri = "test:track.wav"}}
        def.videos = {
            a = {type = "Video360", videoUri = "test:film.mpd", audioClip = "track", startFrame = 30, endFrame = 150},
            b = {type = "Video360", videoUri = "test:film.mpd", video = {start = {"b", "test:film.mpd", 60, 90, true}}},
            c = {type = "Video360"},
        }
        machine("Main", {start = {active = {"a"}, duration = 20, looping = true, actions = {segment}}}))",
                   {.fps = 4});
    ASSERT_THAT(test.story.videos().all(), SizeIs(1));
    const auto& video = *test.engine.scene()->get<devhost::VideoPlayer>("test:film.mpd");
    const auto& sound = *video.state.sound.as<devhost::Sound>();
    EXPECT_EQ(video.state.mimeType, "application/dash+xml");
    EXPECT_EQ(video.state.camera, test.story.maincamera()->camera());

    test.frames(4);
    playerOf(test).sync();
    EXPECT_TRUE(video.playhead().playing() && video.playhead().looping && sound.playhead().playing());
    // Frame 30 lies 1 s into the film at 30 frames per second, and four frames at 4 per second add
    // 1 s. The sound counts the same 2 s in milliseconds.
    EXPECT_EQ(video.playhead().position, 2);
    EXPECT_EQ(video.playhead().length, 3);
    EXPECT_EQ(sound.getSeekPosition(), 2000);

    // Now 24 frames have made 6 s, past the 4 s between frames 30 and 150, so the part is over
    // although the state lasts 20 s.
    test.frames(20);
    playerOf(test).sync();
    EXPECT_EQ(video.playhead().state, devhost::PlayState::Stopped);
    EXPECT_EQ(sound.playhead().state, devhost::PlayState::Paused);

    // Both definitions name the same film, so the player fetched above takes the clip of b: frames
    // 60 to 90 are seconds 2 to 3.
    test.story.findOrCreate("b").as<VideoObject>()->add360VideoAndPlay("start");
    EXPECT_EQ(video.state.clip->start, 2);
    EXPECT_EQ(video.state.clip->end, 3);
    EXPECT_TRUE(video.playhead().playing());
}

TEST(ResourceGroups, AnActorAddsItsModelWhenItHasOne) {
    TestStory test(R"(def.actors = {hero = {model = "test:hero.vkd"}, ghost = {}})");
    const auto group = test.story.resourceGroups().createResourceGroup("cast");
    const GroupAdder adder{*group};
    for (const auto& actor : test.story.definitions()["actors"].fields()) adder.addActor(actor);
    adder.addFont("test:title.fnt");
    group->prefetch();
    // The actor ghost has no model and adds nothing.
    EXPECT_THAT(group->status().pending, testing::ElementsAre("test:hero.vkd", "test:title.fnt"));
}

}  // namespace
}  // namespace storyrt::test
