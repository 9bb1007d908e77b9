/*
 * Runs a camera rig in small stories and compares the view it ends up with against a turn given as
 * yaw, pitch and roll in degrees. Most cases set options, issue rig commands, feed a sensor
 * reading with `hold` and then read `view`, which shows what the last frame left. Ten frames make
 * one second, and that is how frame counts match the durations in the commands. A positive pitch
 * looks down and a yaw of 90 faces along -x. The last case reads the sensor directly, without
 * frames.
 */
#include "storyrt/math/scalar.hpp"
#include "support/rig_story.hpp"

namespace storyrt::test {
namespace {

using math::degrees;

/// What a phone's own sensors report for a view: they are at rest when it lies flat.
Quaternion phoneReading(const Quaternion& view) {
    // An unturned reading makes a phone look straight down, a pitch of 90, so the turn by -90 in
    // front cancels that and leaves `view`.
    return turned(0, -90) * view;
}

void drag(RigStory& test, const Vector2& pixels) {
    auto& input = test.engine.input();
    // Moving the mouse to where it already is, with a frame of its own, leaves the next frame a
    // movement of exactly `pixels`.
    input.moveMouse(input.getMousePosition());
    test.frames();
    input.moveMouse(input.getMousePosition() + pixels);
    test.frames();
}

TEST(RigOrientation, CombinesSensorAndBoneByModeOnEveryDisplay) {
    // The bone is turned by 90, which mode 2 shows alone. Mode 0 shows only the reading, mode 1
    // adds both yaws (90 + 30 = 120), and 0.5, being none of these, leaves the view unturned.
    const std::pair<const char*, Quaternion> modes[] = {
        {"0", turned(30, 20, 10)}, {"1", turned(120, 20, 10)}, {"2", turned(90)}, {"0.5", turned(0)}};
    for (const auto display : {host::DT_HHD, host::DT_HMD, host::DT_360}) {
        for (const auto& [mode, expected] : modes) {
            RigStory test(std::string("camera.cameraOrientationMode = ") + mode, onDisplay(display));
            test.hold(turned(30, 20, 10));
            EXPECT_THAT(test.view(), isTurn(expected)) << "mode " << mode << ", display " << display;
            EXPECT_EQ(test.display().finalCamera->rotation, test.view());
        }
    }
}

TEST(RigOrientation, ARigTurnedByNothingStandsUnturnedWithOneWarning) {
    for (const char* mode : {"0", "1"}) {
        RigStory test(std::string("def.cameras.MainCameraRig.transform = {rotation = Quaternion(0, 0, 0, 0)}\n") +
                      "camera.cameraOrientationMode = " + mode);
        RigStory unturned(std::string("camera.cameraOrientationMode = ") + mode);
        for (const double yaw : {30, -50}) {
            test.hold(turned(yaw, 20, 10), 3);
            unturned.hold(turned(yaw, 20, 10), 3);
            EXPECT_THAT(test.view(), isTurn(unturned.view())) << "mode " << mode;
        }
        EXPECT_EQ(test.log.count("def.cameras.MainCameraRig.transform.rotation: expected a rotation"), 1);
    }
}

TEST(RigOrientation, PitchOffsetComesAfterTheControlsInMode0AndBeforeThemInMode1) {
    RigStory free("stereo.initialYawDelta = 90");
    RigStory riding("stereo.initialYawDelta = 90; camera.cameraOrientationMode = 1");
    for (auto* test : {&free, &riding}) {
        test->rig().cameraSetPitchOffset(30, 0, {});
        test->frames();
    }
    EXPECT_THAT(free.view(), isTurn(turned(90, 30)));
    // Bone and initial yaw add up to 180. The pitch of 30 went in before them, about an axis a
    // quarter turn off the final heading, so it comes out as roll.
    EXPECT_THAT(riding.view(), isTurn(turned(180, 0, 30)));
}

TEST(RigOrientation, PhoneTurnsItsSensorsFrameAndTheBoneToLandscape) {
    RigStory phone("", onAndroid());
    EXPECT_TRUE(phone.engine.sensor().state.fusionEnabled);
    EXPECT_THAT(phone.view(), isTurn(turned(0, 90)));
    phone.display().sensorRotation = turned(0, 0, 90);
    phone.hold(phoneReading(turned(40, 10)));
    EXPECT_THAT(phone.view(), isTurn(turned(40, 10, 90)));

    phone.display() = {.type = host::DT_HMD};
    phone.hold(turned(40, 10));
    EXPECT_THAT(phone.view(), isTurn(turned(40, 10)));

    RigStory fixed("camera.cameraOrientationMode = 2", onAndroid());
    EXPECT_THAT(fixed.view(), isTurn(turned(90, 0, -90)));
}

TEST(RigOrientation, MouseAndStickTurnADesktopButNeverPitchAHeadset) {
    RigStory test;
    drag(test, {50, 50});
    EXPECT_THAT(test.view(), isTurn(turned(0)));

    test.engine.input().mouseButtons().set(host::MB_L_BUTTON, true);
    drag(test, {100, -50});
    // A drag turns by 0.002 radians per pixel: 100 pixels across give 0.2 of yaw, and -50 give 0.1
    // of pitch.
    EXPECT_THAT(test.view(), isTurn(turned(degrees(0.2), degrees(0.1))));

    auto& axes = test.engine.input().controller().axes;
    axes[host::C_AXIS_RTHUMB_X] = 1;
    axes[host::C_AXIS_RTHUMB_Y] = 0.575;  // Half, beyond the dead zone.
    test.frames(10);
    // One second at full deflection turns by 1 radian. A dead zone of 0.15 makes 0.575 count as
    // 0.425 / 0.85 = 0.5, which takes 0.4 off the pitch.
    EXPECT_THAT(test.view(), isTurn(turned(degrees(0.2 - 1), degrees(0.1 - 0.4))));

    // This lies inside the dead zone, so the yaw stays put. The other axis is still pushed, yet
    // the headset shows no pitch at all.
    axes[host::C_AXIS_RTHUMB_X] = 0.14;
    test.display().type = host::DT_HMD;
    test.frames();
    EXPECT_THAT(test.view(), isTurn(turned(degrees(0.2 - 1))));
}

TEST(RigOrientation, FingerTurnsAPhoneOnlyAlongTheHorizon) {
    // With the phone on its side the same finger path runs up and down, which gives no yaw, and
    // upside down it gives the opposite yaw.
    for (const auto& [roll, yaw] : {std::pair{0.0, degrees(0.2)}, {90.0, 0.0}, {180.0, degrees(-0.2)}}) {
        RigStory test("", onAndroid());
        test.engine.input().touch(Vector2{0, 0});
        test.hold(phoneReading(turned(0, 0, roll)));
        test.engine.input().touch(Vector2{100, 0});
        test.frames(2);
        EXPECT_THAT(test.view(), isTurn(turned(yaw, 0, roll))) << roll;
    }
}

TEST(RigOrientation, AbsoluteYawIgnoresASecondRequestAndWrapsOnOneSide) {
    RigStory test;
    test.rig().cameraSetAbsoluteYaw(90, 2, "linear");
    test.frames(10);
    EXPECT_THAT(test.view(), isTurn(turned(-45)));
    test.rig().cameraSetAbsoluteYaw(0, 0, "linear");
    // The first request takes 2 seconds. Had the one for 0 been accepted, the view would not go on
    // to -90; the eleventh frame carries it past the end.
    test.frames(11);
    EXPECT_THAT(test.view(), isTurn(turned(-90)));

    // The goal is the request with its sign changed, and only a goal above 180 is brought round
    // here: 200 becomes -160, but -200 stays.
    for (const auto& [yaw, goal] : {std::pair{-200.0, -160.0}, {200.0, -200.0}}) {
        RigStory wrapped;
        wrapped.rig().cameraSetAbsoluteYaw(yaw, 0, {});
        wrapped.frames();
        EXPECT_NEAR(wrapped.rig().state().absoluteYaw.yawAbsoluteAngle, goal, 1e-9);
    }

    RigStory phone("", onAndroid());
    phone.hold(phoneReading(turned(10)));
    phone.rig().cameraSetAbsoluteYaw(30, 0, {});
    phone.frames();
    EXPECT_THAT(phone.view(), isTurn(turned(60)));
}

TEST(RigOrientation, DesiredYawWatchesOneFrameMoreThanAskedAndTheCKeyAimsAgain) {
    RigStory test;
    test.rig().cameraSetDesiredInitialYaw(30, 2);
    // Asked for 2 frames, the rig holds 30 for 3 readings. After that it keeps the last
    // correction, 30 - 50 = -20, so a heading of 60 shows as 40.
    for (const double heading : {10, 20, 50}) {
        test.hold(turned(heading));
        EXPECT_THAT(test.view(), isTurn(turned(30)));
    }
    test.hold(turned(60));
    EXPECT_THAT(test.view(), isTurn(turned(40)));

    test.input(R"({"key": "C"})");
    test.frames(2);
    EXPECT_THAT(test.view(), isTurn(turned(30)));
}

TEST(RigOrientation, PitchOffsetTurnsAboutTheVerticalWhenTheDeviceIsOnItsSide) {
    for (const double side : {1, -1}) {
        RigStory test;
        test.rig().cameraSetPitchOffset(10, 0, {});
        test.hold(turned(0, 0, 120 * side));
        EXPECT_THAT(test.view(), isTurn(turned(-10 * side, 0, 120 * side)));
    }
}

TEST(RigOrientation, PitchRemappingEndsOnceTheViewerHasLookedUp) {
    RigStory test("camera.pitchRemap = {enable = 1, threshold = 80, startAngle = 60}");
    test.hold(turned(25, 50));
    EXPECT_THAT(test.view(), isTurn(turned(25, 90 - 66.25)));
    test.hold(turned(0, 90));
    EXPECT_THAT(test.view(), isTurn(turned(0, 90 - 60.15625)));
    // A pitch of 9 is 81 away from straight down, beyond the threshold of 80, which ends the
    // remapping; the same 50 as before now passes unchanged.
    test.hold(turned(0, 9));
    test.hold(turned(0, 50));
    EXPECT_THAT(test.view(), isTurn(turned(0, 50)));
}

TEST(RigOrientation, YawLockKeepsItsLastCorrection) {
    RigStory test;
    test.rig().cameraSetYawLock(45, "Once");
    test.hold(turned(10, 20, 5));
    test.hold(turned(30, 20, 5));
    EXPECT_THAT(test.view(), isTurn(turned(65, 20, 5)));

    test.rig().cameraSetYawLock(-10, "TurnOn");
    test.hold(turned(100));
    test.hold(turned(120, -30, 8));
    EXPECT_THAT(test.view(), isTurn(turned(-10, -30, 8)));

    test.rig().cameraSetYawLock(0, "TurnOff");
    test.hold(turned(125));
    // The last locked frame turned 120 into -10, a correction of -130, and 125 - 130 = -5.
    EXPECT_THAT(test.view(), isTurn(turned(-5)));
}

TEST(RigOrientation, AVerticalClampKeepsTheHeading) {
    EXPECT_THAT(clampVertical(turned(70, 10), math::radians(25)), isTurn(turned(70, -25)));
}

TEST(RigOrientation, ConstraintBlendsInAndIsAcceptedOnce) {
    RigStory test;
    test.rig().experimentalConstraintYawPitch(1, "linear", 80, 0);
    test.frames(5);
    EXPECT_THAT(test.view(), isTurn(turned(40)));
    test.frames(6);
    test.rig().experimentalConstraintYawPitch(0, "linear", 0, 45);
    test.hold(turned(-20, 30, 15));
    EXPECT_THAT(test.view(), isTurn(turned(80, 0, 15)));
}

TEST(RigOrientation, ABlendingConstraintKeepsTheViewAUnitTurnAndTheBoomItsLength) {
    RigStory test;
    test.rig().experimentalConstraintYawPitch(1, "linear", 40, 0);
    test.frames(5);
    EXPECT_THAT(test.view(), isTurn(turned(20)));
    // Mixing two turns component by component gives a quaternion shorter than 1, so the length is
    // checked apart from the turn.
    EXPECT_NEAR(test.view().length(), 1, 1e-12);
    EXPECT_NEAR((test.eye() - Vector3{1, 2, 3}).length(), 10, 1e-9);
}

void offsetBy(RigStory& test, const Vector3& offset, const Easing& easing,
              ProjectiveRemapMode mode = ProjectiveRemapMode::FreeOrientation) {
    test.rig().setProjectiveOffset(offset, offset, 0, easing, mode, true);
    // The roll is taken out for exactly these 30 frames, so a caller sees the last of them and one
    // more frame brings the roll back.
    test.frames(30);
}

TEST(RigProjectiveOffset, HalvesTheTiltOnAHandheldDisplayOnly) {
    RigStory test;
    offsetBy(test, {7, 0, 1}, "linear");
    test.hold(turned(30, 20));
    // A unit vector 20 below the horizon plus a level one of the same heading points halfway
    // between them, 10 below.
    EXPECT_THAT(test.view(), isTurn(turned(30, 10)));
    EXPECT_NEAR(test.rig().state().sensor.sensorPitchDegrees, 20, 1e-9);

    test.display().type = host::DT_360;
    test.frames();
    EXPECT_THAT(test.view(), isTurn(turned(30, 20)));
}

TEST(RigProjectiveOffset, TakesTheRollOutForThirtyFramesAndHoldsItsPointNearStraightDown) {
    RigStory test;
    test.hold(turned(0, 0, 20));
    offsetBy(test, {0, 0, 1}, "linear");
    EXPECT_THAT(test.view(), isTurn(turned(0)));
    test.frames();
    EXPECT_THAT(test.view(), isTurn(turned(0, 0, 20)));

    test.hold(turned(0, 80));
    test.hold(turned(90, 80), 5);
    // So close to straight down the level part keeps its old heading of 0, the -z direction,
    // although the device has turned to 90.
    const Vector3 device{-std::cos(math::radians(80)), -std::sin(math::radians(80)), 0};
    EXPECT_THAT(Vector3::forward.rotateBy(test.view()), isNear((device - Vector3{0, 0, 1}).normalized()));
}

TEST(RigProjectiveOffset, SnapsBetweenPortraitAndLandscapeEvenWhilePaused) {
    RigStory test;
    offsetBy(test, {0, 0, 1}, "constant", ProjectiveRemapMode::OrientationSnapping);
    test.hold(turned(0, 0, 45));
    EXPECT_THAT(test.view(), isTurn(turned(0)));

    test.engine.time().pause();
    // At a roll of 45 the view still stood upright; 55 starts the snap, which is half done after 3
    // frames even though time stands still.
    test.hold(turned(0, 0, 55), 3);
    EXPECT_THAT(test.view(), isTurn(turned(0, 0, 45)));
    test.frames(4);
    EXPECT_THAT(test.view(), isTurn(turned(0, 0, 90)));
}

TEST(RigSensor, KeepsTheLastGoodReading) {
    RigStory test;
    test.hold(turned(20));
    test.rig().cameraSetDesiredInitialYaw(50, 0);
    // The reading is not a number, so the heading of 20 stays in use and is aimed at 50. The
    // correction of 30 then turns 25 into 55.
    test.hold({NAN, 0, 0, 1});
    EXPECT_THAT(test.view(), isTurn(turned(50)));
    test.hold(turned(25));
    EXPECT_THAT(test.view(), isTurn(turned(55)));
    EXPECT_TRUE(CameraRigController::checkSave(test.rig().save()));
}

TEST(RigSensor, NoReadingLooksStraightAheadOnEveryPlatform) {
    for (const auto& options : {StoryOptions{}, onAndroid()}) {
        RigStory test({}, options);
        test.hold(turned(20));
        // All zeros means no reading at all: unlike a NaN it does not keep the earlier heading,
        // and a phone looks level instead of down.
        test.hold({0, 0, 0, 0});
        EXPECT_THAT(test.view(), isTurn(turned(0)));
        EXPECT_THAT(test.display().finalCamera->rotation, isTurn(turned(0)));
        EXPECT_EQ(test.rig().state().sensor.axes.forward, Vector3::forward);
    }
}

TEST(RigSensor, RestartsTheSensorsOfKnownPhonesAfter120FaultyReadings) {
    RigStory test;
    auto& sensor = test.engine.sensor().state;
    const auto read = [&](SensorReader& reader, const Quaternion& reading, int count) {
        sensor.orientation = reading;
        while (count-- > 0) reader.read();
    };
    test.engine.system().state.model = "htc One";
    SensorReader sound(test.engine);
    read(sound, Quaternion::identity, 300);
    EXPECT_TRUE(sensor.active.empty());

    test.engine.system().state.model = "SM-G900F";
    SensorReader flaky(test.engine);
    read(flaky, Quaternion::identity, 120);
    // Good readings do not reset the count of faulty ones, or the 10 that follow could not bring
    // about the restart.
    read(flaky, turned(5), 50);
    EXPECT_TRUE(sensor.active.empty());
    read(flaky, Quaternion::identity, 10);
    EXPECT_FALSE(sensor.active.at(host::ST_MAGNETIC_FIELD));
    read(flaky, Quaternion::identity, 1);
    EXPECT_TRUE(sensor.active.at(host::ST_MAGNETIC_FIELD));

    sensor.fusionEnabled = true;
    // A NaN counts as faulty just as an unturned reading does. The next remedy switches fusion off
    // instead of restarting the magnetic sensor.
    read(flaky, {0, NAN, 0, 1}, 109);
    EXPECT_TRUE(sensor.fusionEnabled);
    read(flaky, {0, NAN, 0, 1}, 1);
    EXPECT_FALSE(sensor.fusionEnabled);
}

}  // namespace
}  // namespace storyrt::test
