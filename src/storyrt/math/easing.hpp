#pragma once

#include <optional>

/// Easing curves. Each takes the elapsed time `t`, the begin value `b`, the total change `c` and the duration `d`, and
/// runs from `b` to `b + c`. `t` is not clamped: outside [0, d] the curve's formula runs on.
namespace storyrt::math {

inline constexpr double defaultOvershoot = 1.70158;

double easeLinear(double t, double b = 0, double c = 1, double d = 1);

double easeInQuad(double t, double b = 0, double c = 1, double d = 1);
double easeOutQuad(double t, double b = 0, double c = 1, double d = 1);
double easeInOutQuad(double t, double b = 0, double c = 1, double d = 1);
double easeOutInQuad(double t, double b = 0, double c = 1, double d = 1);

double easeInCubic(double t, double b = 0, double c = 1, double d = 1);
double easeOutCubic(double t, double b = 0, double c = 1, double d = 1);
double easeInOutCubic(double t, double b = 0, double c = 1, double d = 1);
double easeOutInCubic(double t, double b = 0, double c = 1, double d = 1);

double easeInQuart(double t, double b = 0, double c = 1, double d = 1);
double easeOutQuart(double t, double b = 0, double c = 1, double d = 1);
double easeInOutQuart(double t, double b = 0, double c = 1, double d = 1);
double easeOutInQuart(double t, double b = 0, double c = 1, double d = 1);

double easeInQuint(double t, double b = 0, double c = 1, double d = 1);
double easeOutQuint(double t, double b = 0, double c = 1, double d = 1);
double easeInOutQuint(double t, double b = 0, double c = 1, double d = 1);
double easeOutInQuint(double t, double b = 0, double c = 1, double d = 1);

double easeInSine(double t, double b = 0, double c = 1, double d = 1);
double easeOutSine(double t, double b = 0, double c = 1, double d = 1);
double easeInOutSine(double t, double b = 0, double c = 1, double d = 1);
double easeOutInSine(double t, double b = 0, double c = 1, double d = 1);

/// The exponential curves are shifted by a thousandth: `easeInExpo` ends at `b + 0.999 * c`.
double easeInExpo(double t, double b = 0, double c = 1, double d = 1);
double easeOutExpo(double t, double b = 0, double c = 1, double d = 1);
double easeInOutExpo(double t, double b = 0, double c = 1, double d = 1);
double easeOutInExpo(double t, double b = 0, double c = 1, double d = 1);

/// The circular curves are not-a-number beyond their ends.
double easeInCirc(double t, double b = 0, double c = 1, double d = 1);
double easeOutCirc(double t, double b = 0, double c = 1, double d = 1);
double easeInOutCirc(double t, double b = 0, double c = 1, double d = 1);
double easeOutInCirc(double t, double b = 0, double c = 1, double d = 1);

double easeInBounce(double t, double b = 0, double c = 1, double d = 1);
double easeOutBounce(double t, double b = 0, double c = 1, double d = 1);
double easeInOutBounce(double t, double b = 0, double c = 1, double d = 1);
double easeOutInBounce(double t, double b = 0, double c = 1, double d = 1);

/// `s` is how far the curve overshoots.
double easeInBack(double t, double b = 0, double c = 1, double d = 1, double s = defaultOvershoot);
double easeOutBack(double t, double b = 0, double c = 1, double d = 1, double s = defaultOvershoot);
double easeInOutBack(double t, double b = 0, double c = 1, double d = 1, double s = defaultOvershoot);
double easeOutInBack(double t, double b = 0, double c = 1, double d = 1, double s = defaultOvershoot);

/// `a` is the amplitude, at least the size of `c`; `p` is the period, by default 0.3 `d` (0.45 `d` for InOut).
double easeInElastic(double t, double b = 0, double c = 1, double d = 1, double a = 0, std::optional<double> p = {});
double easeOutElastic(double t, double b = 0, double c = 1, double d = 1, double a = 0, std::optional<double> p = {});
double easeInOutElastic(double t, double b = 0, double c = 1, double d = 1, double a = 0, std::optional<double> p = {});
double easeOutInElastic(double t, double b = 0, double c = 1, double d = 1, double a = 0, std::optional<double> p = {});

}  // namespace storyrt::math
