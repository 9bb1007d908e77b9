/*
 * Answers batches of overlap queries and supplies the volumes used in them. `evaluate` first turns
 * each query into a shape and lists it under its layers, then lets `resultOf` test each query
 * against the lists that its mask selects. The shapes point into the caller's queries and into the
 * hulls' meshes, so they are good only during that call. Hulls live in a list owned by the trigger
 * and remove themselves from it. The frustum functions share one order of corners, on which the
 * table of triangles depends.
 */
#include "devhost/interaction/trigger.hpp"

#include <bit>

#include "storyrt/foundation/overloaded.hpp"

namespace devhost {

namespace {

namespace math = storyrt::math;

/// Two triangles for each face: the near one, the far one and the four sides.
constexpr std::array<std::size_t, 36> frustumTriangles{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
                                                       1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7};

/// Without a direction it is only its origin.
shapes::Line lineOf(const Vector3& origin, const Vector3& dir) {
    return {origin, dir.normalized(), dir.lengthSq() > 0 ? math::infinity : 0};
}

// Solves for the point where normal · p + distance is 0 on all three planes. For normals along x,
// y and z with distances -2, 0 and 0, the sum is (-2, 0, 0) and the divisor -1, which gives (2, 0,
// 0). The normals must not lie in one plane, or the divisor is 0.
Vector3 commonPoint(const host::Plane& a, const host::Plane& b, const host::Plane& c) {
    const Vector3 bc = Vector3::cross(b.normal, c.normal);
    const Vector3 sum = bc * a.distance + Vector3::cross(c.normal, a.normal) * b.distance +
                        Vector3::cross(a.normal, b.normal) * c.distance;
    return sum / -Vector3::dot(a.normal, bc);
}

/// Calls `visit` with the number of each bit that is set.
template <class Visit>
void forEachBit(std::uint32_t bits, Visit visit) {
    // `bits & (bits - 1)` clears the lowest set bit, so 0b1010 visits 1 and then 3.
    for (; bits != 0; bits &= bits - 1) visit(std::countr_zero(bits));
}

}  // namespace

// A node of the trigger's list. A list never moves its nodes, so the address given out as a handle
// holds while other hulls come and go.
class Trigger::Hull final : public host::ConvexHull {
public:
    Hull(std::list<Hull>& all, host::HullMesh surface) : mesh(std::move(surface)), all_(all) {}
    ~Hull() override = default;

    const std::string& getName() const override { return name_; }
    std::uint64_t nativeHandle() const override { return reinterpret_cast<std::uintptr_t>(this); }
    // Ends the life of this object, so nothing may touch a member afterwards.
    void destroy() override { all_.erase(place); }

    host::HullMesh mesh;
    // Its own position in the list, set by `createConvexHull`; `destroy` must not run before that.
    std::list<Hull>::iterator place;

private:
    std::list<Hull>& all_;
    std::string name_ = "ConvexHull";
};

Trigger::Trigger(MainCamera mainCamera) : mainCamera_(std::move(mainCamera)) {}

// Defined here because destroying the list needs the complete `Hull`, which the header only
// declares.
Trigger::~Trigger() = default;

bool Trigger::evaluate(std::span<const host::Query> queries, std::vector<host::QueryResult>& results) {
    if (answer == Answer::None) return false;

    shapes_.clear();
    for (auto& layer : layers_) layer.clear();
    for (std::size_t i = 0; i < queries.size(); ++i) {
        // An empty shape is stored too, to keep the indices equal to those of `queries`. It joins
        // no layer, so nothing can hit it.
        if (!shapes_.emplace_back(shapeOf(queries[i].shape))) continue;
        forEachBit(queries[i].layers, [&](int layer) { layers_[layer].push_back(i); });
    }

    // A second pass, since a query may be hit by one that comes after it. Results are appended in
    // the order of the queries.
    for (std::size_t i = 0; i < queries.size(); ++i) results.push_back(resultOf(queries, i));
    if (answer == Answer::OneTooMany) results.emplace_back();
    return true;
}

host::QueryResult Trigger::resultOf(std::span<const host::Query> queries, std::size_t asking) const {
    host::QueryResult result;
    if (!shapes_[asking]) return result;

    const auto& query = queries[asking];
    // With layers 0b1010 and mask 0b1010 a query is found under 1 and 3 but counted under 1; with
    // mask 0b1000 it is counted under 3.
    forEachBit(query.mask, [&](int layer) {
        for (const std::size_t i : layers_[layer]) {
            // A query on several of the layers asked for counts on the lowest of them.
            const bool counts =
                queries[i].owner != query.owner && std::countr_zero(queries[i].layers & query.mask) == layer;
            // The geometry comes last, as it costs far more than comparing owners and bits.
            if (!counts || !shapes::meets(*shapes_[asking], *shapes_[i])) continue;
            ++result.hitcount;
            // Takes all layers of the query that was hit, including those outside the mask.
            result.hitmask |= queries[i].layers;
        }
    });
    return result;
}

std::optional<shapes::Shape> Trigger::shapeOf(const host::Query::Shape& shape) {
    using Solid = std::optional<shapes::Shape>;
    // An empty result marks a shape that can't take part. The comparisons are phrased so that a
    // NaN in a radius or an angle also ends there.
    const storyrt::Overloaded convert{
        [](const Ray& ray) -> Solid { return lineOf(ray.origin, ray.dir); },
        [](const Sphere& sphere) -> Solid { return sphere.radius >= 0 ? Solid(sphere) : std::nullopt; },
        [](const host::Cone& cone) -> Solid {
            if (!(cone.angle >= 0 && cone.dir.lengthSq() > 0)) return std::nullopt;
            return shapes::Cone{lineOf(cone.origin, cone.dir), math::radians(std::min(cone.angle, 180.0))};
        },
        [](const host::FrustumCorners& frustum) -> Solid {
            return shapes::Polytope{frustum.points, frustumTriangles, {}};
        },
        [](const host::PlacedHull& placed) -> Solid {
            // A null hull, or one that isn't of this class, has no mesh to read and gives no
            // shape.
            const auto* hull = dynamic_cast<const Hull*>(placed.hull.get());
            if (!hull) return std::nullopt;
            return shapes::Polytope{hull->mesh.vertices, hull->mesh.indices, placed.localToWorld};
        },
    };
    return std::visit(convert, shape);
}

bool Trigger::evaluateLookAtTriggerWithParent(const host::Actor& owner, const SRT& /*ownerWorld*/, const Sphere& volume,
                                              int bone, const Ray& look) const {
    // The volume is placed by the bone's pose, not by the owner's.
    return evaluateLookAtTriggerWithoutParent(owner.getBoneWorld(bone), volume, look);
}

bool Trigger::evaluateLookAtTriggerWithoutParent(const SRT& ownerWorld, const Sphere& volume, const Ray& look) const {
    // Only the centre is transformed; the radius stays as given, whatever the scale of the pose.
    return intersect(look, {ownerWorld.transformPoint(volume.origin), volume.radius}).has_value();
}

std::optional<host::FrustumCorners> Trigger::getScaledViewFrustum(double scale) const {
    const auto camera = mainCamera_();
    if (!camera) return std::nullopt;

    const host::Frustum planes = camera->getFrustum();
    // Ordered around the view, so that each side and the next one share an edge: left with bottom
    // is corner 0, and top with left is corner 3.
    const std::array sides{planes.left, planes.bottom, planes.right, planes.top};
    host::FrustumCorners frustum;
    for (std::size_t k = 0; k < frustum.points.size(); ++k) {
        const auto corner = [&](std::size_t i) {
            return commonPoint(k < 4 ? planes.znear : planes.zfar, sides[i % 4], sides[(i + 1) % 4]);
        };
        // Two steps on lies the opposite corner, so this is the middle of the diagonal. The plane
        // depends on `k` alone: for 6, both corners lie on the far plane. Scaling thus widens each
        // end within its own plane and keeps the depth.
        const Vector3 centre = (corner(k) + corner(k + 2)) / 2;
        frustum.points[k] = centre + (corner(k) - centre) * scale;
    }
    return frustum;
}

host::FrustumCorners Trigger::buildFrustum(const SRT& pose, const host::FrustumLens& lens) const {
    // Half the height at distance 1. A `fov` of 90 and an aspect ratio of 2 give a top of 1 and a
    // right of 2, so with `znear` 0.5 the near corners are at (±1, ±0.5, -0.5) before the pose
    // applies.
    const double top = std::tan(math::radians(lens.fov) / 2);
    const double right = top * lens.aspectRatio;
    const std::array<Vector3, 4> edges{{{-right, -top, -1}, {right, -top, -1}, {right, top, -1}, {-right, top, -1}}};
    host::FrustumCorners frustum;
    for (std::size_t k = 0; k < frustum.points.size(); ++k) {
        frustum.points[k] = pose.position + edges[k % 4].rotateBy(pose.rotation) * (k < 4 ? lens.znear : lens.zfar);
    }
    return frustum;
}

Handle<host::ConvexHull> Trigger::createConvexHull(const host::HullMesh& mesh) {
    const auto place = hulls_.emplace(hulls_.end(), hulls_, mesh);
    // The iterator exists only once the hull has been built, so its constructor can't receive it.
    place->place = place;
    return &*place;
}

std::size_t Trigger::hullCount() const {
    return hulls_.size();
}

}  // namespace devhost
