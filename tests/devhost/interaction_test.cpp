/*
 * Checks which pairs of shapes the trigger service counts as meeting, and how it filters and
 * counts queries by layer and owner. The fixture holds one service, and meet() turns two shapes
 * into two queries that look for each other, so a pair is always tried from both sides. One test
 * walks a table of near hits and near misses, another compares the service with distances worked
 * out for a rotated cube, and the last evaluates five queries together.
 */
#include <random>

#include <gtest/gtest.h>

#include "devhost/interaction/trigger.hpp"

namespace devhost {
namespace {

using namespace storyrt;
using host::Cone;
using host::Query;

class Interaction : public testing::Test {
protected:
    /// A cube with sides of 2 about the origin, its triangles wound both ways.
    host::PlacedHull cube(const SRT& pose) {
        // Corner i takes the signs of x, y and z from bits 0, 1 and 2 of i, so corner 5 (binary
        // 101) is at (1, -1, 1). The two triangles of a face share a diagonal through its middle,
        // which is the seam that a ray at the centre of a face runs into.
        host::HullMesh mesh{{}, {0, 1, 3, 0, 2, 3, 4, 5, 7, 4, 6, 7, 0, 1, 5, 0, 4, 5,
                                 2, 3, 7, 2, 6, 7, 0, 2, 6, 0, 4, 6, 1, 3, 7, 1, 5, 7}};
        for (int i = 0; i < 8; ++i)
            mesh.vertices.push_back({i & 1 ? 1.0 : -1.0, i & 2 ? 1.0 : -1.0, i & 4 ? 1.0 : -1.0});
        return {service.createConvexHull(mesh), pose};
    }

    std::vector<host::QueryResult> evaluate(const std::vector<Query>& queries) {
        std::vector<host::QueryResult> results;
        EXPECT_TRUE(service.evaluate(queries, results));
        return results;
    }

    bool meet(const Query::Shape& a, const Query::Shape& b) {
        // Each query is on the layer that the other looks for. The owners are the addresses of the
        // two shapes, which must differ because queries of the same owner do not count each other.
        const auto results = evaluate({{a, 1, 2, &a}, {b, 2, 1, &b}});
        EXPECT_EQ(results[0].hitcount, results[1].hitcount);
        return results[0].hitcount == 1;
    }

    Trigger service{[] { return Handle<host::Camera>(); }};
};

SRT at(const Vector3& position) {
    return {.position = position, .rotation = {}};
}

TEST_F(Interaction, ShapesMeetWhereTheyHaveAPointInCommon) {
    // The direction has length 3, so the cases that use this ray also cover rays that are not
    // normalized.
    const Ray ahead{{}, {0, 0, -3}};
    // The angle runs from the axis to the side: at z = -5 the cone is 5 units wide on each side,
    // so a ray at height 4.9 crosses it and one at 5.1 does not.
    const Cone cone{{}, Vector3::forward, 45};
    // The field of view is vertical: at z = -5 the frustum reaches 5 units up and, with the aspect
    // ratio of 2, 10 units sideways, which takes in x = 9.9.
    const auto frustum = service.buildFrustum({}, {.fov = 90, .aspectRatio = 2, .znear = 1, .zfar = 10});
    const auto box = cube(at({0, 0, -5}));
    const host::PlacedHull pane{
        service.createConvexHull({{{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}}, {0, 1, 2, 0, 2, 3}}),
        at({0, 0, -5})};
    const double nan = std::nan("");

    // The numbers sit just on either side of a limit. The corner (1, 1, -4) of the box is sqrt(3),
    // about 1.732, from (2, 2, -3), so radius 1.74 meets it and 1.73 does not. The side of the
    // cone is 2 * sin(45°), about 1.414, from (2, 0, 0), hence 1.42 and 1.41.
    const struct {
        const char* name;
        Query::Shape a, b;
        bool expected;
    } cases[] = {
        {"ray through a sphere", ahead, Sphere{{0.9, 0, -5}, 1}, true},
        {"ray past a sphere", ahead, Sphere{{1.1, 0, -5}, 1}, false},
        {"sphere behind a ray", ahead, Sphere{{0, 0, 5}, 1}, false},
        {"ray from inside a sphere", ahead, Sphere{{0, 0, 0.5}, 1}, true},
        {"rays that cross", ahead, Ray{{3, 0, -2}, {-1, 0, 0}}, true},
        {"rays that would cross behind", ahead, Ray{{3, 0, 2}, {-1, 0, 0}}, false},
        {"parallel rays", ahead, Ray{{1, 0, 0}, {0, 0, -1}}, false},
        {"ray across a cone", Ray{{-9, 4.9, -5}, {1, 0, 0}}, cone, true},
        {"ray over a cone", Ray{{-9, 5.1, -5}, {1, 0, 0}}, cone, false},
        {"ray that a cone takes in far away", Ray{{99, 0, 0}, {0.9, 0, -1}}, cone, true},
        {"ray across a cone's mirror image", Ray{{-9, 0, 5}, {1, 0, 0}}, cone, false},
        {"ray along the seam of two triangles", ahead, box, true},
        {"ray past a hull", Ray{{1.01, 0, 0}, {0, 0, -1}}, box, false},
        {"ray at a scaled hull", Ray{{1.9, 0, 0}, {0, 0, -1}}, cube({{0, 0, -5}, {}, {2, 1, 1}}), true},
        {"ray through a flat hull", ahead, pane, true},
        {"ray in the plane of a flat hull", Ray{{-9, 0, -5}, {1, 0, 0}}, pane, true},
        {"ray away from a flat hull", Ray{{}, {0, 0, 1}}, pane, false},
        {"ray through the wide side of a frustum", Ray{{9.9, 9, -5}, {0, -1, 0}}, frustum, true},
        {"ray before a frustum", Ray{{-9, 0, -0.9}, {1, 0, 0}}, frustum, false},
        {"spheres that touch", Sphere{{}, 1}, Sphere{{3, 0, 0}, 2}, true},
        {"spheres apart", Sphere{{}, 1}, Sphere{{3.1, 0, 0}, 2}, false},
        {"sphere at the side of a cone", Sphere{{2, 0, 0}, 1.42}, cone, true},
        {"sphere beside a cone", Sphere{{2, 0, 0}, 1.41}, cone, false},
        {"sphere behind an apex", Sphere{{0, 0, 2}, 1.9}, cone, false},
        {"sphere inside a hull", Sphere{{0, 0, -5}, 0.1}, box, true},
        {"sphere at a corner", Sphere{{2, 2, -3}, 1.74}, box, true},
        {"sphere off a corner", Sphere{{2, 2, -3}, 1.73}, box, false},
        {"sphere beyond a frustum", Sphere{{0, 0, -11}, 0.9}, frustum, false},
        {"cones that spread into each other", cone, Cone{{50, 0, 0}, {1, 0, -0.1}, 44}, true},
        {"cones back to back", cone, Cone{{0, 0, 1}, {0, 0, 1}, 45}, false},
        {"narrow cone through a face", Cone{{0.5, 0, 0}, Vector3::forward, 1}, box, true},
        {"cone at an edge", cone, cube(at({6.9, 0, -5})), true},
        {"cone past an edge", cone, cube(at({7.1, 0, -5})), false},
        {"hull inside a frustum", box, frustum, true},
        {"hulls apart", box, cube(at({2.1, 0, -5})), false},
        {"negative radius", Sphere{{}, 5}, Sphere{{}, -1}, false},
        {"ray from nowhere, at a hull", Ray{{nan, 0, 0}, {0, 0, -1}}, box, false},
        {"ray from nowhere, at a cone", Ray{{nan, 0, 0}, {0, 0, -1}}, cone, false},
        {"released hull", ahead, host::PlacedHull{}, false},
    };
    for (const auto& pair : cases) EXPECT_EQ(meet(pair.a, pair.b), pair.expected) << pair.name;
}

TEST_F(Interaction, SpheresAndRaysAgreeWithTheDistanceToATurnedCube) {
    // The pose sets no scale, so distances measured in the cube's local space are also distances
    // in the world.
    const SRT pose{.position = {1, 2, 3}, .rotation = Quaternion::fromEuler(0.3, 0.7, 1.1)};
    const auto box = cube(pose);
    const auto distanceTo = [&](const Vector3& point) {
        const Vector3 local = pose.inverted().transformPoint(point);
        // How far a coordinate lies outside -1 to 1, or 0 within it. The local point (3, 0, 2)
        // gives (2, 0, 1) and so a distance of sqrt(5).
        const auto beyond = [](double coordinate) { return std::max(std::abs(coordinate) - 1, 0.0); };
        return Vector3{beyond(local.x), beyond(local.y), beyond(local.z)}.length();
    };

    std::mt19937 random(1);
    std::uniform_real_distribution<double> spread(-3, 3);
    const auto somewhere = [&] { return pose.position + Vector3{spread(random), spread(random), spread(random)}; };
    for (int i = 0; i < 100; ++i) {
        const Vector3 from = somewhere();
        EXPECT_TRUE(meet(Sphere{from, distanceTo(from) + 1e-6}, box));
        // For a point inside the cube the distance is 0, so this radius is negative, and such a
        // sphere must meet nothing.
        EXPECT_FALSE(meet(Sphere{from, distanceTo(from) - 1e-6}, box));

        const Ray ray{from, (somewhere() - from).normalized()};
        double nearest = math::infinity;
        // The samples reach 7.99 units along the ray. A start is at most 3 * sqrt(3) from the
        // centre and a corner sqrt(3), together about 6.93, so the ray cannot enter the cube
        // beyond the last sample.
        for (int step = 0; step < 800; ++step) nearest = std::min(nearest, distanceTo(from + ray.dir * (step * 0.01)));
        // A ray may clip an edge between two samples, which leaves a small distance above 0. Those
        // cases are undecided and are left out.
        if (nearest == 0 || nearest > 0.01) {
            EXPECT_EQ(meet(ray, box), nearest == 0);
        }
    }
}

TEST_F(Interaction, AQueryCountsEachQueryOfAnotherOwnerOnItsLayersOnce) {
    // Only the addresses count, as four distinct owners.
    const int owners[4] = {};
    const Sphere here{{}, 1};
    const auto results = evaluate({{here, 0, 0x80000003, &owners[0]},
                                   {here, 0x1, 0, &owners[0]},
                                   {here, 0x13, 0, &owners[1]},
                                   {here, 0x80000000, 0x1, &owners[2]},
                                   {here, 0x4, 0x8, &owners[3]}});
    ASSERT_EQ(results.size(), 5u);
    EXPECT_EQ(results[0].hitcount, 2);
    // The mask joins the whole layers of the queries that were hit, 0x13 | 0x80000000, and not
    // just the bits looked for. The query on 0x13 shares two bits with the mask and still counts
    // once, while the one on 0x1 has the same owner and is left out.
    EXPECT_EQ(results[0].hitmask, 0x80000013);
    EXPECT_EQ(results[2].hitcount, 0);
    EXPECT_EQ(results[3].hitcount, 2);
    EXPECT_EQ(results[3].hitmask, 0x13u);
    EXPECT_EQ(results[4].hitcount, 0);
}

}  // namespace
}  // namespace devhost
