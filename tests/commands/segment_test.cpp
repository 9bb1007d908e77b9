/*
 * Runs small scripted stories through their state machines and checks what entering and leaving a
 * state does to scene objects, resource groups and story time. The tests build a TestStory from a
 * Lua script, broadcast events, run frames and then read the engine, the log or the story
 * variables. Content can be withheld and delivered by a name such as Main:next, which lets a test
 * hold a machine between two states. The order of broadcast, frames and check matters, because
 * transitions and loading get their time in the frames.
 */
#include <gmock/gmock.h>

#include "support/test_story.hpp"

namespace storyrt::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the order in which the engine holds its groups, so a check with ElementsAre fixes that
// order as well as the names.
std::vector<std::string> groupNames(TestStory& test) {
    std::vector<std::string> names;
    for (const auto& group : test.engine.resources().groups()) names.push_back(group.getName());
    return names;
}

// Runs frames after the broadcast so that the transition and the segment action of the entered
// state have had their turn when the caller checks.
void signal(TestStory& test, std::string_view event) {
    test.story.broadcast(event);
    test.frames();
}

// State start lists shared twice and runs segment twice, next names an object that has no
// definition, and last lists nothing. Ticker is a second machine whose ticks variable grows with
// its updates, so a standstill of ticks shows that a wait in Main holds other machines too.
constexpr std::string_view twoRooms = R"(
    for _, name in ipairs{"shared", "first", "second"} do def.actors[name] = {type = "Transform"} end
    machine("Main", {
        start = {active = {"shared", "first", "shared"}, actions = {segment, segment}, transitions = {go("next", "next")}},
        next = {active = {"second", "shared", "unknown"}, actions = {segment}, transitions = {go("next", "last")}},
        last = {actions = {segment}},
    })
    machine("Ticker", {start = {actions = {
        on("begin", {"setGlobalVariableOp", {"ticks", "Set", 0}}), on("update", {"setGlobalVariableOp", {"ticks", "Add", 1}})}}})
)";

TEST(Segment, ObjectsLastAsLongAsSomeStateListsThem) {
    TestStory test(twoRooms);
    // Both handles are taken before the transition and turn false once their object is destroyed.
    // Testing them beside a fresh find tells an object that survived from one created again under
    // the same name.
    const auto shared = test.story.find("shared");
    const auto first = test.story.find("first")->node();
    // The banner appears once although start holds two segment actions, so the second does not
    // begin the segment again.
    EXPECT_EQ(test.log.count("************************Main:start************************"), 1);

    signal(test, "next");
    EXPECT_TRUE(shared && test.story.find("second"));
    EXPECT_FALSE(first || test.story.find("first"));
    EXPECT_THAT(test.log.errors,
                ElementsAre("Object definition could not be found, object was not created: 'unknown'"));

    signal(test, "next");
    EXPECT_FALSE(shared || test.story.find("second"));
    // Two entries in start and one in next still mean a single object, hence a single destruction.
    EXPECT_EQ(test.log.count("DESTROYED: shared"), 1);
}

TEST(Segment, TheLongestClipBecomesTheDurationAndSetsTheLoopLimit) {
    TestStory test(R"(
        def.actors.short = {type = "Actor", model = "test:a.vkd", animation = {start = {"test:a.vkn", 0, 23, true}}}
        def.actors.long = {type = "Actor", model = "test:a.vkd", animation = {start = {"test:a.vkn", 0, 71, true}}}
        machine("Main", {
            start = {active = {"short", "long"}, duration = 10, actions = {segment}, transitions = {go("done", "after")}},
            after = {},
        }))");
    // The clip of long runs from 0 to 71, which is 72 clip frames against 24 for short. The state
    // ends between update 178 and update 182, so a clip frame takes about 2.5 updates (72 * 2.5 =
    // 180). The scripted duration of 10 gives way to this length.
    test.frames(178);
    EXPECT_EQ(test.state(), "start");
    test.frames(4);
    EXPECT_EQ(test.state(), "after");
}

TEST(Segment, WaitingForContentHoldsEveryMachineAndReportsTheDelayOnce) {
    TestStory test(twoRooms, {.display = host::DT_HMD, .settings = {{"maxBufferingDelay", "1"}}});
    const auto& spinner = test.node("hud_infiniteprogress");
    test.input(R"({"withhold": "Main:next"})");
    signal(test, "next");
    // Read once the wait has begun, so this is the value at which Ticker has to stand still.
    const auto ticks = test.var("ticks");
    const devhost::Calls::Call error{"sendEvent", "STORY_STATE_ERROR", "Network error."};

    test.frames(55);
    EXPECT_TRUE(test.story.isBuffering() && test.engine.time().isPaused() && spinner.isVisible());
    // The objects of start stay while next is awaited; they give way when the new segment starts,
    // not when it is asked for.
    EXPECT_TRUE(test.story.find("first"));
    EXPECT_THAT(test.engine.calls().all(), Contains(error).Times(0));
    test.frames(100);
    // With a limit of 1 the error is absent after 55 frames and present after 155. Exactly one
    // entry so long after the limit shows that it is not sent again in later frames.
    EXPECT_THAT(test.engine.calls().all(), Contains(error).Times(1));
    EXPECT_EQ(test.var("ticks"), ticks);

    test.input(R"({"deliver": "Main:next"})");
    test.frames(2);
    EXPECT_FALSE(test.story.isBuffering() || test.engine.time().isPaused() || spinner.isVisible());
    EXPECT_TRUE(test.story.find("second"));
    EXPECT_NE(test.var("ticks"), ticks);
}

TEST(Segment, ARestartEndsTheBuffering) {
    TestStory test(twoRooms);
    test.input(R"({"withhold": "Main:next"})");
    signal(test, "next");
    // If nothing were waiting here, the check after the restart would prove nothing, so the test
    // stops at once in that case.
    ASSERT_TRUE(test.story.isBuffering());

    test.input(R"({"button": "MENU", "down": true})");
    test.frames(30);
    EXPECT_FALSE(test.story.isBuffering());
    EXPECT_EQ(test.state(), "start");
    EXPECT_EQ(test.log.count("Story_initialize"), 2);
}

TEST(Segment, OutsideATaskItCannotWaitAndStartsAnyway) {
    TestStory test(R"(
        def.actors.thing = {type = "Transform"}
        machine("Main", {start = {active = {"thing"}, actions = {on("poke", {"startSegment"})}}}))");
    test.engine.storyManager().withhold("Main:start");
    // No frame runs between the broadcast and the checks, so thing must exist by the time
    // broadcast returns, even though the content of its state is withheld.
    test.story.broadcast("poke");
    EXPECT_TRUE(test.story.find("thing"));
    EXPECT_FALSE(test.story.isBuffering());
    EXPECT_EQ(test.log.count("cannot wait"), 1);
}

TEST(Segment, SiblingDestinationsShareTheirGroupsAndKeepTheirEntries) {
    TestStory test(R"(
        def.actors.tree = {type = "Actor", model = "test:tree.vkd", animation = {left = {"test:sway.vkn", 0, 1}}}
        def.audio.tree = {clips = {leaves = {"test:leaves.wav"}}}
        machine("Main", {
            start = {actions = {segment}, transitions = {go("left", "left"), go("x", "right"), go("y", "left"), go("z", "gone")}},
            left = {active = {"tree"}, actions = {segment}, transitions = {go("on", "hall")}},
            right = {actions = {segment}},
            hall = {actions = {segment}, transitions = {go("on", "right")}},
        }))");
    test.frames();
    // Two transitions lead to left, yet it gets a single group, and gone, which is not a state of
    // the machine, gets none.
    EXPECT_THAT(groupNames(test), ElementsAre("start", "left", "right"));
    // The way to hall leads through left, which two transitions of start name. It has two download
    // entries at this point but no group yet.
    EXPECT_THAT(test.engine.storyManager().machine("Main").downloads(), Contains("hall").Times(2));

    // The active list of left names just tree, which is defined both as an actor and as audio, and
    // both definitions feed the group. The animation is included because its key is the name of
    // this state.
    const auto& left = *test.engine.resources().findGroup("left");
    std::vector<std::string> assets;
    for (const auto& resource : left.resources()) assets.push_back(resource.rtti + " " + resource.uri);
    EXPECT_THAT(assets, ElementsAre("AudioResource test:leaves.wav", "ModelResource test:tree.vkd",
                                    "AnimResource test:sway.vkn"));
    EXPECT_TRUE(left.prefetched());

    signal(test, "left");
    // The group of start goes and hall, the destination of left, gains one. The group of right
    // stays although left has no transition to it.
    EXPECT_THAT(groupNames(test), ElementsAre("left", "right", "hall"));
    signal(test, "on");
    EXPECT_THAT(groupNames(test), ElementsAre("hall")) << "the entry of right stays, so it is not prefetched again";
}

TEST(Preload, InManualModeOnlyPreloadsPrefetchAndSignalWhenLoaded) {
    TestStory test(R"(
        def.actors.tree = {type = "Actor", model = "test:tree.vkd"}
        machine("Main", {
            start = {
                actions = {on("begin", {"setPreloadAsyncMode", {"manual"}}), segment, on("load", {"preload", {"far", "loaded"}})},
                transitions = {go("loaded", "far")},
            },
            far = {active = {"tree"}},
        }))");
    // The mode is set by an action that stands before segment in the list. With manual in force,
    // segment gives the destination far no group.
    EXPECT_THAT(groupNames(test), ElementsAre("start"));

    test.input(R"({"withhold": "Main:far"})");
    test.story.broadcast("load");
    // The second request comes while the first still waits for its content, and must not add
    // another group for far.
    test.story.broadcast("load");
    test.frames(20);
    EXPECT_THAT(groupNames(test), ElementsAre("start", "far"));
    EXPECT_EQ(test.state(), "start");

    test.input(R"({"deliver": "Main:far"})");
    test.frames(5);
    EXPECT_EQ(test.state(), "far");
    EXPECT_TRUE(test.engine.resources().isLoaded("test:tree.vkd"));
}

TEST(PrefetchMonitor, WarnsOfLateResourcesAlsoAfterARestart) {
    TestStory test(R"(
        debug.overlay, debug.info = true, true
        def.actors.tree = {type = "Actor", model = "test:tree.vkd"}
        machine("Main", {start = {actions = {segment}, transitions = {go("x", "far")}}, far = {active = {"tree"}}}))",
                   {.input = R"({"withhold": "Main:far"})"});
    for (int run = 1; run <= 2; ++run) {
        test.frames(3);
        // The content of far is withheld, so its model cannot have been prefetched when it is
        // demanded. The count has to equal the run number: one warning in each run, neither
        // repeated in later frames nor suppressed by the restart.
        test.engine.resources().demand("test:tree.vkd");
        test.frames(3);
        EXPECT_EQ(test.log.count("Did not prefetch resources in time for state: far"), run);
        test.story.restart();
        test.passPreloadBarrier();
    }
}

TEST(OldSegment, ReplacesThePreviousStatesObjectsAndCleansUpBehindIt) {
    TestStory test(R"(
        local old = on("begin", {"old_startSegment"})
        def.actors.kept = {type = "Actor", model = "test:a.vkd", animation = {start = {"test:a.vkn", 0, 11}}}
        def.actors.gone = {type = "Transform"}
        machine("Main", {
            start = {active = {"kept", "gone"}, duration = 9, actions = {old}, transitions = {go("done", "next")}},
            next = {active = {"kept"}, destroy = {"kept"}, actions = {old, on("end", {"stopSegment"})}, transitions = {go("on", "last")}},
            last = {},
        }))");
    // A clip from 0 to 11 has 12 clip frames, about 30 updates at 2.5 updates each, so 35 updates
    // are enough although the script asks for a duration of 9.
    test.frames(35);
    EXPECT_EQ(test.state(), "next") << "the half-second clip shortens the state";
    EXPECT_TRUE(test.story.find("kept"));
    EXPECT_FALSE(test.story.find("gone"));
    EXPECT_THAT(groupNames(test), Contains("next"));

    signal(test, "on");
    // The destroy list of next names kept, which still existed while next was active and is gone
    // after next has been left.
    EXPECT_FALSE(test.story.find("kept"));
    EXPECT_THAT(groupNames(test), Contains("next").Times(0));
    EXPECT_THAT(test.log.errors, IsEmpty());
}

}  // namespace
}  // namespace storyrt::test
