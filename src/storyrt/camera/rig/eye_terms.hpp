#pragma once

#include <string>

#include "storyrt/tasks/interpolator.hpp"

// The movements that commands add to the eye's position.

namespace storyrt {

/// Raises the eye as the view's pitch goes from one angle to another. Pitches are in degrees, positive downward.
struct PitchToElevation {
    struct Goal {
        double range = 0;
        double minPitch = 0;
        double maxPitch = 0;
    };

    explicit PitchToElevation(const host::Time& time)
        : pitchToElevationRangeInterpolator(time),
          pitchToElevationMinPitchInterpolator(time),
          pitchToElevationMaxPitchInterpolator(time) {}

    double pitchToElevationRange = 0;
    Interpolator<> pitchToElevationRangeInterpolator;
    double pitchToElevationMinPitch = 10;
    Interpolator<> pitchToElevationMinPitchInterpolator;
    double pitchToElevationMaxPitch = -25;
    Interpolator<> pitchToElevationMaxPitchInterpolator;
    std::string pitchToElevationInterpCurve = "Linear";
    double elevationOffsetParam = 0;  ///< The share of the range that the latest step gave.

    void moveTo(const Goal& goal, double duration, const Easing& easing);
    /// One frame's height. Without a pitch, as on a tracked display, it is 0 and only the range moves on.
    double step(std::optional<double> pitch);
};

/// Moves the eye away from the boom's origin, or to a place of its own.
struct AddedTranslation {
    explicit AddedTranslation(const host::Time& time) : cameraAddTranslationInterpolator(time) {}

    bool cameraAddTranslation = false;  ///< It is on its way.
    bool cameraAddTranslationModeAbsolute = false;
    bool cameraAddTranslationFirstTime = false;  ///< The first absolute move has been made.
    Interpolator<Vector3> cameraAddTranslationInterpolator;
    Vector3 cameraAddTranslationPosition;

    void moveBy(const Vector3& offset, double duration, const Easing& easing);
    /// Only the first such move starts from `boomOrigin`.
    void moveTo(const Vector3& place, const Vector3& boomOrigin, double duration, const Easing& easing);
    /// Where the boom starts in this frame.
    Vector3 step(const Vector3& boomOrigin);
};

}  // namespace storyrt
