/*
 * Checks the easing curves against a table of samples, then a few shape arguments, times beyond
 * the range and the edge cases of the scalar helpers. Each row holds a curve's share of the total
 * change at two times. One loop turns these shares into expected values for another begin, change
 * and duration, so a curve has to scale correctly in all three.
 */
#include "storyrt/math/easing.hpp"

#include <gtest/gtest.h>

#include "storyrt/math/scalar.hpp"

namespace storyrt::math {
namespace {

struct Samples {
    const char* name;
    double (*curve)(double t, double b, double c, double d);
    double early;  ///< At 0.3 of the duration.
    double late;   ///< At 0.8 of the duration.
    // The share reached at the full duration; easeInExpo and easeOutInExpo stop short of 1 and
    // state their own.
    double end = 1;
};

// The lambda passes four arguments, so further shape parameters take their defaults, and it
// captures nothing, so it converts to the plain function pointer in Samples.
#define CURVE(name) #name, [](double t, double b, double c, double d) { return name(t, b, c, d); }

const Samples curves[] = {
    {CURVE(easeLinear), 0.3, 0.8},
    {CURVE(easeInQuad), 0.090000, 0.640000},
    {CURVE(easeOutQuad), 0.510000, 0.960000},
    {CURVE(easeInOutQuad), 0.180000, 0.920000},
    {CURVE(easeOutInQuad), 0.420000, 0.680000},
    {CURVE(easeInCubic), 0.027000, 0.512000},
    {CURVE(easeOutCubic), 0.657000, 0.992000},
    {CURVE(easeInOutCubic), 0.108000, 0.968000},
    {CURVE(easeOutInCubic), 0.468000, 0.608000},
    {CURVE(easeInQuart), 0.008100, 0.409600},
    {CURVE(easeOutQuart), 0.759900, 0.998400},
    {CURVE(easeInOutQuart), 0.064800, 0.987200},
    {CURVE(easeOutInQuart), 0.487200, 0.564800},
    {CURVE(easeInQuint), 0.002430, 0.327680},
    {CURVE(easeOutQuint), 0.831930, 0.999680},
    {CURVE(easeInOutQuint), 0.038880, 0.994880},
    {CURVE(easeOutInQuint), 0.494880, 0.538880},
    {CURVE(easeInSine), 0.108993, 0.690983},
    {CURVE(easeOutSine), 0.453990, 0.951057},
    {CURVE(easeInOutSine), 0.206107, 0.904508},
    {CURVE(easeOutInSine), 0.404508, 0.706107},
    {CURVE(easeInExpo), 0.006812, 0.249000, 0.999},
    {CURVE(easeOutExpo), 0.875875, 0.997090},
    {CURVE(easeInOutExpo), 0.030750, 0.992684},
    {CURVE(easeOutInExpo), 0.492680, 0.530750, 0.9995},
    {CURVE(easeInCirc), 0.046061, 0.400000},
    {CURVE(easeOutCirc), 0.714143, 0.979796},
    {CURVE(easeInOutCirc), 0.100000, 0.958258},
    {CURVE(easeOutInCirc), 0.458258, 0.600000},
    {CURVE(easeInBounce), 0.069375, 0.697500},
    {CURVE(easeOutBounce), 0.680625, 0.940000},
    {CURVE(easeInOutBounce), 0.045000, 0.886250},
    {CURVE(easeOutInBounce), 0.386250, 0.545000},
    {CURVE(easeInBack), -0.080200, 0.294198},
    {CURVE(easeOutBack), 0.907132, 1.046451},
    {CURVE(easeInOutBack), -0.078833, 1.092556},
    {CURVE(easeOutInBack), 0.549676, 0.485486},
    {CURVE(easeInElastic), -0.003906, -0.125000},
    {CURVE(easeOutElastic), 0.875000, 1.001953},
    {CURVE(easeInOutElastic), 0.023939, 1.003906},
    {CURVE(easeOutInElastic), 0.492188, 0.484375},
};

TEST(Easing, EveryCurveHasItsShapeAtAnyBeginChangeAndDuration) {
    for (const auto& [name, curve, early, late, end] : curves) {
        SCOPED_TRACE(name);
        EXPECT_NEAR(curve(0, 5, -2, 10), 5, 1e-12);
        // Time 3 of 10 is the early sample: easeInQuad gives 5 - 2 * 0.09 = 4.82. The table is
        // rounded to six decimals and the change doubles that error, hence the wider tolerance.
        EXPECT_NEAR(curve(3, 5, -2, 10), 5 - 2 * early, 2e-6);
        EXPECT_NEAR(curve(8, 5, -2, 10), 5 - 2 * late, 2e-6);
        EXPECT_NEAR(curve(10, 5, -2, 10), 5 - 2 * end, 1e-12);
        EXPECT_EQ(curve(3, 5, 0, 10), 5) << "without a change";
    }
}

TEST(Easing, ShapeArgumentsAreUsedAndTimeIsNotClamped) {
    EXPECT_NEAR(easeOutElastic(0.7, 1, 2, 2, 3, 0.5), 3.259187, 1e-6);
    EXPECT_DOUBLE_EQ(easeOutInBack(0.8, 0, 1, 1, 0), easeOutInCubic(0.8));
    EXPECT_DOUBLE_EQ(easeInOutExpo(0.5), 0.50025);
    // Beyond the duration the formulas simply go on: 3 * (2 - 3) = -3 here, and ((4 - 2)^3 + 2) /
    // 2 = 5 below.
    EXPECT_DOUBLE_EQ(easeOutQuad(3), -3);
    EXPECT_DOUBLE_EQ(easeInOutCubic(2), 5);
}

TEST(Scalar, EdgesOfClampSignAndInfinity) {
    // With the bounds reversed, the lower one is tested first: 5 is below 10 and gives 10, while
    // 15 passes it and falls to 0.
    EXPECT_EQ(clamp(5, 10, 0), 10);
    EXPECT_EQ(clamp(15, 10, 0), 0);
    EXPECT_TRUE(isnan(saturate(std::nan(""))));
    EXPECT_EQ(sign(-0.0), 1);
    EXPECT_TRUE(isinf(infinity));
    EXPECT_FALSE(isinf(-infinity));
}

}  // namespace
}  // namespace storyrt::math
