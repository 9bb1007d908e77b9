/*
 * Drives single camera behaviors by hand, without a story or a camera. The fixture is itself the
 * controller that the behaviors ask for the time, and tick() moves that time and the engine's
 * clock on together before it asks for an output. A behavior keeps its output until time passes or
 * a setter marks it as stale, so several cases tell a repeated request from a fresh evaluation.
 * Angles are a mix of radians and degrees, depending on the setter.
 */
#include <gmock/gmock.h>

#include "devhost/engine.hpp"
#include "storyrt/camera/behaviors/input_behaviors.hpp"
#include "storyrt/camera/behaviors/track_behaviors.hpp"
#include "storyrt/camera/behaviors/view_behaviors.hpp"
#include "storyrt/math/scalar.hpp"
#include "support/near.hpp"
#include "support/recorded_log.hpp"

namespace storyrt {
namespace {

using test::isNear;
using testing::DoubleNear;
using testing::Pointwise;

Quaternion yawed(double radians) {
    return Quaternion::fromAxisAngle(Vector3::up, radians);
}

Quaternion pitchedUp(double radians) {
    return Quaternion::fromAxisAngle(Vector3::right, radians);
}

class Behaviors : public testing::Test, BehaviorController {
protected:
    double getCurrentTime() const override { return now_; }

    /// The output half a second on, after which the frame's input is used up.
    template <class Output>
    Output tick(Behavior<Output>& behavior) {
        // Both clocks take the same step, as a behavior can reach the engine's time as well as the
        // controller's. Input is ended last, so that the output still sees this tick's movement.
        engine.time().advance(0.5);
        now_ += 0.5;
        const Output output = behavior.getOutput();
        engine.input().endFrame();
        return output;
    }

    std::vector<double> ticks(Behavior<>& behavior, int count) {
        std::vector<double> outputs(count);
        for (double& output : outputs) output = tick(behavior);
        return outputs;
    }

    // The order matters: log and engine are built from sink, and context from the members above
    // it.
    test::RecordedLog sink;
    Log log{sink};
    devhost::Engine engine{{.log = sink, .settings = {}, .features = {}}};
    BehaviorContext context{*this, engine, log};

private:
    double now_ = 0;
};

TEST_F(Behaviors, ARampEndsOneTickAfterItArrives) {
    Behavior<> behavior(context);
    behavior.deactivate(1);
    EXPECT_FALSE(behavior.isDeactivating());

    behavior.activate(2, 0, 1, "linear");
    EXPECT_THAT(ticks(behavior, 4), Pointwise(DoubleNear(1e-12), {0.25, 0.5, 0.75, 1.0}));
    EXPECT_TRUE(behavior.isActivating());
    EXPECT_EQ(tick(behavior), 1);
    EXPECT_FALSE(behavior.isActivating());

    // With no easing named, the ramp follows a cosine: a quarter of the way down it is at (1 + cos
    // 45°) / 2 = 0.853553.
    behavior.deactivate(2);
    EXPECT_THAT(ticks(behavior, 4), Pointwise(DoubleNear(1e-6), {0.853553, 0.5, 0.146447, 0.0}));
    EXPECT_TRUE(behavior.isActive());
    tick(behavior);
    EXPECT_FALSE(behavior.isActive());
}

TEST_F(Behaviors, AnInstantSwitchShowsAtTheNextTickAndNeverTurnsOff) {
    Behavior<> behavior(context);
    behavior.activate();
    EXPECT_EQ(tick(behavior), 1);

    behavior.deactivate();
    // Even a forced evaluation gives the old value while the time stands still; the switch takes
    // effect with the next tick.
    behavior.setIsDirty();
    EXPECT_EQ(behavior.getOutput(), 1);
    EXPECT_EQ(tick(behavior), 0);
    EXPECT_TRUE(behavior.isActive());

    behavior.log("fade");
    EXPECT_THAT(sink.lines, testing::ElementsAre("Behavior [ fade ]", "isActive true", "interpolatorParam 0"));
}

TEST_F(Behaviors, TheInitialHeadingCountsOnlyFreshEvaluationsAndThenKeepsItsTurn) {
    BehaviorCameraInitialHeading heading(context);
    heading.setInitialHeading(90);
    heading.setMaxCounter(2);
    heading.activate();
    tick(heading);
    // These requests fall on one moment and use up nothing of the limit of 2. If they counted, the
    // limit would be reached before the yaw of 0.25 is set, and the turn would not contain it.
    for (int request = 0; request < 5; ++request) heading.getOutput();

    heading.setCurrentYaw(0.25);
    EXPECT_THAT(heading.getOutput(), isNear(yawed(-math::halfpi - 0.25)));
    heading.setCurrentYaw(1);
    EXPECT_THAT(tick(heading), isNear(yawed(-math::halfpi - 0.25)));
    EXPECT_FALSE(heading.isActive());
}

TEST_F(Behaviors, PitchRemappingLiftsSteepViewsUntilTheFirstOneThatIsNot) {
    BehaviorCameraPitchRemapping remapping(context);
    remapping.setStartAngleThreshold(60, 80);
    remapping.activate();
    // Tilt is measured from straight down, so 0 looks at the ground and 90 at the horizon.
    // getPitchDegrees grows downwards, hence 90 minus it. The 90 passes the threshold of 80 and
    // switches remapping off, after which 40 stays 40.
    const auto shownTilt = [&](double tilt) {
        remapping.setOrientation(yawed(1) * pitchedUp(math::radians(tilt - 90)));
        return 90 - tick(remapping).getPitchDegrees();
    };
    EXPECT_NEAR(shownTilt(0), 60.1562, 1e-3);
    EXPECT_NEAR(shownTilt(40), 66.25, 1e-6);
    EXPECT_NEAR(shownTilt(90), 90, 1e-6);
    EXPECT_NEAR(shownTilt(40), 40, 1e-6);
    EXPECT_EQ(sink.count("PITCH REMAPPING [ "), 2);
    EXPECT_EQ(sink.count("PITCH REMAPPING OFF"), 1);
}

TEST_F(Behaviors, TheMouseTurnsWithItsButtonHeldAndOnlyYawsAHeadset) {
    BehaviorCameraMouse mouse(context);
    mouse.activate();
    engine.input().moveMouse({0, 0});
    engine.input().moveMouse({50, 50});
    EXPECT_EQ(tick(mouse), Quaternion::identity);

    engine.input().mouseButtons().set(host::MB_L_BUTTON, true);
    // The step counts from (50, 50), where the pointer went with the button up: 100 across and 50
    // along, at 0.002 radians a unit.
    engine.input().moveMouse({150, 100});
    EXPECT_THAT(tick(mouse), isNear(yawed(0.2) * pitchedUp(0.1)));

    engine.displayDevice().state.type = host::DT_HMD;
    // Another 100 across adds 0.2 of yaw, but the 200 along adds no pitch on a headset.
    engine.input().moveMouse({250, 300});
    EXPECT_THAT(tick(mouse), isNear(yawed(0.4) * pitchedUp(0.1)));
}

TEST_F(Behaviors, ATouchYawsByItsMovementAlongTheHorizon) {
    BehaviorCameraTouch touch(context);
    engine.input().touch(Vector2{0, 0});
    engine.input().touch(Vector2{100, 40});
    EXPECT_THAT(tick(touch), isNear(yawed(0.1)));

    // With the sensor rolled by a quarter turn, the second coordinate runs along the horizon: its
    // 300 units turn the view by 0.3, and the 400 of the first have no effect.
    touch.setSensorRoll(math::halfpi);
    engine.input().touch(Vector2{500, 340});
    EXPECT_THAT(tick(touch), isNear(yawed(0.1 - 0.3)));
}

TEST_F(Behaviors, TrackPitchFollowsTheParameterAboutTheUpAxis) {
    BehaviorCameraTrackPitch track(context);
    track.setStartPitch(10);
    track.setGoalPitch(40);
    EXPECT_EQ(tick(track), Quaternion::identity);
    track.activate(1, 0, 1, "linear");
    EXPECT_THAT(tick(track), isNear(yawed(math::radians(-20))));
}

TEST_F(Behaviors, TrackYawWorksOffItsDifferenceEverMoreSlowly) {
    BehaviorCameraTrackYaw track(context);
    // The start is in radians here, but setStartYaw takes degrees.
    track.setStartGoalYaw(math::pi, 90);
    EXPECT_EQ(sink.count("START 180   GOAL 90"), 1);
    EXPECT_EQ(tick(track), Quaternion::identity);

    track.activate();
    EXPECT_NEAR(tick(track).getYawDegrees(), 2.25, 1e-9);
    track.setStartYaw(177.75);
    EXPECT_NEAR(tick(track).getYawDegrees(), 4.5, 1e-9);
    // From 177.75 to -177.75 is 4.5 degrees across 180, not 355.5 back, so the sum of the earlier
    // steps now shrinks.
    track.setGoalYaw(-177.75);
    EXPECT_NEAR(tick(track).getYawDegrees(), 2.25, 1e-9);
}

TEST_F(Behaviors, TrackYawPitchArrivesAtItsGoalWithTheRollItHad) {
    BehaviorCameraTrackYawPitch track(context);
    const Quaternion rolled = Quaternion::fromAxisAngle(Vector3::forward, 0.3);
    track.setCurrentOrientation(rolled);
    track.setGoalYawPitch(80, 20);
    EXPECT_EQ(tick(track), rolled);

    track.activate();
    EXPECT_THAT(tick(track), isNear(yawed(math::radians(-80)) * pitchedUp(math::radians(20)) * rolled));
}

}  // namespace
}  // namespace storyrt
