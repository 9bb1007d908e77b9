/*
 * Tells whether two shapes share a point. `meets` finds the types of both and hands them to the
 * `overlap` made for that pair. These build on each other: tests with a polytope walk its
 * triangles and fall back on tests of lines, which in turn rest on the distance from a point to a
 * line or a cone. No state is kept, and touching within the rounding allowance counts for most
 * pairs as meeting.
 */
#include "devhost/interaction/shapes.hpp"

#include <algorithm>
#include <array>

namespace devhost::shapes {
namespace {

namespace math = storyrt::math;
using Triangle = std::array<Vector3, 3>;

/// What has no thickness counts as this thick, so that rounding leaves no gaps between triangles.
constexpr double thickness = 1e-9;

// Projects the point on the line, which needs `dir` to have length 1, and clamps to its ends. For
// a line from the origin along x with length 2, the point (5, 4, 0) projects to 5, is clamped to 2
// and lies 5 away. A ray is clamped at its origin alone.
double distance(const Vector3& point, const Line& line) {
    return Vector3::distance(point, line.at(math::clamp(Vector3::dot(point - line.origin, line.dir), 0, line.length)));
}

/// Zero for a triangle without an area.
Vector3 normalOf(const Triangle& t) {
    // Points to either side, depending on the winding. Callers must therefore use it in ways that
    // don't depend on its sign.
    return Vector3::cross(t[1] - t[0], t[2] - t[0]).normalized();
}

template <class Test>
bool anyEdge(const Triangle& t, const Test& test) {
    return test(Line::between(t[0], t[1])) || test(Line::between(t[1], t[2])) || test(Line::between(t[2], t[0]));
}

template <class Test>
bool anyTriangle(const Polytope& body, const Test& test) {
    // Corners are moved into the world here, so tests get triangles in the same space as the other
    // shape.
    const auto corner = [&](std::size_t i) { return body.pose.transformPoint(body.vertices[body.indices[i]]); };
    // Written as `i + 2 < size` because `size - 2` would wrap around for an empty list.
    for (std::size_t i = 0; i + 2 < body.indices.size(); i += 3) {
        if (test(Triangle{corner(i), corner(i + 1), corner(i + 2)})) return true;
    }
    return false;
}

/// Whether the point lies straight above or below the triangle.
bool covers(const Triangle& t, const Vector3& normal, const Vector3& point) {
    // The cross product of the normal and an edge points into the triangle for both windings,
    // since both factors turn with it. The negated comparison makes a point with a NaN count as
    // not covered.
    return normal.lengthSq() > 0 && !anyEdge(t, [&](const Line& edge) {
               return !(Vector3::dot(Vector3::cross(normal, edge.dir), point - edge.origin) >= -thickness);
           });
}

/// Inside is the side of every face on which the mean of all corners lies. A flat body has none.
bool contains(const Polytope& body, const Vector3& point) {
    // For an empty body this divides by zero, but then no triangle is visited and `hasFace` stays
    // false, so the result isn't used.
    Vector3 sum;
    for (const std::size_t index : body.indices) sum += body.vertices[index];
    const Vector3 middle = body.pose.transformPoint(sum / static_cast<double>(body.indices.size()));

    bool hasFace = false;
    const bool outside = anyTriangle(body, [&](const Triangle& t) {
        const Vector3 normal = normalOf(t);
        // A triangle without an area has no sides to tell apart, so it doesn't decide. If all are
        // like this, `hasFace` keeps the body from containing every point.
        if (normal.lengthSq() == 0) return false;
        hasFace = true;
        const double inner = Vector3::dot(normal, middle - t[0]);
        // True means outside. A middle that lies in the plane of the face marks a flat body, which
        // holds no point; a point on a face counts as inside.
        return !(std::abs(inner) > thickness && math::sign(inner) * Vector3::dot(normal, point - t[0]) >= 0);
    });
    return hasFace && !outside;
}

double distance(const Vector3& point, const Cone& cone) {
    const Vector3 offset = point - cone.axis.origin;
    const double bearing =
        std::atan2(Vector3::cross(offset, cone.axis.dir).length(), Vector3::dot(offset, cone.axis.dir));
    // Inside the cone the difference is negative and clamps to 0. From 90 degrees past the side
    // onwards the apex is the nearest point, and the sine of 1 gives the full distance to it. At 2
    // from the apex and 60 degrees past the side, the result is 2 * sin(60°), about 1.73.
    return offset.length() * std::sin(math::clamp(bearing - cone.angle, 0, math::halfpi));
}

bool overlap(const Line& a, const Line& b) {
    const auto touches = [](const Vector3& point, const Line& line) { return distance(point, line) <= thickness; };
    if (touches(a.origin, b) || touches(b.origin, a)) return true;

    const Vector3 across = Vector3::cross(a.dir, b.dir);
    // How far along `a` it comes nearest to the endless extension of `b`. For `a` from the origin
    // along x and `b` from (3, -1, 0) along y this is 3. The last line then measures that point
    // against the real extent of `b`.
    const double nearest = Vector3::dot(Vector3::cross(b.origin - a.origin, b.dir), across) / across.lengthSq();
    return touches(a.at(math::clamp(nearest, 0, a.length)), b);
}

bool overlap(const Line& line, const Sphere& sphere) {
    return distance(sphere.origin, line) <= sphere.radius;
}

/// Seen from the apex, the line is nearest to the axis at one of its ends or at the one point where it turns away.
bool overlap(const Line& line, const Cone& cone) {
    const Vector3 offset = line.origin - cone.axis.origin;
    const double height = Vector3::dot(offset, cone.axis.dir);
    const double climb = Vector3::dot(line.dir, cone.axis.dir);
    const double outwards = Vector3::dot(offset, line.dir);
    // Where the derivative of the angle from the axis is zero. With the apex at the origin and the
    // axis along z, a line from (-3, 0, 4) along x has height 4, climb 0 and outwards -3, so the
    // turn is at -12 / -4 = 3, on the axis.
    const double turn = (height * outwards - climb * offset.lengthSq()) / (climb * outwards - height);

    const auto isInside = [&](double along) { return distance(line.at(along), cone) <= thickness; };
    if (isInside(0) || isInside(math::clamp(turn, 0, line.length))) return true;
    // A ray has no far end to test. Its bearing tends to that of its direction, so it enters the
    // cone at last if the direction lies strictly within the angle.
    return math::isinf(line.length) ? std::isfinite(outwards) && climb > std::cos(cone.angle) : isInside(line.length);
}

bool overlap(const Line& line, const Polytope& body) {
    // The origin is tested first, because a line that lies wholly inside crosses no face.
    return contains(body, line.origin) || anyTriangle(body, [&](const Triangle& t) {
               const Vector3 normal = normalOf(t);
               const double climb = Vector3::dot(normal, line.dir);
               const double height = Vector3::dot(normal, line.origin - t[0]);
               // Dividing by such a climb would be meaningless. A triangle without an area also
               // ends here, with climb and height 0, and is tested by its edges.
               if (std::abs(climb) < thickness) {
                   return std::abs(height) <= thickness &&
                          anyEdge(t, [&](const Line& edge) { return overlap(line, edge); });
               }
               const double along = -height / climb;
               return along >= 0 && along <= line.length && covers(t, normal, line.at(along));
           });
}

bool overlap(const Sphere& a, const Sphere& b) {
    return Vector3::distance(a.origin, b.origin) <= a.radius + b.radius;
}

bool overlap(const Sphere& sphere, const Cone& cone) {
    return distance(sphere.origin, cone) <= sphere.radius;
}

bool overlap(const Sphere& sphere, const Polytope& body) {
    return contains(body, sphere.origin) || anyTriangle(body, [&](const Triangle& t) {
               const Vector3 normal = normalOf(t);
               // Over the face the nearest point is straight below the centre; elsewhere it is on
               // an edge.
               if (covers(t, normal, sphere.origin))
                   return std::abs(Vector3::dot(normal, sphere.origin - t[0])) <= sphere.radius;
               return anyEdge(t, [&](const Line& edge) { return overlap(edge, sphere); });
           });
}

bool overlap(const Cone& a, const Cone& b) {
    // Cones have no far end, so two whose directions overlap meet somewhere far out, wherever
    // their apexes are: with angles of 20 and 30 degrees, axes 40 degrees apart are enough.
    return overlap(a.axis, b) || overlap(b.axis, a) || Vector3::angle(a.axis.dir, b.axis.dir) < a.angle + b.angle;
}

template <class Other>
bool anyEdgeMeets(const Polytope& body, const Other& other) {
    return anyTriangle(
        body, [&](const Triangle& t) { return anyEdge(t, [&](const Line& edge) { return overlap(edge, other); }); });
}

bool overlap(const Cone& cone, const Polytope& body) {
    return overlap(cone.axis, body) || anyEdgeMeets(body, cone);
}

bool overlap(const Polytope& a, const Polytope& b) {
    // Both orders are needed: an edge of one may pierce a face of the other while no edge of the
    // second reaches the first.
    return anyEdgeMeets(a, b) || anyEdgeMeets(b, a);
}

}  // namespace

Line Line::between(const Vector3& from, const Vector3& to) {
    return {from, (to - from).normalized(), Vector3::distance(from, to)};
}

bool meets(const Shape& a, const Shape& b) {
    const auto inEitherOrder = [](const auto& first, const auto& second) {
        // Decided at compile time, so a mixed pair needs `overlap` in one order only. A new shape
        // that lacks it for some pair doesn't compile.
        if constexpr (requires { overlap(first, second); }) {
            return overlap(first, second);
        } else {
            return overlap(second, first);
        }
    };
    return std::visit(inEitherOrder, a, b);
}

}  // namespace devhost::shapes
