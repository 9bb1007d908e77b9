#pragma once

#include <cmath>
#include <limits>
#include <numbers>

namespace storyrt::math {

inline constexpr double pi = std::numbers::pi;
inline constexpr double halfpi = pi / 2;
inline constexpr double infinity = std::numeric_limits<double>::infinity();

constexpr double radians(double angleInDegrees) {
    return angleInDegrees * (pi / 180);
}

constexpr double degrees(double angleInRadians) {
    return angleInRadians / (pi / 180);
}

/// Unlike `std::clamp` it accepts `min > max`, where `min` is tested first. Not-a-number passes through.
constexpr double clamp(double t, double min, double max) {
    if (t < min) return min;
    return t > max ? max : t;
}

constexpr double saturate(double t) {
    return clamp(t, 0, 1);
}

/// -1 below zero, else +1: never 0.
constexpr double sign(double v) {
    return v < 0 ? -1 : 1;
}

/// `t` is not clamped.
constexpr double lerp(double t, double a, double b) {
    return a + (b - a) * t;
}

inline bool isnan(double t) {
    return std::isnan(t);
}

/// True for positive infinity only.
constexpr bool isinf(double t) {
    return t == infinity;
}

/// The arc sine of a value that rounding may have pushed just past -1 or 1.
inline double clampedAsin(double sine) {
    return std::asin(clamp(sine, -1, 1));
}

/// The arc cosine of a value that rounding may have pushed just past -1 or 1.
inline double clampedAcos(double cosine) {
    return std::acos(clamp(cosine, -1, 1));
}

}  // namespace storyrt::math
