/*
 * Drives the commands that reach beyond a scene's nodes: the host application, analytics, the time
 * of other machines, shader parameters, effects and capture to disk. numbered() turns command
 * lists into actions on the events "1", "2" and so on, and each test broadcasts those in turn and
 * reads the engine's recorded calls, its state or the log. Commands that work through time or
 * tasks get frames() in between, and the order of events matters wherever a later command replaces
 * or ends what an earlier one began.
 */
#include <gmock/gmock.h>

#include "devhost/scene/effects.hpp"
#include "devhost/scene/media.hpp"
#include "support/test_story.hpp"

namespace storyrt::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using Call = devhost::Calls::Call;

/// A story in which the event "1" runs the first list of commands, "2" the second, and "again" re-enters the state.
std::string numbered(std::initializer_list<std::string> lists, const std::string& definitions = "") {
    std::string actions;
    int number = 0;
    // The counter goes up before use, so the first list answers to '1'. Each list may hold several
    // command tables, since it is pasted as the remaining arguments of on().
    for (const auto& commands : lists) actions += "on('" + std::to_string(++number) + "', " + commands + "),";
    return definitions + R"( machine("Main", {start = {transitions = {go("again", "start")}, actions = {)" + actions +
           "}}})";
}

TEST(FlowCommands, ReachTheApplicationAroundTheStory) {
    TestStory test(
        numbered({R"({"viewUrl", {"file:///etc/passwd"}}, {"viewUrl", {"http"}}, {"viewUrl", {"HTTPS://example.org/a"}},
        {"installStory", {"a"}}, {"uninstallStory", {"b"}}, {"launchStory", {"c"}}, {"exit", {"bye"}},
        {"emulateStoryInstallStatus", {"d", "Installed"}}, {"emulateStoryInstallProgress", {"a", 40}},
        {"emulateNetworkStatus", {"Any", "Disconnected"}}, {"drawText", {1, 2, "hello", {scale = 3}}}, {"logMessage", {"noted"}})"}));
    test.story.broadcast("1");
    // The matcher is exact and ordered, so a refused address must not show up as a call. "http"
    // without the rest of a URL is refused like the file address, and the scheme is compared
    // without regard to case but passed on unchanged.
    EXPECT_THAT(test.engine.calls().all(),
                ElementsAre(Contains("sendEvent"), Call{"viewUrl", "HTTPS://example.org/a"}, Call{"installStory", "a"},
                            Call{"uninstallStory", "b"}, Call{"launchStory", "c"}, Call{"exit", "bye"}));
    EXPECT_EQ(test.log.count("only http and https"), 2);

    const auto& manager = test.engine.storyManager();
    EXPECT_TRUE(manager.isStoryInstalled("d") && !manager.isNetworkAvailable(false));
    // The progress can be set because installStory for "a" came earlier in the same list.
    EXPECT_EQ(manager.getStoryInstallProgress("a"), 40);
    ASSERT_THAT(test.engine.renderer().texts(), SizeIs(1));
    EXPECT_EQ(test.engine.renderer().texts()[0].scale, 3);
    EXPECT_THAT(test.log.lines, Contains("noted"));
}

TEST(FlowCommands, DataPointsCountForEachEntryOfAState) {
    TestStory test(numbered({R"({"datapoint", {"once"}}, {"datapoint", {"each", "off"}})"}));
    for (const auto* event : {"1", "1", "again", "1"}) {
        test.story.broadcast(event);
        test.frames();
    }
    // "once" is sent one time per entry of the state and "each" on every "1", thanks to its "off".
    // The second "1" adds only "each", and after "again" has re-entered the state both are sent
    // anew.
    EXPECT_THAT(test.engine.analytics().state.datapoints, ElementsAre("once", "each", "each", "once", "each"));
}

TEST(FlowCommands, RandomEventsCoverExactlyTheirRange) {
    TestStory test(numbered({R"({"experimentalRandomEvent", {"roll", 3}})"}));
    std::map<std::string, int> drawn;
    // The names just outside the range are hooked too, so that a draw of 0 or 4 would add a key
    // and break the exact match on the map.
    for (const auto* event : {"roll0", "roll1", "roll2", "roll3", "roll4"}) {
        test.story.dispatcher().addEventHook(
            event, [&](std::string_view id, const Value&) { ++drawn[std::string(id)]; }, true);
    }
    for (int i = 0; i < 300; ++i) test.story.broadcast("1");
    // About 100 of the 300 draws are expected for each name. The bound lies nearly five standard
    // deviations below that, so chance hardly ever fails the test.
    const auto often = testing::Gt(60);
    EXPECT_THAT(drawn, ElementsAre(testing::Pair("roll1", often), testing::Pair("roll2", often),
                                   testing::Pair("roll3", often)));
}

TEST(FlowCommands, ScaleMuteAndHaltAMachinesTime) {
    TestStory test(numbered({R"({"setTimeScale", {2}}, {"setTimeScale", {-1}})", R"({"mute", {"Other"}})",
                             R"({"unmute", {"Other"}})", R"({"halt"})"},
                            R"(machine("Other", {start = {}}))"),
                   {.fps = 4});
    // The time of a second machine is watched, since the commands run in "Main" and must act
    // beyond it.
    const auto& other = *test.story.machines().findFSM("Other")->currstate();
    // Four frames are one second, which counts double because the scale of -1 is ignored and 2
    // stays. Muting holds the time at 2, unmuting lets it run on to 4, and halting keeps it there.
    for (const auto& [event, time] : {std::pair{"1", 2}, {"2", 2}, {"3", 4}, {"4", 4}}) {
        test.story.broadcast(event);
        test.frames(4);
        EXPECT_EQ(other.totalTime(), time) << event;
    }
}

TEST(RenderCommands, ABindingFollowsItsVariablesUntilItIsReplaced) {
    TestStory test(
        numbered({R"({"bindRenderParameter", {"2", "a", "missing", nil, "a"}}, {"bindRenderParameter", {8, "a"}})",
                  R"({"bindRenderParameter", {2, "b"}})"}));
    const auto& parameter = test.engine.renderer().state.shaderParameters[2];
    // The second run starts after a restart, and the bindings must behave and count just as in the
    // first.
    for (int run = 0; run < 2; ++run) {
        const auto tasks = test.story.scheduler().taskCount();
        test.story.broadcast("1");
        // Set after the binding was made, so the values can arrive only if the binding reads its
        // variables each frame.
        test.story.vars().set("a", 0.5);
        test.story.vars().set("b", 7);
        test.frames();
        // The index may be text. A variable that doesn't exist and a nil name both give 0.
        EXPECT_EQ(parameter, (Vector4{0.5, 0, 0, 0.5}));

        test.story.broadcast("2");
        test.frames();
        EXPECT_EQ(parameter, (Vector4{7, 0, 0, 0}));
        // Of three bindings one task remains: the second for parameter 2 took the place of the
        // first, and the one for 8 left none.
        EXPECT_EQ(test.story.scheduler().taskCount(), tasks + 1);
        test.story.restart();
        test.passPreloadBarrier();
    }
}

TEST(RenderCommands, TintVideosAndSetEmitRates) {
    TestStory test(numbered(
        {R"({"setVideoTint", {1, 0, 0, 1}}, {"setParticleEmitRate", {"smoke", 5}}, {"setParticleEmitRate", {"MainCamera", 5}},
                                {"activateRenderGraph", {"none"}})"},
        R"(def.videos = {v = {videoUri = "film"}} def.effect.smoke = {type = "Particles", shader = "s"})"));
    test.story.broadcast("1");
    EXPECT_EQ(test.engine.scene()->get<devhost::VideoPlayer>("film")->state.color, (Vector4{1, 0, 0, 1}));
    EXPECT_EQ(test.engine.scene()->get<devhost::ParticleEmitter>("smoke")->state.emitRate, 5);
    // MainCamera exists but emits nothing, which is logged and doesn't keep the commands after it
    // from running.
    EXPECT_EQ(test.log.count("no particle emitter"), 1);
    EXPECT_THAT(test.log.errors, ElementsAre(HasSubstr("Invalid post effect command")));
    // The name is stored even though the graph couldn't be applied.
    EXPECT_EQ(test.story.activeRenderGraph(), "none");
}

TEST(RenderToDisk, RemembersItsSettingsAndKeepsThemForBadOnes) {
    TestStory test(
        numbered({R"({"renderToDisk", {"on", "f[##].tga", "24", 0, "Custom", 32, 16, 0}})",
                  R"({"renderToDisk", {"off", "f[##].tga", "Set Custom Time Step", -1, "Custom", 1e9, 16}})"},
                 R"(def.story.storyVariables = {relBasePath = "film"})"));
    const auto& capture = test.engine.renderManager().state.diskCapture;
    test.story.broadcast("1");
    test.frames(2);
    // One file for each of the two frames, in the folder given by relBasePath.
    EXPECT_THAT(test.engine.fileSystem().getFilesInDirectory("film", "tga"), SizeIs(2));
    EXPECT_THAT(test.log.lines, Contains("RenderToDisk: render resolutions changed to  32x16"));

    test.log.warnings.clear();
    test.story.broadcast("2");
    // One warning is for the time step of -1 and one for the size of 1e9. Both settings keep their
    // earlier values, while "off" is still obeyed.
    EXPECT_THAT(test.log.warnings, SizeIs(2));
    EXPECT_FALSE(capture.enabled);
    EXPECT_EQ(capture.width, 32);
    EXPECT_EQ(test.engine.time().fixedTimeStep(), 1000.01 / 24);
    // The second command names the same path, so no change is announced again.
    EXPECT_EQ(test.log.count("changed render path to film/f[##].tga"), 1);
}

TEST(RenderToDisk, RefusesPathsThatLeaveTheWorkingFolder) {
    // The base is pasted as a Lua expression, so text brings its own quotes and nil stands bare.
    // The last pair shows that the joined path counts: a/../../f.tga ends one level above the
    // start.
    const std::pair<std::string, std::string> cases[] = {
        {"nil", "../f.tga"}, {"'..'", "f.tga"}, {"'/tmp'", "f.tga"}, {"'a'", "../../f.tga"}};
    for (const auto& [base, relative] : cases) {
        TestStory test(numbered({R"({"renderToDisk", {"on", ")" + relative + "\"}}"},
                                "def.story.storyVariables = {relBasePath = " + base + "}"));
        test.story.broadcast("1");
        EXPECT_THAT(test.log.errors, SizeIs(1)) << base << relative;
        // A refused path must leave the clock alone as well: a fixed time step would slow or speed
        // up a story that isn't being captured.
        EXPECT_FALSE(test.engine.renderManager().state.diskCapture.enabled || test.engine.time().fixedTimeStep());
    }
}

}  // namespace
}  // namespace storyrt::test
