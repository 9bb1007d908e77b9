/*
 * Puts camera controllers on objects of a small story and reads the objects' rotation and position
 * after some frames. The probe is turned to the left and the mouse button is already down when a
 * case begins, so a later mouse position acts as a drag and a result can be told from an unrotated
 * one. The last two cases need the camera rig and the render manager instead of the probe.
 */
#include <fmt/core.h>

#include "storyrt/camera/controllers/editor_camera_controller.hpp"
#include "storyrt/camera/rig/camera_rig_controller.hpp"
#include "storyrt/math/scalar.hpp"
#include "support/near.hpp"
#include "support/test_story.hpp"

namespace storyrt::test {
namespace {

/// "Probe" carries the component, faces left, and has had its first update.
struct ProbeStory : TestStory {
    explicit ProbeStory(std::string_view component)
        : TestStory(fmt::format(R"(def.actors.Probe = {{type = "Transform", components = {{{{{}}}}}}})", component)) {
        story.findOrCreate("Probe");
        // Set before the first frame, so that the controller's first update already finds this
        // rotation.
        probe().setRotation(left);
        input(R"({"mouse": [0, 0], "down": true})");
        frames();
    }

    host::Transform& probe() const { return node("Probe"); }

    const Quaternion left = Quaternion::fromAxisAngle(Vector3::up, math::halfpi);
};

TEST(FlyCamera, FliesAlongItsOwnAxesThroughAPauseAndCoasts) {
    ProbeStory test("type = 'FlyCameraController'");
    test.engine.time().pause();
    const auto hold = [&](bool down) {
        for (const auto key : {host::KB_W, host::KB_X, host::KB_A, host::KB_D})
            test.engine.input().keys().set(key, down);
    };
    // Facing left, W leads along -x and X down; A and D cancel out. A frame counts as 1/60 second
    // at 10 units a second, although the clock is paused.
    const Vector3 step = Vector3{-10, -10, 0} / 60;

    hold(true);
    test.frames(6);
    EXPECT_THAT(test.probe().getPosition(), isNear(step * 6));
    hold(false);
    test.frames(300);
    // Coasting adds 19 steps to the 6 flown, the sum for a speed that keeps 95 percent from frame
    // to frame: 0.95 / 0.05 = 19.
    EXPECT_THAT(test.probe().getPosition(), isNear(step * (6 + 19), 1e-5));
}

TEST(FlyCamera, TurnsByTheDirectionOfADragAndNotByItsSize) {
    ProbeStory test("type = 'FlyCameraController'");
    test.input(R"({"mouse": [500, 0]})");
    test.frames();
    // A drag of 500 and the later one of 1 both turn the view by this same step, in degrees.
    const double step = 0.2 * 50 / 60;
    EXPECT_NEAR(test.probe().getRotation().getYawDegrees(), 90 - step, 1e-9);

    test.input(R"({"mouse": [500, 1]})");
    test.frames();
    EXPECT_NEAR(test.probe().getRotation().getPitchDegrees(), step, 1e-5);
}

TEST(DragController, YawsAboutTheWorldsAxisAndPitchesAboutItsOwn) {
    ProbeStory test("type = 'DragController', sensitivity = 0.004");
    // 50 * 0.004 = 0.2 of yaw and 25 * 0.004 = 0.1 of pitch. The second frame brings no movement
    // and must not apply the drag again.
    test.input(R"({"mouse": [50, 25]})");
    test.frames(2);
    EXPECT_THAT(test.probe().getRotation(), isNear(Quaternion::fromEuler(0.1, math::halfpi + 0.2, 0)));
}

TEST(SensorController, KeepsItsRotationWhileTheSensorHasNoGoodReading) {
    ProbeStory test("type = 'SensorController'");
    auto& sensor = test.engine.sensor().state;
    EXPECT_TRUE(sensor.fusionEnabled);
    // The first reading is good: a quarter turn up times a quarter turn left, as from a device
    // held upright and facing left. The zero and the NaN quaternion after it must leave that
    // rotation in place.
    for (const Quaternion& reading : {Quaternion{0.5, 0.5, 0.5, 0.5}, {0, 0, 0, 0}, {std::nan(""), 0, 0, 1}}) {
        sensor.orientation = reading;
        test.frames();
        EXPECT_THAT(test.probe().getRotation(), isNear(test.left));
    }
}

TEST(CameraLevel, ReportsTheBottomOfItsBoundsWhileThereIsARig) {
    TestStory test(R"(def.actors.Floor = {type = "Actor", model = "test:box.vkd", transform = {position = {0, 2, 0}},
                                          components = {{type = "CameraLevel", offset = 0.25, boneName = "none"}}})");
    test.story.findOrCreate("Floor");
    test.frames();
    EXPECT_EQ(test.story.cameras().maincamerarigcontroller->state().inert.desiredFloorLevel, 1.75);
    EXPECT_EQ(test.log.count("CameraLevel:onStart boneIndex = -1"), 1);

    // Without a rig the level has nowhere to report to, and the next frame must get by without it.
    test.story.destroy("MainCameraRig");
    test.frames();
    EXPECT_FALSE(test.runtime.failed());
}

TEST(EditorCamera, GetsANewGraphAtEachStartAndLeavesTheStorysActive) {
    TestStory test("");
    auto& manager = test.engine.renderManager();
    for (const std::string number : {"0", "1"}) {
        test.story.restart();
        const auto mainView = manager.getMainRenderview();
        const auto editor = test.story.findOrCreate("EditorCam")
                                ->components()
                                .find("EditorCameraController")
                                .as<EditorCameraController>();
        test.frames();
        EXPECT_FALSE(editor->active);
        EXPECT_TRUE(manager.getRenderGraphByName("localrg" + number)->findNodeView("mainview"));
        EXPECT_TRUE(test.story.definitions()["renderviews"]["localview" + number]);
        EXPECT_EQ(manager.getMainRenderview(), mainView);
        EXPECT_EQ(test.node("EditorCam").getPosition(), (Vector3{0, 2, 10}));

        // Called directly, because the controller is inactive: it can draw its own view on request
        // while the story's main view stays the current one. The graph number keeps rising over
        // restarts.
        editor->reshape(640, 480);
        editor->render();
        const auto& shown = test.engine.renderer().state.displayed;
        EXPECT_EQ(shown->camera()->getName(), "EditorCam");
        EXPECT_EQ(shown->state.size->height, 480);
        EXPECT_EQ(test.story.width(), 640);
    }
    EXPECT_EQ(test.log.count("Editor reshaped to: 640, 480"), 2);
    EXPECT_FALSE(test.runtime.failed());
}

}  // namespace
}  // namespace storyrt::test
