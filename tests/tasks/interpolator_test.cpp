/*
 * Tests how an Interpolator moves numbers and vectors toward a goal on a clock set by hand. Frames
 * of half a second make each expected value plain arithmetic. The cases run from ordinary steps
 * and starts with nothing to do, through curves chosen by name, to saving, restoring and running
 * during a pause.
 */
#include "storyrt/tasks/interpolator.hpp"

#include <cmath>

#include <gtest/gtest.h>

#include "storyrt/foundation/table.hpp"
#include "storyrt/foundation/table_text.hpp"
#include "support/manual_time.hpp"

namespace storyrt {
namespace {

struct InterpolatorTest : testing::Test {
    // A half is exact in binary, so sums of frames carry no rounding error and values can be
    // compared with EXPECT_EQ.
    InterpolatorTest() { time.frameSeconds = 0.5; }

    test::ManualTime time;
    Interpolator<> number{time};
};

TEST_F(InterpolatorTest, ItEndsOnlyWithTheStepAfterTheOneThatReachesTheGoal) {
    number.startInterpolation(0, 10, 2);
    // Ten over 2 seconds in steps of 0.5 gives 2.5 a step. The fourth lands on the goal and still
    // counts as interpolating, so a caller gets to see the goal value before the end.
    for (const double expected : {2.5, 5.0, 7.5, 10.0}) {
        EXPECT_EQ(number.step().value, expected);
        EXPECT_TRUE(number.isInterpolating());
    }
    // The fifth step brings the elapsed time to 2.5, past the duration, which leaves -0.5. The
    // sixth adds no time, or the remainder would be -1.
    EXPECT_FALSE(number.step().isInterpolating);
    EXPECT_EQ(number.step().value, 10);
    EXPECT_EQ(number.remainingTime(), -0.5);
}

TEST_F(InterpolatorTest, AStepThatLandsOnTheDurationGivesTheVeryGoal) {
    // Computing 3 + (0.1 - 3) in doubles gives slightly more than 0.1, so the exact comparison
    // holds just when the goal itself is returned.
    number.startInterpolation(3, 0.1, 0.5);
    EXPECT_EQ(number.step().value, 0.1);
    EXPECT_TRUE(number.isInterpolating());
}

TEST_F(InterpolatorTest, StartsWithoutTimeOrDistanceEndAtOnceOrAtTheFirstStep) {
    // No duration, a duration that is not a number and a start at the goal end at once. The
    // negative duration alone still interpolates until its first step; the comparison with zero
    // below is false for NAN.
    for (const auto& [from, duration] : {std::pair{1.0, 0.0}, {1.0, NAN}, {5.0, 2.0}, {1.0, -1.0}}) {
        number.startInterpolation(from, 5, duration);
        EXPECT_EQ(number.isInterpolating(), duration < 0);
        EXPECT_EQ(number.step().value, 5);
        EXPECT_FALSE(number.isInterpolating());
    }
}

TEST_F(InterpolatorTest, TheNameChoosesTheCurve) {
    // One step of 0.5 in a duration of 2 is a quarter of the way: the cubic curve gives 4 * 0.25^3
    // = 0.0625. Names are case-sensitive, and the unknown "EaseInOut" moves linearly, to 0.25.
    for (const auto& [name, atAQuarter] :
         {std::pair{"easeInOut", 0.1464}, {"cubicEaseInOut", 0.0625}, {"expoInOut", 0.0151}, {"EaseInOut", 0.25}}) {
        number.startInterpolation(0, 1, 2, name);
        EXPECT_NEAR(number.step().value, atAQuarter, 1e-4) << name;
    }
}

TEST_F(InterpolatorTest, ASavedVectorGoesOnOverItsRemainingTime) {
    Interpolator<Vector3> vector(time);
    EXPECT_EQ(*table_text::val_to_str(vector.save()), R"({0,0,0,"none"})");
    vector.startInterpolation({}, {4, 8, -4}, 2, "custom");
    vector.step();

    Interpolator<Vector3> restored(time);
    ASSERT_TRUE(restored.restore(vector.save()));
    EXPECT_EQ(restored.remainingTime(), 1.5);
    // The record goes on from the value reached, (1, 2, -1), with 1.5 seconds left. A step of 0.5
    // covers a third of the remaining (3, 6, -3), which gives (2, 4, -2).
    EXPECT_EQ(restored.step().value, (Vector3{2, 4, -2}));
    EXPECT_EQ(restored.save()[4], "custom");
}

TEST_F(InterpolatorTest, ARecordThatNeverStartedOrIsDamagedChangesNothing) {
    number.startInterpolation(3, 10, 1.5, "easeInOut");
    // A record named "none" is valid, hence true, but does not disturb the interpolation that is
    // running.
    EXPECT_TRUE(number.restore(Table::list({1, 2, 3, "none"})));
    // No value, a text, a list that is too short, and a table in place of a number.
    for (const Value& damaged :
         {Value(), Value("x"), Value(Table::list({1, 2, 3})), Value(Table::list({1, Table::make(), 3, "linear"}))}) {
        EXPECT_FALSE(number.restore(damaged));
    }
    EXPECT_EQ(*table_text::val_to_str(number.save()), R"({3,10,1.5,"easeInOut"})");
}

TEST_F(InterpolatorTest, AnAsynchronousOneMovesDuringAPauseUntilItIsStopped) {
    Interpolator<> blend(time, Timer::Mode::Asynchronous);
    // Frames now last zero, so the movement can come from the process clock alone: one second of
    // four takes 0 to 2, a quarter of 8.
    time.pause();
    blend.startInterpolation(0, 8, 4);
    blend.step();
    time.processSeconds += 1;
    EXPECT_EQ(blend.step().value, 2);
    blend.stopInterpolation();
    time.processSeconds += 1;
    EXPECT_EQ(blend.step().value, 2);
}

}  // namespace
}  // namespace storyrt
