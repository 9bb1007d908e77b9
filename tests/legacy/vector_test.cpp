/*
 * Pins the legacy four-component vector where its results depend on w, on the length of a normal
 * or on a zero vector.
 */
#include "storyrt/legacy/vector.hpp"

#include <gtest/gtest.h>

#include "storyrt/math/scalar.hpp"

namespace storyrt::legacy {
namespace {

TEST(LegacyVector, TreatsTheFourthComponentInItsOwnWay) {
    Vector vector{3, 0, 0, 4};
    // All four components count for the length, 5, and are divided by it, but w is not multiplied
    // again: 3 / 5 * 10 = 6 and 4 / 5 = 0.8.
    vector.setLength(10);
    EXPECT_EQ(toText(vector), "{6.00,0.00,0.00,0.80}");
    EXPECT_EQ(Vector::cross({1, 0, 0}, {0, 1, 0}), (Vector{0, 0, 1, 0}));
    EXPECT_EQ(toText(Vector{1, 2, -1, 7}.rotateBy(Quaternion::fromAxisAngle(Vector3::up, math::halfpi))),
              "{-1.00,2.00,-1.00,7.00}");
    EXPECT_EQ(Vector::lerp(2, Vector::zero, Vector::one), (Vector{2, 2, 2, 2}));
    EXPECT_DOUBLE_EQ(Vector::angle(Vector::up, Vector::right * 3).value(), math::halfpi);
    EXPECT_FALSE(Vector::angle(Vector::up, Vector::zero));
}

TEST(LegacyVector, ProjectionShortensALongNormalButKeepsAShortOne) {
    Vector normal = Vector::up * 4;
    EXPECT_EQ(Vector::reflect({1, 2, 3}, normal), (Vector{1, -2, 3}));
    EXPECT_EQ(normal, Vector::up);

    normal.scale(0.5);
    // A normal shorter than one is used as it is: the dot product 2 * 0.5 = 1 times 0.5 gives 0.5.
    EXPECT_EQ(Vector::project({1, 2, 3}, normal), Vector::up * 0.5);
}

}  // namespace
}  // namespace storyrt::legacy
