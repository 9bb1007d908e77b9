/*
 * Runs the on and off state of a behaviour and the ramp of its parameter. Activating or
 * deactivating only starts a ramp; requests for output move it on, at most once for each
 * evaluation time. The end of a deactivating ramp is therefore noticed only when output is
 * requested.
 */
#include "storyrt/camera/behaviors/behavior.hpp"

#include <fmt/core.h>

namespace storyrt {

BehaviorSwitch::BehaviorSwitch(const BehaviorContext& context)
    : context_(context), interpolator_(context.host.time()) {}

void BehaviorSwitch::activate(double duration, double from, double to, const Easing& easing) {
    startRamp(Ramp::Activating, duration, from, to, easing);
    isActive_ = true;
}

void BehaviorSwitch::deactivate(double duration, double from, double to, const Easing& easing) {
    if (isActive_) startRamp(Ramp::Deactivating, duration, from, to, easing);
}

void BehaviorSwitch::startRamp(Ramp ramp, double duration, double from, double to, const Easing& easing) {
    // Written as a negation so that a NaN duration also counts as instant, like zero or a negative
    // one.
    const bool instant = !(duration > 0);
    ramp_ = instant ? Ramp::None : ramp;
    interpolator_.startInterpolation(from, to, instant ? 0 : duration, easing);
}

double BehaviorSwitch::computeInterpolatedParam() {
    const auto [value, running] = interpolator_.step();
    // The exchange clears the ramp once it has ended, so turning off happens a single time.
    if (!running && std::exchange(ramp_, Ramp::None) == Ramp::Deactivating) turnOff();
    return value;
}

bool BehaviorSwitch::needsOutput() {
    if (const double now = context_.controller.getCurrentTime(); now > lastEvalTime_) {
        lastEvalTime_ = now;
        interpolatorParam_ = computeInterpolatedParam();
        setIsDirty();
    }
    return std::exchange(isDirty_, false);
}

void BehaviorSwitch::log(std::string_view title) const {
    context_.log.message(fmt::format("Behavior [ {} ]", title));
    context_.log.message(fmt::format("isActive {}", isActive_));
    context_.log.message("interpolatorParam " + toText(interpolatorParam_));
}

}  // namespace storyrt
