/*
 * Runs alignment and attachment commands on small posed scenes and compares the node poses that
 * result with values worked out by hand. sceneWith() writes a command list into a story script,
 * TestStory loads it, and broadcasting "run" fires the list. Instant commands are checked straight
 * after the broadcast, while those that take time need frames() to move them on. The table-driven
 * tests build a fresh story for each case, because the commands change the nodes in place.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "storyrt/math/scalar.hpp"
#include "support/near.hpp"
#include "support/test_story.hpp"

namespace storyrt::test {
namespace {

/// A story of a few posed nodes that runs those commands on the event "run", and stops aligning on "stop".
std::string sceneWith(std::string_view commands) {
    // fmt::format() fills only the single {} after "run", so braces meant for Lua are doubled. The
    // text lands as further arguments of on(), which lets a caller pass several command tables
    // separated by commas. A scale left out stays nil, and left-out degrees count as 0.
    return fmt::format(R"(
        local function node(x, y, z, degrees, scale)
            local rotation = Quaternion(Vector3(0, 1, 0), math.rad(degrees or 0))
            return {{type = "Transform", transform = {{position = Vector3(x, y, z), rotation = rotation, scale = scale}}}}
        end
        def.cameras.MainCameraRig = node(0, 0, 0)
        def.actors = {{target = node(10, 0, 0, 30), goal = node(2, 4, 6, 90, Vector3(2, 2, 2)), other = node(1, 1, 1)}}
        machine("Main", {{start = {{active = {{"target", "goal", "other", "MainCameraRig"}}, actions = {{
            segment, on("run", {}), on("stop", {{"alignPositionOverTimeEnd", {{"target"}}}})}}}}}}))",
                       commands);
}

Quaternion yaw(double degrees) {
    return Quaternion::fromAxisAngle(Vector3::up, math::radians(degrees));
}

// Axes that the mask doesn't name come out as 0 rather than keeping the target's value: "Y" with
// offset 1 and factor 0.5 gives 4 * 0.5 + 1 = 3 for y, and x drops from 10 to 0. A mask without a
// known axis, such as "W", changes nothing. For rotation, the flag and factor turn goal's yaw of
// 90 into -45.
TEST(Alignment, InstantCommandsPlaceAndTurnTheTarget) {
    struct Case {
        const char* command;
        Vector3 position;
        Quaternion rotation;
    };
    // Half the horizontal view, from half of a 60 degree vertical view on a 1280 by 720 picture:
    // atan(0.577 * 1.778) is about 45.7 degrees.
    const double halfView = math::degrees(std::atan(std::tan(math::radians(30)) * 1280 / 720));
    const Case cases[] = {
        {R"({"alignPosition", {"target", "goal", "Y", 0, 1, 0, 0.5}})", {0, 3, 0}, yaw(30)},
        {R"({"alignPosition", {"target", "", "XYZ", 1, 2}})", {1, 2, 0}, yaw(30)},
        {R"({"alignPosition", {"target", "goal", "W"}})", {10, 0, 0}, yaw(30)},
        {R"({"alignRotation", {"target", "goal", "Y", 0, 10, 0}})", {10, 0, 0}, yaw(100)},
        {R"({"alignRotation", {"target", "goal", "Y", 0, 0, 0, true, 0.5}})", {10, 0, 0}, yaw(-45)},
        {R"({"alignRotation", {"target", "goal", "X", 0, 0, 0}})", {10, 0, 0}, yaw(0)},
        {R"({"alignOffscreen", {"target", "Left", 0}})", {0, 0, 0}, yaw(halfView)},
        {R"({"alignOffscreen", {"target", "Right", 5}})", {0, 0, 0}, yaw(-halfView - 5)},
        {R"({"rotateWorld", {"other", "", 45, "AddCameraYaw"}})", {1, 1, 1}, yaw(45)},
        {R"({"rotateWorld", {"other", "NotMainly", 45}})", {1, 1, 1}, yaw(45)},
        {R"({"rotateWorld", {"other", "Side", 45}})", {10, 0, 0}, yaw(30)},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.command);
        TestStory test(sceneWith(expected.command));
        test.story.broadcast("run");
        EXPECT_THAT(test.node("target").getPosition(), isNear(expected.position));
        EXPECT_THAT(test.node("target").getRotation(), isNear(expected.rotation));
        // The rig is active in the same state as the other nodes, yet rotateWorld must leave it
        // where it is.
        EXPECT_EQ(test.node("MainCameraRig").getPosition(), Vector3::zero);
    }
}

constexpr std::string_view follow = R"({"alignPositionOverTimeStart", {"target", "goal", "XYZ", 0, 0, 0, 1, 1, 1}})";

TEST(Alignment, OverTimeEasesInFollowsAndEasesBack) {
    TestStory test(sceneWith(follow), {.fps = 4});
    auto& target = test.node("target");
    test.story.broadcast("run");
    test.frames(3);
    // The first frame starts the blend at 0, so three frames at 4 fps cover half of its one
    // second: halfway from (10, 0, 0) to (2, 4, 6).
    EXPECT_THAT(target.getPosition(), isNear(Vector3{6, 2, 3}));

    test.node("goal").setPosition({20, 0, 0});
    test.frames(5);
    // With the blend over, the target sits on the goal's new position, so the task reads the goal
    // afresh instead of keeping the place it had at the start.
    EXPECT_THAT(target.getPosition(), isNear(Vector3{20, 0, 0}));

    test.story.broadcast("stop");
    test.frames(3);
    // The way back is eased too: half a second after "stop" the target is midway between 20 and
    // its old x of 10.
    EXPECT_THAT(target.getPosition(), isNear(Vector3{15, 0, 0}));
    test.frames(2);
    EXPECT_EQ(target.getPosition(), (Vector3{10, 0, 0}));
}

TEST(Alignment, OverTimeOutlastsItsGoalAndEndsWithItsTarget) {
    TestStory test(sceneWith(follow), {.fps = 4});
    // Counted before "run", so that the last check can tell whether the alignment task has gone.
    const auto tasks = test.story.scheduler().taskCount();
    test.story.broadcast("run");
    test.frames();
    test.story.destroy("goal");
    test.frames(8);
    // The goal is destroyed early in the blend, and the target still arrives at the goal's last
    // known position.
    EXPECT_THAT(test.node("target").getPosition(), isNear(Vector3{2, 4, 6}));

    test.story.destroy("target");
    test.frames();
    EXPECT_EQ(test.story.scheduler().taskCount(), tasks);
    EXPECT_FALSE(test.runtime.failed());
}

TEST(Attachment, PreservingKeepsTheWorldPoseUnderATurnedAndScaledParent) {
    const char* const cases[] = {
        R"({"attach", {"target", "goal", "On"}})",
        R"({"attach", {"target", "goal", "On"}}, {"attach", {"target", "other", "On"}})",
        R"({"attach", {"target", "goal", "On"}}, {"detach", {"target", "On"}})",
    };
    for (const std::string_view commands : cases) {
        SCOPED_TRACE(commands);
        TestStory test(sceneWith(commands));
        test.story.broadcast("run");
        const auto world = test.node("target").getWorld();
        EXPECT_THAT(world.position, isNear(Vector3{10, 0, 0}));
        EXPECT_THAT(world.rotation, isNear(yaw(30)));
        EXPECT_THAT(world.scale, isNear(Vector3::one));
        // A preserved world pose alone would also fit a command that did nothing, so the parent
        // link is checked as well.
        EXPECT_EQ(test.node("target").getParent().alive(), commands.find("detach") == std::string_view::npos);
    }
}

TEST(Attachment, KeepsTheLocalPoseOtherwiseAndRefusesCycles) {
    TestStory test(sceneWith(R"({"attach", {"target", "goal"}}, {"attach", {"goal", "target", "On"}},
                                {"attach", {"other", "other", "On"}})"));
    test.story.broadcast("run");
    // The local (10, 0, 0) is doubled by goal's scale, turned by 90 degrees to (0, 0, -20) and
    // moved by (2, 4, 6).
    EXPECT_THAT(test.node("target").getWorld().position, isNear(Vector3{2, 4, -14}));
    // Goal can't go under target, which is already its child, and other can't go under itself.
    // Each refusal logs one message and leaves the node without a parent.
    EXPECT_FALSE(test.node("goal").getParent() || test.node("other").getParent());
    EXPECT_EQ(test.node("other").getPosition(), Vector3::one);
    EXPECT_EQ(test.log.count("to itself or to its own descendant"), 2);
}

}  // namespace
}  // namespace storyrt::test
