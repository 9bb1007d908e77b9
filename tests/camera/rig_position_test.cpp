/*
 * Checks where the rig puts the eye: at the bone, plus a boom along the view, plus what the head,
 * sticks, floor, elevator and translations add. Each case sets these sources up, runs frames and
 * compares `eye` with a sum written out from `origin` and `ahead`. Ten frames last one second, so
 * timed moves are caught halfway or after they have reached a limit.
 */
#include "support/rig_story.hpp"

namespace storyrt::test {
namespace {

// The bone's position in these stories; `ahead` is the boom of 10 for an unturned view, and it
// must be turned along with the view.
constexpr Vector3 origin{1, 2, 3};
constexpr Vector3 ahead{0, 0, -10};

TEST(RigPosition, BoomIsSquashedByPitch) {
    RigStory test("camera.cameraSquash = {positive = 2, negative = 0.5}");
    // Downwards the boom follows an ellipse with half axes 10 and 5. At 45 degrees its length is 1
    // / sqrt(0.5 / 100 + 0.5 / 25) = sqrt(40), so each component is sqrt(20).
    const double diagonal = std::sqrt(20.0);
    const std::pair<Quaternion, Vector3> cases[] = {{turned(90), {-10, 0, 0}},
                                                    {turned(0, -90), {0, 20, 0}},
                                                    {turned(0, 90), {0, -5, 0}},
                                                    {turned(0, 45), {0, -diagonal, -diagonal}}};
    for (const auto& [view, boom] : cases) {
        test.hold(view);
        EXPECT_THAT(test.eye(), isNear(origin + boom, 1e-6));
    }
}

TEST(RigPosition, EachDisplayCarriesTheEyeItsOwnWayAndTheListenerOnTheBoom) {
    struct Case {
        host::DisplayType display;
        std::optional<Vector3> head;
        Vector3 base;
        Vector3 boom;
    };
    const Vector3 head{1, 110, 2};
    // Without a head position the neck lowers the base by 1.235 and the boom raises the eye again.
    // With one, a headset measures height from 100 and caps it (110 - 100 = 10, cut to 8), while a
    // handheld display measures from 50 and leaves the bone out. The 360 display ignores the head.
    const Case cases[] = {
        {host::DT_HHD, {}, origin, ahead},
        {host::DT_360, head, origin, ahead},
        {host::DT_HMD, {}, origin + Vector3{0, -1.235, 0}, ahead * 0.5 + Vector3{0, 1.235, -0.715}},
        {host::DT_HMD, head, origin + Vector3{(1 + 4) * 2, 8, 2}, {}},
        {host::DT_HHD, head, {1, 60, -2}, {}},
    };
    for (const auto& each : cases) {
        RigStory test(R"(display.stereo = {neckLengthScalar = 10, boomScaler = 0.5, translationX = 4,
                                           translationScalerX = 2, translationMaxY = 8}
                         display.ar = {baselineCameraHeight = 50, translationScalerZ = -1})",
                      onDisplay(each.display));
        test.display().head = each.head;
        test.frames();
        EXPECT_THAT(test.eye(), isNear(each.base + each.boom));
        // The listener keeps the whole, unscaled boom even where the eye has a shorter one or
        // none.
        EXPECT_THAT(test.story.audioListenerPos.value(), isNear(each.base + ahead));
    }
}

TEST(RigPosition, CalibrationMakesTheHeadTheOriginOfARoomThatTurnsWithIt) {
    RigStory test("", onDisplay(host::DT_HMD));
    test.display().head = {5, 130, 7};
    test.rig().calibrate("Both");
    test.hold(turned(90), 2);
    EXPECT_THAT(test.view(), isTurn(turned(0)));
    // Calibration zeroes the heading and the head's place on the floor but not its height, which
    // stays 130 - 100 = 30.
    EXPECT_THAT(test.eye(), isNear(origin + Vector3{0, 30, 0}));

    test.display().head = {3, 130, 7};  // Two steps the way the viewer faces.
    test.frames();
    EXPECT_THAT(test.eye(), isNear(origin + Vector3{0, 30, -2}));
}

TEST(RigPosition, FloorOriginFollowsOnlyInHeightAndOnlyWithASpeed) {
    RigStory test("", onDisplay(host::DT_HMD));
    test.display().head = {0, 100, 0};
    test.rig().setFloorOrigin({4, 4, 4}, 0, 10);
    test.rig().setFloorOrigin({9, 9, 9}, 1, 0);
    test.frames(5);
    EXPECT_THAT(test.eye(), isNear(origin + Vector3{4, 4, 4}));

    test.rig().setFloorOrigin({0, 1000, 0}, 1, 10);
    test.frames();
    // One step of a critically damped follow over 1 second. The speed limit of 10 cuts the goal to
    // 4 + 10 = 14, the pull makes the distance 12, and the height becomes about 4.17.
    const double decay = 1 / (1 + 0.2 + 0.48 * 0.04 + 0.235 * 0.008);
    EXPECT_THAT(test.eye(), isNear(origin + Vector3{4, 14 - 12 * decay, 4}));

    test.engine.time().pause();
    test.frames();
    // While paused the height goes straight to its goal; x and z keep the 4 of the first call.
    EXPECT_THAT(test.eye(), isNear(origin + Vector3{4, 1000, 4}));
}

TEST(RigPosition, LeftStickWalksUnlessTheStoryBoundsTheElevator) {
    RigStory walking("stereo.interPupilaryDistanceScalar = 2");
    walking.engine.features().disable(devhost::Feature::InterpupillaryDistanceQuery);
    walking.engine.input().controller().axes = {1, 1};
    walking.hold(turned(90), 10);
    // Facing -x, the boom takes 10, the walk goes 2 ahead, and the 8 along -z are to the viewer's
    // right.
    EXPECT_THAT(walking.eye(), isNear(origin + Vector3{-10 - 2, 0, -8}));

    RigStory riding("stereo.elevatorMin = -5; stereo.elevatorMax = 100");
    riding.engine.input().controller().axes = {1, 1};
    // These frames let the lift reach its steady speed, so that the next second measures 17.5
    // units.
    riding.frames(40);
    const Vector3 before = riding.eye();
    riding.frames(10);
    EXPECT_THAT(riding.eye() - before, isNear(Vector3{0, 17.5, 0}, 0.01));
    riding.frames(30);
    EXPECT_THAT(riding.eye(), isNear(origin + ahead + Vector3{0, 100, 0}));
}

TEST(RigPosition, PointingWithTheTriggerHeldMovesTheElevator) {
    // The height depends on where the controller points: level goes down, 20 upwards rests, 40
    // upwards rises. Unequal limits tell the two directions apart.
    for (const auto& [pitch, level] : {std::pair{0.0, -5.0}, {-20.0, 0.0}, {-40.0, 6.0}}) {
        RigStory test("stereo.elevatorMin = -5; stereo.elevatorMax = 6");
        test.engine.input().controller().orientation = turned(0, pitch);
        test.engine.input().controller().axes[host::C_AXIS_TRIGGER_L] = 0.3;
        test.frames(20);
        EXPECT_DOUBLE_EQ(test.eye().y, origin.y + level) << pitch;
    }
}

TEST(RigPosition, DpadAndTouchpadRideTheElevatorAndDownWins) {
    struct Case {
        std::vector<host::GamepadButton> held;
        double touchpadY;
        double level;
    };
    // The touchpad counts only while pressed, and 0.1 is too close to its middle to move anything.
    const Case cases[] = {
        {{host::C_BUTTON_DPAD_UP}, 0, 6},
        {{host::C_BUTTON_DPAD_DOWN}, 0, -5},
        {{host::C_BUTTON_DPAD_UP, host::C_BUTTON_DPAD_DOWN}, 0, -5},
        {{host::C_BUTTON_TOUCHPAD}, 0.5, 6},
        {{host::C_BUTTON_TOUCHPAD}, -0.5, -5},
        {{host::C_BUTTON_TOUCHPAD}, 0.1, 0},
        {{}, 0.5, 0},
    };
    for (const auto& [held, touchpadY, level] : cases) {
        RigStory test("stereo.elevatorMin = -5; stereo.elevatorMax = 6");
        auto& pad = test.engine.input().controller();
        for (const auto button : held) pad.buttons.set(button, true);
        pad.axes[host::C_AXIS_TOUCHPAD_Y] = touchpadY;
        test.frames(20);
        EXPECT_DOUBLE_EQ(test.eye().y, origin.y + level) << held.size() << " buttons, touchpad " << touchpadY;
    }
}

TEST(RigPosition, PitchRaisesTheEyeAlongItsCurve) {
    // A level view is (10 - 0) / (10 + 30) = 0.25 of the way through the pitch range, and the
    // curve reshapes that share before it multiplies the range of 8.
    const std::pair<const char*, double> curves[] = {
        {"linear", 0.25}, {"easeInOut", std::sqrt(0.125)}, {"inverseEaseInOut", 0.5 - std::sqrt(0.125)}};
    for (const auto& [curve, share] : curves) {
        RigStory test;
        test.rig().experimentalSetPitchToElevation({.range = 8, .minPitch = 10, .maxPitch = -30}, 0, {}, curve);
        test.frames();
        EXPECT_NEAR(test.eye().y, origin.y + 8 * share, 1e-9) << curve;
    }
}

TEST(RigPosition, OnlyTheFirstAbsoluteTranslationStartsFromTheBone) {
    RigStory test;
    test.rig().experimentalCameraAddTranslation({11, 2, 3}, 1, "linear", "absolute");
    test.frames(5);
    EXPECT_THAT(test.eye(), isNear(Vector3{6, 2, 3} + ahead));

    test.rig().experimentalCameraAddTranslation({6, 22, 3}, 1, "linear", "absolute");
    test.frames(5);
    // The second move starts at {6, 2, 3}, where the first had got to; from the bone, x would be
    // 3.5 here.
    EXPECT_THAT(test.eye(), isNear(Vector3{6, 12, 3} + ahead));

    test.rig().experimentalCameraAddTranslation({1, 0, 0}, 0, "linear", "relative");
    test.frames();
    // A relative move adds to the {6, 12, 3} reached so far, and the sum now counts from the bone
    // instead of from zero.
    EXPECT_THAT(test.eye(), isNear(origin + Vector3{7, 12, 3} + ahead));
}

TEST(RigPosition, SoftClipBendsTowardsItsLimit) {
    // The limit is a lower one. Values well above it pass and values well below it become the
    // limit; at the limit itself a softness of 2 adds 1.
    EXPECT_EQ(clipValue(13, 10, 2), 13);
    EXPECT_EQ(clipValue(10, 10, 2), 11);
    EXPECT_EQ(clipValue(7, 10, 2), 10);
    EXPECT_EQ(clipValue(9.5, 10, 0), 10);
}

}  // namespace
}  // namespace storyrt::test
