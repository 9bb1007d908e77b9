/*
 * Checks the pose and lens that the platform controller gives the main camera, on a desktop, a
 * handheld device and a headset. PlatformStory builds a rig and a platform from script text and
 * stops before the first frame, so a case can set the sensor or the input before the controller
 * first runs. The camera's rotation combines platform, heading correction and sensor according to
 * the mode; a boom along the view then sets its position. Later cases feed in broken readings,
 * extreme settings and objects destroyed in mid-run.
 */
#include <fmt/core.h>

#include "storyrt/camera/platform/camera_platform_controller.hpp"
#include "storyrt/camera/shared/sane.hpp"
#include "support/near.hpp"
#include "support/test_story.hpp"

namespace storyrt::test {
namespace {

/// To the left and up, in degrees.
Quaternion view(double yaw, double pitch = 0) {
    return Quaternion::fromEuler(math::radians(pitch), math::radians(yaw), 0);
}

StoryOptions phone() {
    StoryOptions options;
    options.settings["android"] = "true";
    return options;
}

/// The platform stands at (1, 2, 3), turned 30 degrees to the left, and has driven no frame yet.
struct PlatformStory : TestStory {
    // The groups go inside the controller's component, and more runs after the definitions, so it
    // can override them. Doubled braces are single ones once formatted. The rotation uses pi / 12
    // because a quaternion holds half the angle: 15 degrees for a turn of 30.
    explicit PlatformStory(std::string_view groups, const StoryOptions& options = {}, std::string_view more = {})
        : TestStory(fmt::format(R"(
            def.cameras.MainCameraRig = {{type = "Transform"}}
            def.cameras.Platform = {{type = "CameraPlatform",
                transform = {{position = {{1, 2, 3}}, rotation = {{0, math.sin(math.pi / 12), 0, math.cos(math.pi / 12)}}}},
                components = {{{{type = "CameraPlatformController", cameraName = "MainCamera", {}}}}}}} {})",
                                groups, more),
                    options) {
        story.findOrCreate("Platform");
    }

    /// Holds the device so that it shows that view.
    void hold(const Quaternion& look) { engine.sensor().state.orientation = view(0, 90) * look; }

    SRT camera() const { return node("MainCamera").getLocal(); }
    // Inverts fov = 2 * atan(height / 2 / focal length) for a film back 20.25 high: 22.8952
    // degrees gives back 50.
    const host::Perspective& lens() const { return story.maincamera()->perspective(); }
    /// On a desktop's film back.
    double focalLength() const { return 0.5 * 20.25 / std::tan(math::radians(lens().fov) / 2); }
    const Handle<CameraPlatformController>& controller() { return story.cameras().cameraPlatformController; }
};

constexpr Vector3 platformPosition{1, 2, 3};

TEST(CameraPlatform, TheFieldOfViewFollowsTheFilmBackOfTheDevice) {
    PlatformStory desktop("common = {nearClippingPlane = 2}");
    desktop.frames();
    EXPECT_NEAR(desktop.lens().fov, 22.8952, 1e-4);
    EXPECT_EQ(desktop.lens().znear, 2);
    EXPECT_EQ(desktop.lens().zfar, 1000);

    PlatformStory handheld("", phone());
    handheld.frames();
    EXPECT_NEAR(handheld.lens().fov, 65.2385, 1e-4);
}

TEST(CameraPlatform, EachModeComposesItsOrientation) {
    // The heading correction takes out the device's yaw of 45 and turns to -90, but leaves the
    // pitch of 10. With the platform's 30 added, that makes -60. The value 0.5 matches no mode and
    // leaves the camera unturned.
    const std::pair<const char*, Quaternion> cases[] = {{"ORIENTATION_MODE_SENSOR_ONLY", view(-90, 10)},
                                                        {"ORIENTATION_MODE_PLATFOR_SENSOR", view(-60, 10)},
                                                        {"ORIENTATION_MODE_PLATFORM_ONLY", view(30)},
                                                        {"0.5", Quaternion::identity}};
    for (const auto& [mode, expected] : cases) {
        PlatformStory test(fmt::format("common = {{orientationMode = {}}}, behavior = {{initialHeading = 90}}", mode),
                           phone());
        test.hold(view(45, 10));
        test.frames();
        EXPECT_THAT(test.camera().rotation, isNear(expected)) << mode;
    }
}

TEST(CameraPlatform, APlatformTurnedByNothingStandsUnturnedWithOneWarning) {
    // Unturned, the platform adds nothing to the sensor, or is all of the view.
    const std::pair<const char*, const char*> cases[] = {
        {"ORIENTATION_MODE_PLATFOR_SENSOR", "ORIENTATION_MODE_SENSOR_ONLY"},
        {"ORIENTATION_MODE_PLATFORM_ONLY", "ORIENTATION_MODE_PLATFORM_ONLY"}};
    for (const auto& [mode, likeMode] : cases) {
        PlatformStory test(fmt::format("common = {{orientationMode = {}}}", mode), phone(),
                           "def.cameras.Platform.transform.rotation = Quaternion(0, 0, 0, 0)");
        PlatformStory like(fmt::format("common = {{orientationMode = {}}}", likeMode), phone(),
                           "def.cameras.Platform.transform.rotation = nil");
        // Two looks in a row, so that both stories must also agree after the first frame has set
        // the heading.
        for (const Quaternion& look : {view(45, 10), view(-20, 30)}) {
            for (auto* story : {&test, &like}) {
                story->hold(look);
                story->frames();
            }
            EXPECT_THAT(test.camera().rotation, isNear(like.camera().rotation)) << mode;
        }
        EXPECT_EQ(test.log.count("def.cameras.Platform.transform.rotation: expected a rotation"), 1) << mode;
    }
}

TEST(CameraPlatform, TheHeadingHoldsFor120FramesAndTheSensorRotationComesLast) {
    PlatformStory test("", phone());
    test.frames(119);
    // Frame 120 still takes the sensor's yaw as straight ahead, so 20 shows as 0. From then on the
    // correction is fixed, and a yaw of 50 shows as 50 - 20 = 30.
    test.hold(view(20));
    test.frames();
    EXPECT_THAT(test.camera().rotation, isNear(view(0)));

    test.hold(view(50));
    const Quaternion sideways = Quaternion::fromAxisAngle(Vector3::forward, math::halfpi);
    test.engine.displayDevice().state.sensorRotation = sideways;
    test.frames();
    EXPECT_THAT(test.camera().rotation, isNear(view(30) * sideways));
}

TEST(CameraPlatform, TheBoomIsSquashedByThePitch) {
    PlatformStory test("mono = {squashNegative = 0.5, squashPositive = 2}", phone());
    // The length is the radius of an ellipse with half axes 10 along the horizon and 5 below it:
    // at -45 degrees, 1 / sqrt(0.5 / 100 + 0.5 / 25) = 6.3246. Upwards the other half axis is 10 *
    // 2 = 20.
    for (const auto& [pitch, length] : {std::pair{0.0, 10.0}, {-45, 6.3246}, {-90, 5}, {90, 20}}) {
        test.hold(view(0, pitch));
        test.frames();
        EXPECT_THAT(test.camera().position, isNear(platformPosition + test.camera().forward() * length, 1e-4)) << pitch;
    }
}

TEST(CameraPlatform, OnlyADeviceRemapsThePitchAndOnlyADesktopFollowsTheMouse) {
    for (const bool device : {true, false}) {
        PlatformStory test("behavior = {pitchRemappingActive = 1}", device ? phone() : StoryOptions{});
        // On the device, 50 degrees down is a tilt of 40, which remapping lifts to 66.25, and the
        // mouse has no effect. On the desktop the pointer's 600 units at 0.002 radians make 1.2,
        // and the held view counts for nothing.
        test.hold(view(0, -50));
        test.input(R"({"mouse": [0, 700], "down": true})");
        test.frames();
        test.input(R"({"mouse": [0, 100]})");
        test.frames();
        EXPECT_NEAR(test.camera().rotation.getPitchDegrees(), device ? 90 - 66.25 : math::degrees(1.2), 1e-6);
    }
}

TEST(CameraPlatform, AHeadsetGetsTheNeckAndTheScalars) {
    PlatformStory test(
        "stereo = {eyeDistance = 0.1, ipdScalar = 3, worldScalar = 5, fovScalar = 0.8, neckMultiplier = 2}");
    int toStereo = 0;
    test.story.dispatcher().addEventHook(
        "DISPLAY_SET_TO_STEREO", [&](auto, const auto&) { ++toStereo; }, true);
    test.frames();
    const auto& display = test.engine.displayDevice().state;
    // The script asks for 0.8, but the scalar reaches the display only once it is a headset.
    EXPECT_EQ(display.fovScalar, 1);

    test.input(R"({"display": "headset"})");
    test.frames(3);
    EXPECT_EQ(toStereo, 1);
    EXPECT_THAT(test.camera().position, isNear(platformPosition + Vector3{0, 1.9, -1.1}));
    EXPECT_EQ(display.interpupillaryDistanceScalar, 3);
    EXPECT_EQ(display.physicalToWorldScalar, 5);
    EXPECT_EQ(display.fovScalar, 0.8);
}

TEST(CameraPlatform, AMotionBoneGivesThePoseAndTheLensUntilAFocalRampTakesOver) {
    StoryOptions options;
    // The bone replaces the platform's own transform and settings: the camera stands at the bone's
    // position plus a boom of 4 along -z, not near (1, 2, 3).
    options.files["dolly.vkd"] = R"({"bones": {"head": {"position": [0, 7, 0], "attributes":
        {"focalLength": 75, "nearClippingPlane": 1, "farClippingPlane": 40, "orientationMode": 2, "monoBoomLength": 4}}}})";
    PlatformStory test("motion = {boneName = 'head'}", options, "def.cameras.Platform.model = 'test:dolly.vkd'");
    test.frames();
    EXPECT_THAT(test.camera().position, isNear(Vector3{0, 7, -4}));
    EXPECT_EQ(test.lens().zfar, 40);
    EXPECT_NEAR(test.focalLength(), 75, 1e-9);

    test.controller()->actionSetFocalLength(35, 2, "linear");
    // Thirty frames are half a second, a quarter of the ramp: 75 - 40 / 4 = 65. After its end the
    // ramp's 35 still holds against the bone's 75.
    test.frames(30);
    EXPECT_NEAR(test.focalLength(), 65, 1e-9);
    test.frames(100);
    EXPECT_NEAR(test.focalLength(), 35, 1e-9);
}

TEST(CameraPlatform, ASensorReadingThatIsNoNumberLeavesNoTrace) {
    PlatformStory test("", phone());
    test.hold(view(40, 20));
    test.frames();
    test.engine.sensor().state.orientation.x = std::nan("");
    test.engine.input().touch(Vector2{5, 5});
    // The last good reading stays in use, and these frames still count towards the 120 of the
    // heading. It is therefore fixed at 40 when the sensor recovers, and a yaw of 50 shows as 10.
    test.frames(130);
    EXPECT_THAT(test.camera().rotation, isNear(view(0, 20)));

    test.hold(view(50));
    test.frames();
    EXPECT_THAT(test.camera().rotation, isNear(view(10)));
}

TEST(CameraPlatform, WithoutASensorReadingTheSensorTermLooksStraightAhead) {
    PlatformStory test("common = {orientationMode = ORIENTATION_MODE_SENSOR_ONLY}", phone());
    test.engine.sensor().state.orientation = Quaternion{0, 0, 0, 0};
    test.frames();
    EXPECT_THAT(test.camera().rotation, isNear(Quaternion::identity));
}

TEST(CameraPlatform, DegenerateSettingsGiveAFiniteCamera) {
    // Among these are zero lengths, products that overflow, and infinity and NaN from Lua's 1/0
    // and 0/0. The story's size of zero by zero adds a missing aspect ratio, and the looks include
    // both poles and a zero quaternion.
    for (const char* groups :
         {"mono = {squashPositive = 0, squashNegative = 0}", "mono = {boomLength = 0}, common = {focalLength = 0}",
          "mono = {boomLength = 1e308, squashNegative = 1e308}, common = {focalLength = 0/0}",
          "behavior = {initialHeading = 1/0, pitchRemappingActive = 1, pitchRemappingThreshold = 0}",
          "behavior = {pitchRemappingActive = 1, pitchRemappingStartAngle = 0/0}"}) {
        PlatformStory test(groups, phone());
        test.story.setSize(0, 0);
        for (const Quaternion& look : {view(0, -90), view(0), view(0, 90), Quaternion{0, 0, 0, 0}}) {
            test.hold(look);
            test.frames();
            EXPECT_TRUE(isSane(test.camera().rotation) && std::isfinite(test.camera().position.length())) << groups;
            EXPECT_TRUE(std::isfinite(test.lens().fov)) << groups;
        }
    }
}

TEST(CameraPlatform, OutlivesItsCameraAndCountsAsNoneOnceItsOwnEventHasDestroyedIt) {
    PlatformStory test("");
    test.frames();
    test.story.destroy("MainCamera");
    test.frames();
    EXPECT_TRUE(test.controller());

    // The platform is destroyed from inside the event that its own update sends, so the controller
    // must get through the rest of that update without its object. The handle reads as empty
    // afterwards.
    test.story.dispatcher().addEventHook("DISPLAY_SET_TO_STEREO",
                                         [&](auto, const auto&) { test.story.destroy("Platform"); });
    test.input(R"({"display": "headset"})");
    test.frames(2);
    EXPECT_FALSE(test.controller());
    EXPECT_FALSE(test.runtime.failed());
}

}  // namespace
}  // namespace storyrt::test
