/*
 * Runs small Lua stories on the devhost engine and checks what reaches the engine, the log and the
 * overlay. Module text and options go into a `TestStory`, scripted input and counted frames move
 * it on, and the expectations read the state left behind. Time passes by frames, so several
 * expected figures follow from the frame rate. Where something must be in place before start-up,
 * `until` stops the story at an earlier stage.
 */
#include <gmock/gmock.h>

#include "devhost/scene/camera.hpp"
#include "support/test_story.hpp"

namespace storyrt::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;
using Until = StoryOptions::Until;

const devhost::Calls::Call readyForDisplay{"sendEvent", "STORY_STATE_READY_FOR_DISPLAY", ""};

// Turns the horizontal position into text, so that comparing strings also checks the indent: a row
// at x = 0 stays flush, one further right gets two spaces.
std::vector<std::string> overlayRows(TestStory& test) {
    std::vector<std::string> rows;
    for (const auto& row : test.engine.renderDebug().texts())
        rows.push_back((row.position.x > 0 ? "  " : "") + row.text);
    return rows;
}

TEST(Story, IsReadyForDisplayOnceEveryMachineHasItsContent) {
    TestStory test(R"(machine("Main", {start = {}}) machine("Slow", {start = {}}))",
                   {.until = Until::Initialized, .input = R"({"withhold": "Slow:start"})"});
    test.frames(20);
    // Main has its content and waits at the barrier, while the withheld content keeps Slow one
    // state earlier. Twenty frames must not let Main past alone.
    EXPECT_EQ(test.state("Main"), "preload_sync");
    EXPECT_EQ(test.state("Slow"), "preload");
    EXPECT_FALSE(test.engine.renderManager().state.captureEnabled);

    test.input(R"({"deliver": "Slow:start"})");
    test.passPreloadBarrier();
    EXPECT_THAT(test.engine.calls().all(), ElementsAre(readyForDisplay));
    EXPECT_TRUE(test.engine.renderManager().state.captureEnabled);
    EXPECT_EQ(test.engine.time().errorCorrectionRate(), 0.25);
}

TEST(Story, RunsNoMachineWithoutALoadFileAndNeedsNoneToBeReady) {
    TestStory idle(R"(machine("Main", {start = {}}))", {.settings = {{"loadFile", "false"}}});
    idle.frames(20);
    EXPECT_EQ(idle.state(), "inactive");
    EXPECT_THAT(idle.engine.calls().all(), IsEmpty());

    // With no machines there is nothing to wait for, so the ready call goes out; the idle story
    // above has a machine and sends none.
    TestStory empty("");
    EXPECT_THAT(empty.engine.calls().all(), ElementsAre(readyForDisplay));
}

TEST(Story, GoesOnWithoutTheObjectsThatItAsksFor) {
    // Lua assigns by position: `def.cameras` gets the empty table, the other two get nil.
    TestStory test(R"(def.cameras, def.atmospherics, def.hud = {}, nil, nil machine("Main", {start = {}}))");
    test.input(R"({"key": "C"})");
    test.frames(2);
    EXPECT_EQ(test.state(), "start");
    EXPECT_THAT(test.log.errors, Contains("Failed to create DefaultAtmospherics"));
    EXPECT_EQ(test.log.count("Failed to create HUD: infiniteprogress"), 1);
    EXPECT_FALSE(test.runtime.failed());
}

TEST(Story, HandsItsSettingsToTheEngine) {
    TestStory test(R"(
        debug.overlay, debug.fontsize = true, 30
        def.story.settings = {
            multithreading = {enabled = true},
            display = {stereo = {interPupilaryDistanceScalar = 2, fieldOfViewScalar = 3, splashPath = "s", canToggleMirrorMode = true}},
        })",
                   {.settings = {{"android", "true"}, {"candidate", "true"}}, .input = R"({"key": "M"})"});
    const auto& display = test.engine.displayDevice().state;
    // The third figure has no setting of its own in the module; it is expected to equal the
    // interpupillary scalar, 2.
    EXPECT_THAT((std::array{display.interpupillaryDistanceScalar, display.fovScalar, display.physicalToWorldScalar}),
                ElementsAre(2, 3, 2));
    EXPECT_EQ(display.splashPath, "s");
    EXPECT_EQ(test.engine.jobManager()->state.threadCount, 2);
    EXPECT_TRUE(test.engine.renderManager().state.mirrorMode);
    EXPECT_TRUE(test.engine.avatar()->state.activity->fullscreen && !test.engine.avatar()->state.canPreempt);
    // With `candidate` set, the module's debug fields must not take hold: the overlay stays off
    // and the font size is 14, not 30.
    EXPECT_FALSE(test.story.debug().overlay);
    EXPECT_EQ(test.story.debug().fontsize, 14);

    test.input(R"({"button": "MENU", "down": true})");
    test.frames(3);
    EXPECT_EQ(test.log.count("Story_terminate"), 0) << "a release candidate has no restart button";
    EXPECT_THAT(test.log.lines, Contains("input").Times(1));
}

TEST(Story, ScalesItsViewsToTheSurface) {
    const std::pair<std::string, double> cases[] = {
        {"{idealMaxSide = 640}", 0.5},
        {"{idealMaxSide = 640, downScale = false, globalScalar = 0.8}", 0.8},
        {"{}", 1},
        {"{upScale = true}", 1.5},
    };
    for (const auto& [settings, scale] : cases) {
        TestStory test("def.story.settings.posteffects = " + settings);
        // A surface of 100 by 100 is already below 640, so it could not give the 0.5 of the first
        // case. The scales expected after the restart are those of the size the story started
        // with.
        test.engine.resize(100, 100);
        test.story.restart();
        EXPECT_EQ(test.engine.renderManager().mainView()->state.scale, scale) << settings;
    }
}

TEST(Story, ARestartKeepsVariablesAndTheRenderGraphAndLeavesNothingBehind) {
    TestStory test(R"(
        def.rgraph.night = {name = "fx__night"}
        def.actors.hero = {type = "Actor", model = "test:a.vkd", children = {{type = "PointLight"}}}
        def.videos = {film = {videoUri = "test:film.mp4", audioClip = "track"}}
        def.audioclips = {track = {uri = "test:track.wav"}}
        machine("Main", {start = {active = {"hero"}, actions = {segment, on("dusk", {"activateRenderGraph", {"fx::night"}})}}}))",
                   {.settings = {{"win32", "true"}}});
    // Counted before the restart, so that an equal count afterwards shows the rebuilt story did
    // not pile new objects on top of old ones.
    const auto objects = test.engine.liveObjects();
    const auto hero = test.story.find("hero");
    test.story.vars().set("score", 3);
    test.story.broadcast("dusk");

    test.input(R"({"key": "R"})");
    test.passPreloadBarrier();
    // The handle was taken before the restart and must now read as empty, although the machine is
    // back in its start state.
    EXPECT_FALSE(hero);
    EXPECT_EQ(test.state(), "start");
    EXPECT_EQ(test.var("score"), 3);
    EXPECT_EQ(test.engine.renderManager().activeGraph()->getName(), "fx__night");
    EXPECT_EQ(test.engine.liveObjects(), objects);

    test.engine.terminate();
    EXPECT_EQ(test.engine.liveObjects(), 0u);
    EXPECT_EQ(test.story.factory().objectCount(), 0u);
    const auto draws = test.engine.renderManager().state.draws;
    // Updating and rendering must still be possible after the end; the unchanged count shows that
    // nothing was drawn.
    test.story.update();
    test.story.render();
    EXPECT_EQ(test.engine.renderManager().state.draws, draws);
}

/// Notes, as its object goes, which of the story's other parts are still there.
class TeardownProbe final : public Component {
public:
    TeardownProbe(const ComponentContext& context, std::vector<std::string>& seen) : Component(context), seen_(seen) {}

    // Runs in the middle of the teardown, so a lookup that still succeeds means that part's turn
    // has not come yet.
    void onDestroy() override {
        if (stage().find("GlobalSurroundEmitter")) seen_.emplace_back("audio");
        if (stage().maincamera()) seen_.emplace_back("cameras");
        if (stage().find("MainCameraRig")) seen_.emplace_back("registry");
    }

private:
    std::vector<std::string>& seen_;
};

TEST(Story, TerminatesTheAtmosphericsAfterTheAudioAndBeforeTheCameras) {
    // The engine's atmospherics carry no components, so a node stands in for them.
    TestStory test(
        R"(def.atmospherics.DefaultAtmospherics = {type = "Transform", components = {{type = "TeardownProbe"}}})",
        {.until = Until::Loaded});
    // Declared after the story and so destroyed before it. The explicit terminate below makes the
    // probe write while this vector still exists.
    std::vector<std::string> seen;
    // The module names this type, so it is registered between loading and `initialize`.
    test.story.componentTypes().add<TeardownProbe>("TeardownProbe", seen);
    test.initialize();
    test.passPreloadBarrier();

    test.engine.terminate();
    EXPECT_THAT(seen, ElementsAre("cameras", "registry"));
}

TEST(Story, BufferingCountsButEachEndResumesTheClock) {
    TestStory test("");
    test.story.beginBuffering();
    test.story.beginBuffering();
    test.story.endBuffering();
    test.frames();
    // Two begins and one end leave one buffering open, yet that single end is enough to let the
    // clock run and hide the progress sign.
    EXPECT_TRUE(test.story.isBuffering());
    EXPECT_FALSE(test.engine.time().isPaused() || test.node("hud_infiniteprogress").isVisible());
}

TEST(Story, BroadcastsReachHooksAtOnceOrAfterTheirDelay) {
    TestStory test("", {.fps = 4});
    std::vector<Value> heard;
    test.story.dispatcher().addEventHook(
        "bell", [&](std::string_view, const Value& data) { heard.push_back(data); }, true);
    // One second is four frames here: after those the event is still unheard, and it arrives in
    // the fifth, behind the one sent after it.
    test.story.broadcastDeferred(1, "bell", "late");
    test.story.broadcast("bell", "now");
    test.frames(4);
    EXPECT_THAT(heard, ElementsAre("now"));
    test.frames();
    EXPECT_THAT(heard, ElementsAre("now", "late"));
}

TEST(Overlay, ShowsStatesVariablesAndEvents) {
    TestStory test(R"(
        debug = {overlay = true, info = true, showVariables = true, showBroadcastEvents = true, displayTimeCode = true}
        def.actors.hero = {type = "Actor", model = "test:a.vkd", animation = {start = {"test:a.vkn", 0, 47, true}}}
        machine("Main", {start = {active = {"hero"}, duration = 1, looping = true, actions = {segment,
            on("begin", {"setLocalVariableOp", {"mine", "Set", 0.5}}, {"setGlobalVariableOp", {"ours", "Set", "text"}})}}}))",
                   {.fps = 4});
    // These eight frames and the one below make nine, or 2.25 s at four a second. With a looping
    // duration of 1 s, that is 0.25 s into the current pass.
    test.frames(8);
    test.story.broadcast(std::string(300, 'x'));
    test.frames();
    EXPECT_THAT(overlayRows(test),
                ElementsAre("[00012][start]", StartsWith("["),
                            "Main - start [total: 2.25s local: 0.25s frame: 12 scale: 1 loops: 1]", "  mine: 0.5",
                            "Global variables:", "  ours: text", "Broadcast events:", "  " + std::string(230, 'x')));
    test.frames();
    // Events show for one frame: their heading and single row go, leaving six of the eight rows.
    EXPECT_THAT(overlayRows(test), SizeIs(6));

    for (int i = 0; i < 10'000; ++i) test.story.broadcast("flood");
    EXPECT_THAT(test.story.takeBroadcastEvents(), SizeIs(64));
}

TEST(Replay, PlaysBackTheCameraPathThatWasRecorded) {
    constexpr std::string_view story = R"(machine("Main", {start = {actions = {segment}}}))";
    // With both settings given, `record` must win, since the second story reads the path written
    // here.
    TestStory recorded(story, {.settings = {{"record", "path.txt"}, {"replay", "ignored"}}});
    recorded.input(R"({"sensor": [0, 0.6, 0, 0.8]})");
    recorded.frames(5);
    const auto view = recorded.node("MainCamera").getRotation();
    // Guards the last comparison: a camera that never turned would also match a replay that did
    // nothing.
    ASSERT_NE(view, Quaternion::identity);
    EXPECT_EQ(recorded.story.replay().marker(), "Main:start");
    recorded.engine.terminate();

    TestStory replayed(story, {.settings = {{"replay", "path.txt"}}, .workingFolder = recorded.workingFolder()});
    // No sensor input is given this time, so the turned view has to come from the recorded path.
    replayed.frames(5);
    EXPECT_EQ(replayed.node("MainCamera").getRotation(), view);
}

TEST(Statistics, BothFilesShareAStampAndNameTheLatestState) {
    TestStory test(R"(machine("Main", {start = {}}))", {.settings = {{"stats", "true"}}});
    test.engine.terminate();
    const auto files = test.engine.fileSystem().getFilesInDirectory(".", "csv");
    ASSERT_THAT(files, SizeIs(2));
    EXPECT_THAT(files[0], testing::ContainsRegex("fps_[0-9]{8}_[0-9]{6}\\.csv"));
    // Drops everything up to and including "fps_" and compares the rest: fps_11111111_222222.csv
    // calls for graphics_11111111_222222.csv.
    EXPECT_THAT(files[1], testing::EndsWith("graphics_" + files[0].substr(files[0].find("fps_") + 4)));
    EXPECT_THAT(test.folder.read("work/" + files[0]), testing::EndsWith("Main|start\n"));
}

}  // namespace
}  // namespace storyrt::test
