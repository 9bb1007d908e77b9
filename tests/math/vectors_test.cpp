/*
 * Checks the vector, colour and bounds types at run time and, through concepts and static
 * assertions, at compile time: which operators exist, that they work in constant expressions, and
 * how blends, angles, text and overlaps behave at their edges. The concepts turn the absence of an
 * operator into a value that a static_assert can test.
 */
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
    // A vector of length zero has no direction to scale, so it stays zero.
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
    // With x smaller and y greater neither vector is less than the other, so the negation of <
    // does not mean >=.
    EXPECT_FALSE(a < b || b < a || a >= b || a <= b);
    EXPECT_TRUE(a + b > a && a <= a && !(a < a));
}

template <class A, class B>
concept Addable = requires(A a, B b) {
    {a + b};
};
template <class A, class B>
concept Multipliable = requires(A a, B b) {
    {a * b};
};
template <class A, class B>
concept Divisible = requires(A a, B b) {
    {a / b};
};
template <class A>
concept Negatable = requires(A a) {
    {-a};
};

// Operands of different kinds never mix, and each type has only the operators that mean something for it.
static_assert(Addable<Vector3, Vector3> && !Addable<Vector3, Color> && !Addable<Vector3, Vector2>);
// Vector4 and Quaternion both hold four numbers and still may not be added.
static_assert(!Addable<Vector4, Quaternion> && !Addable<Vector3, double> && !Addable<Color, Vector4>);
static_assert(Multipliable<double, Vector2> && !Multipliable<double, Quaternion> && !Multipliable<double, Color>);
static_assert(Multipliable<Color, Color> && !Multipliable<Quaternion, Vector3> && !Multipliable<Vector3, Color>);
static_assert(Divisible<Vector4, double> && Divisible<Quaternion, Quaternion> && !Divisible<double, Vector3>);
static_assert(!Divisible<Color, Color> && !Divisible<Color, double>);
static_assert(Negatable<Vector2> && !Negatable<Quaternion> && !Negatable<Color>);

// They stay plain aggregates whose arithmetic can run at compile time.
static_assert(std::is_aggregate_v<Vector3> && std::is_aggregate_v<Quaternion> && std::is_aggregate_v<Color>);
static_assert(Vector3{1, 2, 3} + Vector3::one == Vector3{2, 3, 4} && -Vector2{1, -2} == Vector2{-1, 2});
static_assert(Vector4{6, 8, 2, 1} / Vector4{2, 4, 2, 1} == Vector4{3, 2, 1, 1} && 2 * Vector2{1, 2} == Vector2{2, 4});
static_assert(Quaternion{2, 4, 6, 8} / 2 - Quaternion{1, 2, 3, 4} == Quaternion{0, 0, 0, 0});
static_assert(Color::lerp(0.5, Color::black, Color::white) == Color{0.5, 0.5, 0.5, 1});
static_assert(Color{1, 2, 3, 4} * Color::grey == Color{0.5, 1, 1.5, 4} && Vector2{1, 2} != Vector2{1, 3});

// Called from a static_assert, which shows that the assigning operators work at compile time: {1,
// 1, 1} becomes {2, 3, 4}, then {1, 2, 3}, then {2, 4, 6}.
constexpr Vector3 accumulated() {
    Vector3 v{1, 1, 1};
    v += Vector3{1, 2, 3};
    v -= Vector3::one;
    v *= 2;
    return v;
}
static_assert(accumulated() == Vector3{2, 4, 6});

TEST(Vectors, BlendsAreClampedButForColours) {
    const Vector3 from{1, 2, 3}, to{3, 6, 9};
    EXPECT_EQ(Vector3::lerp(0.5, from, to), (Vector3{2, 4, 6}));
    EXPECT_EQ(Vector3::lerp(-1, from, to), from);
    // A NaN factor gives the end of the blend instead of spreading into the result.
    EXPECT_EQ(Vector3::lerp(std::nan(""), from, to), to);
    EXPECT_EQ(Vector4::lerp(Vector4::zero, Vector4::one, 2), Vector4::one);
    // Twice the way from {0, 0, 0, 0} to {0.5, 0.5, 0.5, 1} is {1, 1, 1, 2}.
    EXPECT_EQ(Color::lerp(2, {}, Color::grey), (Color{1, 1, 1, 2}));
}

TEST(Vectors, AnglesSurviveRoundingAndZero) {
    EXPECT_DOUBLE_EQ(Vector3::angle(Vector3::up, Vector3::zero), math::halfpi);
    for (int step = 1; step < 100; ++step) {
        // Rounding can push the cosine between a vector and itself just past 1, where an arc
        // cosine is NaN.
        const Vector3 vector{0.1 * step, 1, 1};
        EXPECT_NEAR(Vector3::angle(vector, vector), 0, 1e-7);
        EXPECT_NEAR(Vector3::angle(vector, -vector), math::pi, 1e-7);
    }
}

TEST(Vectors, ProjectionKeepsTheLengthOfTheNormal) {
    // The projection onto a unit normal is {0, 2, 0}; the length 2 of this one doubles it.
    EXPECT_EQ(Vector3::project({1, 2, 3}, {0, 2, 0}), (Vector3{0, 4, 0}));
    EXPECT_EQ(Vector3::reflect({1, 2, 3}, Vector3::up), (Vector3{1, -2, 3}));
}

TEST(Vectors, TextHasFourteenDigits) {
    EXPECT_EQ(toText(Vector3{1, 0.5, -2}), "{1,0.5,-2}");
    EXPECT_EQ(toText(Vector2{1.0 / 3, 1e-20}), "{0.33333333333333,1e-20}");
    EXPECT_EQ(toText(SRT{{4, 5, 6}}), "{ S = {1,1,1}, R = {0,0,0,1}, T = {4,5,6}}");
    // Elements left out come from the identity matrix, not from zero.
    EXPECT_EQ(toText(Matrix4{1, 2}), "{1,2,0,0,0,1,0,0,0,0,1,0,0,0,0,1}");
}

TEST(Bounds, FacesAreInsideButTouchingIsNoOverlap) {
    const Bounds box{-Vector3::one, Vector3::one};
    EXPECT_TRUE(box.contains({1, 0, -1}));
    EXPECT_FALSE(box.contains({0, 0, 1.01}));

    Bounds other = box;
    other.translateBy({2, 0, 0});
    // The first box ends at x = 1, where the second now begins.
    EXPECT_FALSE(box.overlaps(other));
    other.translateBy({-0.5, 1, 1});
    EXPECT_TRUE(box.overlaps(other));
    EXPECT_EQ(other.origin(), (Vector3{1.5, 1, 1}));
    // Full side lengths, not half of them: the box ran from -1 to 1 on each axis before it moved.
    EXPECT_EQ(other.exents(), (Vector3{2, 2, 2}));
}

}  // namespace
}  // namespace storyrt
