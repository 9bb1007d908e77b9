#pragma once

#include "storyrt/interaction/trigger_base.hpp"
#include "storyrt/interaction/trigger_shapes.hpp"

namespace storyrt {

class CameraObject;
class InteractionDetector;

/// Queues one interaction query for each of its shapes in every late update. Its status is true while the last answer
/// held a hit: one that queues nothing, such as a touch trigger after the finger is lifted, keeps its status.
class TriggerComponent final : public TriggerBase {
public:
    TriggerComponent(const ComponentContext& context, InteractionDetector& detector);
    ~TriggerComponent() override { onShutdown(); }

    void onStart() override;
    void onLateUpdate() override;
    void onDestroy() override { onShutdown(); }

    /// Takes the totals over all its queries of one batch.
    void setHitResults(const host::QueryResult& totals);
    const host::QueryResult& hitResults() const { return hitResults_; }

private:
    struct Trigger {
        TriggerShape shape;
        int bone;
        std::uint32_t layers;
        std::uint32_t mask;
    };

    /// Releases the hulls.
    void onShutdown();

    Handle<CameraObject> mainCamera() const;
    /// The shape in world space; empty when there is nothing to ask in this frame.
    std::optional<host::Query::Shape> place(const Trigger& trigger, const host::Trigger& service) const;
    std::optional<Ray> touchRay() const;

    void renderDebug(const Trigger& trigger, const host::Query::Shape& shape) const;
    void drawHull(const host::HullMesh& mesh, const SRT& frame) const;
    void drawFrustum(const host::FrustumCorners& frustum) const;

    InteractionDetector& detector_;
    std::vector<Trigger> triggers_;
    host::QueryResult hitResults_;
};

}  // namespace storyrt
