/*
 * Checks the conventions of quaternions, poses and matrices: which factor applies first, the order
 * and sign of angles, and what comes back for degenerate input. Three helpers build turns about a
 * single axis, from which the tests compose larger rotations; forward is the negative z axis.
 * Results are compared within a tolerance, except where a value has to come back exact or
 * unchanged.
 */
#include <cstring>

#include "storyrt/math/scalar.hpp"
#include "support/near.hpp"

namespace storyrt {
namespace {

using math::halfpi;
using test::isNear;

const double rootHalf = std::sqrt(0.5);

Quaternion aboutX(double angle) {
    return Quaternion::fromAxisAngle({1, 0, 0}, angle);
}

Quaternion aboutY(double angle) {
    return Quaternion::fromAxisAngle({0, 1, 0}, angle);
}

Quaternion aboutZ(double angle) {
    return Quaternion::fromAxisAngle({0, 0, 1}, angle);
}

TEST(Quaternion, TheRightFactorAppliesFirst) {
    // The X turn tips forward to -up, which the Y turn leaves alone; in the other order the result
    // would be -right.
    EXPECT_THAT(Vector3::forward.rotateBy(aboutY(halfpi) * aboutX(-halfpi)), isNear(-Vector3::up));
    const Quaternion a = aboutY(1), b = aboutX(2);
    EXPECT_THAT(a * Quaternion::fromTo(a, b), isNear(b));
    // The angle is not folded to the shorter way round, which would be 2 * pi - 4, about 2.28.
    EXPECT_NEAR(Quaternion::angle(a, aboutY(5)), 4, 1e-9);
}

TEST(Quaternion, YawPitchAndRollReadBackAndSurviveAMatrix) {
    for (const double yaw : {-3.0, -1.0, 0.0, 0.3, 2.9}) {
        for (const double pitch : {-1.5, 0.0, 0.4}) {
            for (const double roll : {-3.0, -0.2, 0.0, 2.0}) {
                // Pitch and roll count against the sense of their axes, hence the minus signs. The
                // pitches stay within a quarter turn either way, where the three angles read back
                // uniquely.
                const Quaternion rotation = aboutY(yaw) * aboutX(-pitch) * aboutZ(-roll);
                EXPECT_THAT((Vector3{rotation.getYaw(), rotation.getPitch(), rotation.getRoll()}),
                            isNear(Vector3{yaw, pitch, roll}, 1e-7));
                const Quaternion back = Quaternion::fromMatrix(SRT{.rotation = rotation}.getMatrix());
                // A quaternion and its negative are the same rotation, and a matrix cannot tell
                // which of them it came from.
                EXPECT_THAT(back, testing::AnyOf(isNear(rotation), isNear(rotation * -1)));
            }
        }
    }
}

TEST(Quaternion, EulerAnglesAreSetAndReadInDifferentOrders) {
    const auto rotation = Quaternion::fromEuler(0.3, 0.5, 0.7);
    EXPECT_THAT(rotation, isNear(aboutZ(0.7) * aboutY(0.5) * aboutX(0.3)));
    EXPECT_THAT(rotation.getEuler(), isNear(Vector3{-0.0838, 0.6202, 0.6009}, 1e-4));
}

TEST(Quaternion, RoundingNeverMakesAnAngleNotANumber) {
    const auto [axis, angle] = Quaternion{0, 0, 0, 1 + 1e-15}.getAxisAngle();
    EXPECT_EQ(axis, Vector3::zero);
    EXPECT_EQ(angle, 0);
    // Tries many roundings of a pitch at its limit: a sine a hair above 1 would make the arc sine
    // NaN.
    for (int step = 0; step < 300; ++step) {
        const Quaternion turn = aboutY(0.01 * step);
        const Quaternion down = turn * aboutX(-halfpi);
        EXPECT_NEAR(down.getPitchDegrees(), 90, 1e-5);
        EXPECT_FALSE(math::isnan(down.getRoll()));
        EXPECT_NEAR(Quaternion::angle(down, down), 0, 1e-7);
        EXPECT_NEAR((turn * aboutZ(halfpi)).getEuler().z, halfpi, 1e-7);
    }
}

TEST(Quaternion, NormalizesWhateverTheScaleOfItsComponents) {
    // Squares of such components underflow to zero or overflow to infinity, so a length taken
    // directly from them would be useless; the square of 3e-160 keeps just a few digits.
    const double tiny = 1e-200, huge = 1e200, least = 5e-324;
    const std::pair<Quaternion, Quaternion> cases[] = {
        {{tiny, tiny, tiny, tiny}, {0.5, 0.5, 0.5, 0.5}},
        {{huge, huge, huge, huge}, {0.5, 0.5, 0.5, 0.5}},
        {{0, 0, least, 0}, {0, 0, 1, 0}},
        {{huge, 0, 0, 1}, {1, 0, 0, 0}},
        {{3e-160, 0, 0, 4e-160}, {0.6, 0, 0, 0.8}},
    };
    for (const auto& [given, unit] : cases) {
        EXPECT_TRUE(math::canNormalize(given));
        EXPECT_THAT(given.normalized(), isNear(unit));
        EXPECT_THAT(given * Quaternion::identity, isNear(unit));
    }
    EXPECT_NEAR((Quaternion{huge, huge, huge, huge}.normalize()), 2 * huge, 1e186);

    const double nan = std::nan(""), inf = INFINITY;
    for (const Quaternion& without : {Quaternion{0, 0, 0, 0}, Quaternion{nan, 0, 0, 1}, Quaternion{inf, 0, 0, 1}}) {
        EXPECT_FALSE(math::canNormalize(without));
        Quaternion kept = without;
        kept.normalize();
        // Compared byte by byte, since a NaN is unequal to itself.
        EXPECT_EQ(std::memcmp(&kept, &without, sizeof kept), 0);
    }
}

TEST(Quaternion, LooksAlongADirection) {
    EXPECT_THAT(Quaternion::lookAt(Vector3::right, Vector3::up), isNear(aboutZ(halfpi)));
    EXPECT_EQ(Quaternion::lookAt(Vector3::right, -Vector3::right), (Quaternion{0, 0, 0, 0}));
    EXPECT_THAT(Quaternion::lookAtWithUp(Vector3::right, Vector3::up), isNear(aboutY(-halfpi)));
    EXPECT_THAT(Quaternion::lookAtWithUp(Vector3::up, Vector3::up), isNear(Quaternion{0, -rootHalf, rootHalf, 0}));
}

TEST(Quaternion, SlerpTakesTheShortArcAndIsLinearWhenNear) {
    const Quaternion start;
    EXPECT_THAT(Quaternion::slerp(start, aboutY(2), 0.25), isNear(aboutY(0.5)));
    // The negated end is the same rotation, so the short arc of 2 radians is taken, and a factor
    // of 1.5 goes past it to 3. The nearer pair below is blended linearly instead and stops at its
    // end.
    EXPECT_THAT(Quaternion::slerp(start, aboutY(2) * -1, 1.5), isNear(aboutY(3)));
    EXPECT_THAT(Quaternion::slerp(start, aboutY(0.5), 2), isNear(aboutY(0.5)));
    EXPECT_THAT(Quaternion::slerp(start, aboutY(0.5), 0.5), isNear((start + aboutY(0.5)) / 2));
    EXPECT_EQ(Quaternion::slerp(aboutX(1), aboutX(1) * -1, 0.5), aboutX(1));
}

TEST(SRT, ScalesThenTurnsThenMovesAsItsMatrixDoes) {
    const SRT pose{{1, 2, 3}, aboutY(halfpi), {2, 3, 4}};
    // Scaled to {2, 3, 4}, turned to {4, 3, -2}, then moved by {1, 2, 3}.
    EXPECT_THAT(pose.transformPoint({1, 1, 1}), isNear(Vector3{5, 5, 1}));
    EXPECT_THAT(pose.getMatrix().applyTransform(Vector4::one), isNear(Vector4{5, 5, 1, 1}));
}

TEST(SRT, TheProductAppliesBothRotationsAndScalesToTheLeftPosition) {
    const SRT product = SRT{{1, 0, 0}, aboutY(halfpi), {2, 2, 2}} * SRT{{0, 5, 0}, aboutY(halfpi), {1, 3, 1}};
    EXPECT_EQ(product.scale, (Vector3{2, 6, 2}));
    // Both turns make half a circle: {1, 0, 0} becomes {-1, 0, 0}, is scaled to {-2, 0, 0} and
    // then moved by {0, 5, 0}.
    EXPECT_THAT(product.position, isNear(Vector3{-2, 5, 0}));
}

TEST(SRT, InversionUndoesARigidPoseAndKeepsAScaleOfZero) {
    const SRT rigid{{1, 2, 3}, aboutY(1) * aboutX(2)};
    EXPECT_THAT(rigid.inverted().transformPoint(rigid.transformPoint({4, 5, 6})), isNear(Vector3{4, 5, 6}));
    EXPECT_EQ((SRT{{1, 2, 3}, {}, {2, 4, 0}}.inverted()), (SRT{{-1, -2, -3}, {}, {0.5, 0.25, 0}}));
}

TEST(Matrix4, InvertsUnlessSingular) {
    const Matrix4 matrix{2, 3, 5, 7, -1, 4, 0, 2, 6, 1, -3, 8, 9, -2, 4, 1};
    Matrix4 inverse = matrix;
    inverse.invert();
    for (const Vector4& axis : Matrix4::identity.rows())
        EXPECT_THAT(inverse.applyTransform(matrix.applyTransform(axis)), isNear(axis));

    // The second row is twice the first, so there is no inverse, and invert() leaves the matrix as
    // it was.
    const Matrix4 singular{1, 2, 3, 4, 2, 4, 6, 8};
    inverse = singular;
    inverse.invert();
    EXPECT_EQ(inverse, singular);
}

TEST(Matrix4, AViewTakesTheEyeToTheOriginAndTheTargetAhead) {
    const auto view = Matrix4::lookAt({1, 2, 3}, {4, 2, 7}, Vector3::up);
    EXPECT_THAT(view.applyTransform({1, 3, 3, 1}), isNear(Vector4{0, 1, 0, 1}));
    // The target is sqrt(3^2 + 4^2) = 5 away, and ahead is negative z.
    EXPECT_THAT(view.applyTransform({4, 2, 7, 1}), isNear(Vector4{0, 0, -5, 1}));
}

}  // namespace
}  // namespace storyrt
