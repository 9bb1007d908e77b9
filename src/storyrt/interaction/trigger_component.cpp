/*
 * Turns a component's trigger entries into world-space queries and takes back their summed answer.
 * onStart reads the shapes once, and onLateUpdate places them anew in each frame and hands them to
 * the detector. The answer comes in through setHitResults, so the status seen in a late update
 * stems from an earlier answer. Hulls belong to the component, which destroys them on shutdown.
 */
#include "storyrt/interaction/trigger_component.hpp"

#include "storyrt/foundation/overloaded.hpp"
#include "storyrt/interaction/interaction_detector.hpp"
#include "storyrt/interaction/pointer.hpp"
#include "storyrt/stage/stage.hpp"

namespace storyrt {

TriggerComponent::TriggerComponent(const ComponentContext& context, InteractionDetector& detector)
    : TriggerBase(context), detector_(detector) {}

void TriggerComponent::onStart() {
    auto* service = stage().host().trigger();
    const auto entries = def()["triggers"];
    if (!entries) entries.warn("a trigger component needs a list of triggers");
    for (const auto& entry : entries.items()) {
        auto shape = readTriggerShape(entry);
        // An unreadable entry is left out, and the others still work.
        if (!shape) continue;
        if (auto* body = std::get_if<HullTrigger>(&*shape); body && service) {
            body->hull = service->createConvexHull(body->mesh);
        }
        triggers_.push_back({.shape = std::move(*shape),
                             .bone = findBone(entry),
                             .layers = toBits(entry["layers"].number(0)),
                             .mask = toBits(entry["mask"].number(0))});
    }
}

// Both onDestroy and the destructor come here, so it can run twice. The handle is tested because a
// hull is missing when there was no trigger service at start.
void TriggerComponent::onShutdown() {
    for (const auto& trigger : triggers_) {
        if (const auto* body = std::get_if<HullTrigger>(&trigger.shape); body && body->hull) body->hull->destroy();
    }
}

void TriggerComponent::onLateUpdate() {
    // Leaving before the timer step keeps buffering out of the status's age.
    if (stage().isBuffering()) return;

    stepTimer();
    if (status()) announceUpdate();
    // A listener to the update event may have destroyed this component.
    if (!alive()) return;

    const auto* service = stage().host().trigger();
    if (!service) return;
    for (const auto& trigger : triggers_) {
        auto shape = place(trigger, *service);
        if (!shape) continue;
        // Drawing must come first, as the shape is moved away in the next call.
        if (wantsDebug()) renderDebug(trigger, *shape);
        detector_.add(*this, std::move(*shape), trigger.layers, trigger.mask);
    }
}

void TriggerComponent::setHitResults(const host::QueryResult& totals) {
    // Stored before the status changes, so that a listener to the enter or exit event reads the
    // new totals.
    hitResults_ = totals;
    setStatus(totals.hitcount > 0);
}

// An object named MainCamera wins over the stage's own main camera. If the chosen one has no node,
// the result is empty; the other is not tried.
Handle<CameraObject> TriggerComponent::mainCamera() const {
    const auto named = stage().find("MainCamera").as<CameraObject>();
    const auto& camera = named ? named : stage().maincamera();
    return camera && camera->node() ? camera : nullptr;
}

std::optional<host::Query::Shape> TriggerComponent::place(const Trigger& trigger, const host::Trigger& service) const {
    using Placed = std::optional<host::Query::Shape>;
    // Points take the frame's full transform, directions go through transformVector, and a
    // sphere's radius stays as written, whatever the frame's scale. The view frustum and touch
    // shapes ignore the frame.
    const SRT frame = frameOf(trigger.bone);
    const Overloaded placeShape{
        [&](const Ray& ray) -> Placed {
            return Ray{frame.transformPoint(ray.origin), frame.transformVector(ray.dir)};
        },
        [&](const Sphere& sphere) -> Placed {
            return Sphere{frame.transformPoint(sphere.origin), sphere.radius};
        },
        [&](const ConeTrigger& entry) -> Placed {
            // The angle is measured from the axis, hence half the field of view: 60 degrees with a
            // scaleFov of 0.5 gives 15. Without a camera the entry's own angle serves.
            const auto camera = entry.scaleFov ? mainCamera() : nullptr;
            return host::Cone{frame.transformPoint(entry.cone.origin), frame.transformVector(entry.cone.dir),
                              camera ? camera->perspective().fov / 2 * *entry.scaleFov : entry.cone.angle};
        },
        [&](const host::FrustumLens& lens) -> Placed { return service.buildFrustum(frame, lens); },
        [&](const ViewFrustumTrigger& view) -> Placed { return service.getScaledViewFrustum(view.scale); },
        [&](const HullTrigger& body) -> Placed {
            return body.hull ? Placed(host::PlacedHull{body.hull, frame}) : std::nullopt;
        },
        [&](TouchTrigger) -> Placed { return touchRay(); },
    };
    return std::visit(placeShape, trigger.shape);
}

std::optional<Ray> TriggerComponent::touchRay() const {
    auto& engine = stage().host();
    const auto position = engine.platform().isMobile() ? fingerPress(engine.input()) : mousePress(engine.input());
    if (!position) return std::nullopt;

    const auto camera = mainCamera();
    // The origin comes from the camera's node but the direction from the main render view, so both
    // must exist.
    const auto direction = unproject(engine.renderManager(), *position);
    if (!camera || !direction) return std::nullopt;
    return Ray{camera->node()->getWorld().position, *direction};
}

}  // namespace storyrt
