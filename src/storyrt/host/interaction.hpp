#pragma once

#include <array>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "storyrt/host/actor.hpp"
#include "storyrt/host/constants.hpp"
#include "storyrt/math/ray.hpp"

namespace storyrt::host {

/// It has no far end.
struct Cone {
    Vector3 origin;
    Vector3 dir = Vector3::forward;
    double angle = 0;  ///< Between the axis and the side, in degrees.
};

/// Four corners round the near face, then four round the far face: the points k and k + 4 share an edge.
struct FrustumCorners {
    std::array<Vector3, 8> points;
};

/// What a frustum is built from. It looks forward from its pose, whose scale does not count.
struct FrustumLens {
    double fov = 60;  ///< Vertical, in degrees.
    double aspectRatio = 1;
    double znear = 0.01;
    double zfar = 10000;
};

/// The surface of a convex body.
struct HullMesh {
    std::vector<Vector3> vertices;
    std::vector<std::size_t> indices;  ///< Three for each triangle, all below the number of vertices.
};

/// The engine's own form of a `HullMesh`. It belongs to no scene.
class ConvexHull : public Object {};

struct PlacedHull {
    Handle<ConvexHull> hull;
    SRT localToWorld;
};

/// A shape in world space that asks what it meets. Directions may have any length.
struct Query {
    using Shape = std::variant<Ray, FrustumCorners, Sphere, Cone, PlacedHull>;

    QueryType type() const {
        constexpr std::array types{IQUERY_TYPE_RAY, IQUERY_TYPE_FRUSTUM, IQUERY_TYPE_SPHERE, IQUERY_TYPE_CONE,
                                   IQUERY_TYPE_CONVEX_HULL};
        return types.at(shape.index());
    }

    Shape shape;
    std::uint32_t layers = 0;     ///< What it is to other queries.
    std::uint32_t mask = 0;       ///< The layers that it asks for.
    const void* owner = nullptr;  ///< Only an identity, the same for all queries of one component.
};

struct QueryResult {
    int hitcount = 0;
    std::uint32_t hitmask = 0;
};

/// Tests what the viewer looks at, points at and touches.
class Trigger {
public:
    virtual ~Trigger() = default;

    /// Appends one result for each query, in their order. False when it has no answer this time.
    virtual bool evaluate(std::span<const Query> queries, std::vector<QueryResult>& results) = 0;

    /// Whether a ray of unit direction hits a sphere whose centre is given in a bone's frame, or in the owner's.
    virtual bool evaluateLookAtTriggerWithParent(const Actor& owner, const SRT& ownerWorld, const Sphere& volume,
                                                 int bone, const Ray& look) const = 0;
    virtual bool evaluateLookAtTriggerWithoutParent(const SRT& ownerWorld, const Sphere& volume,
                                                    const Ray& look) const = 0;

    /// The main view's frustum, that many times as wide and as high. Empty without a main view.
    virtual std::optional<FrustumCorners> getScaledViewFrustum(double scale) const = 0;
    virtual FrustumCorners buildFrustum(const SRT& pose, const FrustumLens& lens) const = 0;
    /// Empty when the engine makes none.
    virtual Handle<ConvexHull> createConvexHull(const HullMesh& mesh) = 0;
};

}  // namespace storyrt::host
