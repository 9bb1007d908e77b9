#pragma once

#include <functional>
#include <list>

#include "devhost/interaction/shapes.hpp"
#include "storyrt/host/camera.hpp"
#include "storyrt/host/interaction.hpp"

namespace devhost {

/// A query is hit by each query of another owner whose `layers` share a bit with its `mask` and whose shape meets its
/// own. Only such pairs are tested, so many volumes against a few rays cost little.
class Trigger final : public host::Trigger {
public:
    /// Gives the camera of the main view.
    using MainCamera = std::function<Handle<host::Camera>()>;

    /// Lets a test play an engine that is busy, or broken.
    enum class Answer { Complete, None, OneTooMany };

    explicit Trigger(MainCamera mainCamera);
    ~Trigger() override;

    bool evaluate(std::span<const host::Query> queries, std::vector<host::QueryResult>& results) override;

    bool evaluateLookAtTriggerWithParent(const host::Actor& owner, const SRT& ownerWorld, const Sphere& volume,
                                         int bone, const Ray& look) const override;
    bool evaluateLookAtTriggerWithoutParent(const SRT& ownerWorld, const Sphere& volume,
                                            const Ray& look) const override;

    std::optional<host::FrustumCorners> getScaledViewFrustum(double scale) const override;
    host::FrustumCorners buildFrustum(const SRT& pose, const host::FrustumLens& lens) const override;
    Handle<host::ConvexHull> createConvexHull(const host::HullMesh& mesh) override;

    /// Those that have not been released.
    std::size_t hullCount() const;

    Answer answer = Answer::Complete;

private:
    class Hull;

    static std::optional<shapes::Shape> shapeOf(const host::Query::Shape& shape);
    host::QueryResult resultOf(std::span<const host::Query> queries, std::size_t asking) const;

    MainCamera mainCamera_;
    std::list<Hull> hulls_;

    /// Of the batch that is being evaluated: each query's shape, and for each layer the queries that are on it.
    std::vector<std::optional<shapes::Shape>> shapes_;
    std::array<std::vector<std::size_t>, 32> layers_;
};

}  // namespace devhost
