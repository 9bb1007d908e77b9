/*
 * Commands start interpolations here, and a step in each frame reads them and stores the values
 * reached, from which the next command goes on. One part turns the view's pitch into a height; the
 * other moves the point where the boom starts, either along with the boom's own origin or
 * independently of it.
 */
#include "storyrt/camera/rig/eye_terms.hpp"

#include "storyrt/math/easing.hpp"
#include "storyrt/math/scalar.hpp"

namespace storyrt {
namespace {

/// Between equal pitches there is no ramp, only a step.
double shareBetween(double pitch, double from, double to) {
    // This also keeps the division below from dividing by zero.
    if (from == to) return pitch > from ? 1 : 0;
    // The ramp may run downward, as the signs cancel: from 10 to -25, a pitch of -7.5 gives -17.5
    // / -35 = 0.5.
    return math::saturate((pitch - from) / (to - from));
}

double shaped(double share, std::string_view curve) {
    if (curve == "easeInOut") return math::easeOutInSine(share);
    // Any other name, the initial "Linear" included, leaves the share as it is.
    return curve == "inverseEaseInOut" ? math::easeInOutSine(share) : share;
}

}  // namespace

void PitchToElevation::moveTo(const Goal& goal, double duration, const Easing& easing) {
    const auto start = [&](Interpolator<>& interpolator, double from, double to) {
        // Without a duration it runs from the goal to the goal, so no earlier value shows.
        interpolator.startInterpolation(duration > 0 ? from : to, to, duration, easing);
    };
    start(pitchToElevationRangeInterpolator, pitchToElevationRange, goal.range);
    start(pitchToElevationMinPitchInterpolator, pitchToElevationMinPitch, goal.minPitch);
    start(pitchToElevationMaxPitchInterpolator, pitchToElevationMaxPitch, goal.maxPitch);
}

double PitchToElevation::step(std::optional<double> pitch) {
    pitchToElevationRange = pitchToElevationRangeInterpolator.step().value;
    // Cleared before the early return, so that a frame without elevation doesn't keep an old
    // share.
    elevationOffsetParam = 0;
    if (!pitch || pitchToElevationRange == 0) return 0;

    pitchToElevationMinPitch = pitchToElevationMinPitchInterpolator.step().value;
    pitchToElevationMaxPitch = pitchToElevationMaxPitchInterpolator.step().value;
    elevationOffsetParam =
        shaped(shareBetween(*pitch, pitchToElevationMinPitch, pitchToElevationMaxPitch), pitchToElevationInterpCurve);
    return pitchToElevationRange * elevationOffsetParam;
}

void AddedTranslation::moveBy(const Vector3& offset, double duration, const Easing& easing) {
    cameraAddTranslation = true;
    cameraAddTranslationModeAbsolute = false;
    // The offset counts from the place reached, not from an unfinished goal: at 1 on the way to 4,
    // a move by 2 ends at 3.
    cameraAddTranslationInterpolator.startInterpolation(cameraAddTranslationPosition,
                                                        cameraAddTranslationPosition + offset, duration, easing);
}

void AddedTranslation::moveTo(const Vector3& place, const Vector3& boomOrigin, double duration, const Easing& easing) {
    // The flag must be read before it is set below, or the first move would not start from the
    // boom's origin.
    const Vector3 start = cameraAddTranslationFirstTime ? cameraAddTranslationPosition : boomOrigin;
    cameraAddTranslation = true;
    cameraAddTranslationModeAbsolute = true;
    cameraAddTranslationFirstTime = true;
    cameraAddTranslationInterpolator.startInterpolation(start, place, duration, easing);
}

Vector3 AddedTranslation::step(const Vector3& boomOrigin) {
    if (cameraAddTranslation) {
        const auto [value, moving] = cameraAddTranslationInterpolator.step();
        cameraAddTranslationPosition = value;
        // The last value is stored before the flag drops, and later frames reuse it without
        // stepping.
        cameraAddTranslation = moving;
    }
    // A relative offset follows the boom's origin as that moves; an absolute place ignores it.
    return cameraAddTranslationModeAbsolute ? cameraAddTranslationPosition : cameraAddTranslationPosition + boomOrigin;
}

}  // namespace storyrt
