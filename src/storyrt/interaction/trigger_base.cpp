/*
 * Holds a trigger's status and broadcasts its events on the stage, and gives derived triggers
 * their bone lookup and debug drawing. Status and timer change before the event goes out, so
 * listeners see the new state.
 */
#include "storyrt/interaction/trigger_base.hpp"

#include "storyrt/host/render_debug.hpp"
#include "storyrt/stage/stage.hpp"

namespace storyrt {

TriggerBase::TriggerBase(const ComponentContext& context)
    : Component(context),
      onenter_(context.def["onenter"].text()),
      onexit_(context.def["onexit"].text()),
      onupdate_(context.def["onupdate"].text()),
      debug_(context.def["debug"].flag()),
      timer_(context.stage.host().time()) {}

void TriggerBase::setStatus(bool status) {
    if (status == status_) return;
    status_ = status;
    timer_.reset();
    announceChange(status);
}

// Broadcasting comes last in setStatus because a listener may destroy the trigger; code that
// announces and then goes on must test alive() again.
void TriggerBase::announce(const std::optional<std::string>& event) const {
    if (event && alive()) stage().broadcast(*event);
}

int TriggerBase::findBone(const Definition& entry) const {
    const auto bone = entry["bone"].text();
    return bone && object().actor() ? object().actor()->getBoneIndex(*bone) : host::noBone;
}

// Any bone but noBone needs an actor, which holds for results of findBone as long as the object
// keeps its actor.
SRT TriggerBase::frameOf(int bone) const {
    return bone == host::noBone ? object().node()->getWorld() : object().actor()->getBoneWorld(bone);
}

bool TriggerBase::wantsDebug() const {
    return debug_ || stage().debug().triggers;
}

bool TriggerBase::drawsDebug() const {
    return stage().debug().overlay && wantsDebug();
}

Color TriggerBase::debugColor() const {
    // Nearly opaque while hit, faint otherwise.
    return {1, 0.647, 0, status_ ? 0.9 : 0.35};
}

void TriggerBase::drawSphere(const Sphere& sphere, const Vector3& viewer) const {
    auto& drawing = stage().host().renderDebug();
    drawing.circle(sphere.origin, sphere.radius, (viewer - sphere.origin).normalized(), debugColor());
    if (stage().debug().triggerNames) {
        drawing.label(sphere.origin, {.color = debugColor(), .align = host::Align::center}, object().name());
    }
}

}  // namespace storyrt
