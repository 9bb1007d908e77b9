#include "storyrt/math/bounds.hpp"
#include "storyrt/math/scalar.hpp"
#include "support/near.hpp"

namespace storyrt {
namespace {

using test::isNear;

TEST(Vectors, NormalizingReturnsTheOldLengthAndLeavesZeroAlone) {
    Vector3 vector{3, 4, 0};
    EXPECT_EQ(vector.normalize(), 5);
    vector.setLength(10);
    EXPECT_THAT(vector, isNear(Vector3{6, 8, 0}));
    EXPECT_THAT((Vector2{3, 4}.normalized()), isNear(Vector2{0.6, 0.8}));

    Vector4 nothing;
    EXPECT_EQ(nothing.normalize(), 0);
    nothing.setLength(3);
    EXPECT_EQ(nothing, Vector4::zero);
}

TEST(Vectors, SpaceIsRightHanded) {
    EXPECT_EQ(Vector3::cross(Vector3::right, Vector3::up), -Vector3::forward);
    EXPECT_THAT(Vector3::forward.rotateBy(Quaternion::fromAxisAngle(Vector3::up, math::halfpi)),
                isNear(-Vector3::right));
    EXPECT_EQ((Vector2{1, 2}.perp()), (Vector2{2, -1}));
}

TEST(Vectors, ComparisonsHoldForEveryComponentOrNotAtAll) {
    const Vector2 a{1, 5}, b{2, 3};
    EXPECT_FALSE(a < b || b < a || a >= b || a <= b);
    EXPECT_TRUE(a + b > a && a <= a && !(a < a));
}

TEST(Vectors, BlendsAreClampedButForColours) {
    const Vector3 from{1, 2, 3}, to{3, 6, 9};
    EXPECT_EQ(Vector3::lerp(0.5, from, to), (Vector3{2, 4, 6}));
    EXPECT_EQ(Vector3::lerp(-1, from, to), from);
    EXPECT_EQ(Vector3::lerp(std::nan(""), from, to), to);
    EXPECT_EQ(Vector4::lerp(Vector4::zero, Vector4::one, 2), Vector4::one);
    EXPECT_EQ(Color::lerp(2, {}, Color::grey), (Color{1, 1, 1, 2}));
}

TEST(Vectors, AnglesSurviveRoundingAndZero) {
    EXPECT_DOUBLE_EQ(Vector3::angle(Vector3::up, Vector3::zero), math::halfpi);
    for (int step = 1; step < 100; ++step) {
        const Vector3 vector{0.1 * step, 1, 1};
        EXPECT_NEAR(Vector3::angle(vector, vector), 0, 1e-7);
        EXPECT_NEAR(Vector3::angle(vector, -vector), math::pi, 1e-7);
    }
}

TEST(Vectors, ProjectionKeepsTheLengthOfTheNormal) {
    EXPECT_EQ(Vector3::project({1, 2, 3}, {0, 2, 0}), (Vector3{0, 4, 0}));
    EXPECT_EQ(Vector3::reflect({1, 2, 3}, Vector3::up), (Vector3{1, -2, 3}));
}

TEST(Vectors, TextHasFourteenDigits) {
    EXPECT_EQ(toText(Vector3{1, 0.5, -2}), "{1,0.5,-2}");
    EXPECT_EQ(toText(Vector2{1.0 / 3, 1e-20}), "{0.33333333333333,1e-20}");
    EXPECT_EQ(toText(SRT{{4, 5, 6}}), "{ S = {1,1,1}, R = {0,0,0,1}, T = {4,5,6}}");
    EXPECT_EQ(toText(Matrix4{1, 2}), "{1,2,0,0,0,1,0,0,0,0,1,0,0,0,0,1}");
}

TEST(Bounds, FacesAreInsideButTouchingIsNoOverlap) {
    const Bounds box{-Vector3::one, Vector3::one};
    EXPECT_TRUE(box.contains({1, 0, -1}));
    EXPECT_FALSE(box.contains({0, 0, 1.01}));

    Bounds other = box;
    other.translateBy({2, 0, 0});
    EXPECT_FALSE(box.overlaps(other));
    other.translateBy({-0.5, 1, 1});
    EXPECT_TRUE(box.overlaps(other));
    EXPECT_EQ(other.origin(), (Vector3{1.5, 1, 1}));
    EXPECT_EQ(other.exents(), (Vector3{2, 2, 2}));
}

}  // namespace
}  // namespace storyrt
