/*
 * Tests in each late update whether a detector's forward ray, or a press on the screen, meets one
 * of the spheres read in `onStart`. The look test feeds its result to the base class through
 * `setStatus`, while the touch test keeps its own `touchStatus_` and announces changes itself.
 * Both do nothing while the stage is buffering. `findTrigger` chooses the trigger that speaks for
 * an object.
 */
#include "storyrt/interaction/look_at_trigger.hpp"

#include <algorithm>
#include <utility>

#include "storyrt/host/interaction.hpp"
#include "storyrt/interaction/pointer.hpp"
#include "storyrt/stage/stage.hpp"

namespace storyrt {
namespace {

/// Empty for a detector that has been destroyed, or that has no place in the scene.
std::optional<Ray> forwardRay(const Handle<StoryObject>& detector) {
    if (!detector || !detector->node()) return std::nullopt;
    const SRT pose = detector->node()->getWorld();
    return Ray{pose.position, pose.forward()};
}

}  // namespace

LookAtTrigger::LookAtTrigger(const ComponentContext& context)
    : TriggerBase(context),
      heightmin_(context.def["heightmin"].number()),
      heightmax_(context.def["heightmax"].number()) {}

void LookAtTrigger::onStart() {
    const auto volumes = def()["volumes"];
    if (!volumes) volumes.warn("a look-at trigger needs a list of volumes");
    for (const auto& volume : volumes.items()) {
        volumes_.push_back({{volume["offset"].vector3(), volume["radius"].number(0)}, findBone(volume)});
    }
}

void LookAtTrigger::onLateUpdate() {
    if (stage().isBuffering()) return;

    if (test_ == Test::Look) {
        onLateUpdateLook();
    } else {
        onLateUpdateTouch();
    }
    // The events raised above may destroy this trigger, so it has to be checked before its members
    // are used again.
    if (alive() && drawsDebug()) renderDebug();
}

void LookAtTrigger::onLateUpdateLook() {
    stepTimer();
    setStatus(evaluate());
    if (status()) announceUpdate();
}

bool LookAtTrigger::evaluate() const {
    const SRT ownerWorld = frameOf(host::noBone);
    for (const auto& [name, detector] : stage().detectors()) {
        const auto look = forwardRay(detector);
        // Dereferences `look`, so it may run only after the check for an empty ray in the next
        // line.
        const auto isHit = [&](const Volume& volume) { return isLookedAt(volume, ownerWorld, *look); };
        if (look && std::ranges::any_of(volumes_, isHit)) return true;
    }
    return false;
}

bool LookAtTrigger::isLookedAt(const Volume& volume, const SRT& ownerWorld, const Ray& look) const {
    const bool limited = heightmin_ || heightmax_;
    // The height limits apply whichever way the ray is then tested, and they need the centre in
    // world space.
    if (limited && !checkHeightRequirement(look.origin, place(volume, ownerWorld).origin)) return false;

    const auto* service = stage().host().trigger();
    // Without the engine's service the ray is tested here against the placed sphere. The service
    // instead gets the sphere in its local frame, with the owner's world pose beside it.
    if (!service) return intersect(look, place(volume, ownerWorld)).has_value();
    if (volume.bone == host::noBone) {
        return service->evaluateLookAtTriggerWithoutParent(ownerWorld, volume.sphere, look);
    }
    return service->evaluateLookAtTriggerWithParent(*object().actor(), ownerWorld, volume.sphere, volume.bone, look);
}

// The height is that of the detector above the centre; a limit that is not set passes, and both
// limits are inclusive. With limits 0.5 and 2 and a centre at y = 1, a detector at y = 1.75 gives
// 0.75 and passes, while one at y = 1.25 gives 0.25 and fails.
bool LookAtTrigger::checkHeightRequirement(const Vector3& detector, const Vector3& centre) const {
    const double height = detector.y - centre.y;
    return !(heightmin_ && height < *heightmin_) && !(heightmax_ && height > *heightmax_);
}

void LookAtTrigger::onLateUpdateTouch() {
    const bool touched = evaluateTouch();
    // A hit lasts one frame: it announces the change to true and an update, and the next frame
    // announces the change to false, even if the press is still held.
    if (std::exchange(touchStatus_, touched) != touched) announceChange(touched);
    if (touched) announceUpdate();
}

bool LookAtTrigger::evaluateTouch() {
    const auto position = pressPosition();
    // The press is recorded before any return, so only its first frame is tested, hit or miss. The
    // position has to be empty for a frame before another press counts.
    if (std::exchange(touch_, position.has_value()) || !position) return false;
    const auto direction = unproject(stage().host().renderManager(), *position);
    if (!direction) return false;

    const SRT ownerWorld = frameOf(host::noBone);
    for (const auto& [name, detector] : stage().detectors()) {
        const auto look = forwardRay(detector);
        if (!look) continue;
        // Starts at the detector but points through the pressed position, not along the detector's
        // forward axis.
        const Ray press{look->origin, direction->normalized()};
        const auto isHit = [&](const Volume& volume) {
            return intersect(press, place(volume, ownerWorld)).has_value();
        };
        if (std::ranges::any_of(volumes_, isHit)) return true;
        // A click is tested from the first detector alone.
        if (!stage().host().platform().android) break;
    }
    return false;
}

std::optional<Vector2> LookAtTrigger::pressPosition() const {
    const auto& input = stage().host().input();
    if (!stage().host().platform().android) return mousePress(input);
    // A second finger makes the position empty, so lifting it again can count as a new press.
    return input.getTouchCount() == 1 ? fingerPress(input) : std::nullopt;
}

Sphere LookAtTrigger::place(const Volume& volume, const SRT& ownerWorld) const {
    const SRT frame = volume.bone == host::noBone ? ownerWorld : frameOf(volume.bone);
    return {frame.transformPoint(volume.sphere.origin), volume.sphere.radius};
}

void LookAtTrigger::renderDebug() const {
    const SRT ownerWorld = frameOf(host::noBone);
    for (const auto& [name, detector] : stage().detectors()) {
        const auto look = forwardRay(detector);
        if (!look) continue;
        for (const auto& volume : volumes_) drawSphere(place(volume, ownerWorld), look->origin);
    }
}

// More than a lookup: a look-at trigger that was set to test touches is switched back to the look
// test by this call.
Handle<TriggerBase> findTrigger(StoryObject& object) {
    if (const auto lookAt = object.components().findComponentByType("LookAtTrigger").as<LookAtTrigger>()) {
        lookAt->install(LookAtTrigger::Test::Look);
        return lookAt;
    }
    return object.components().findComponentByType("TriggerComponent").as<TriggerBase>();
}

}  // namespace storyrt
