/*
 * Computes the easing curves from a few shared shapes. The power, back and bounce helpers work on
 * progress `t / d` at unit height, and the public functions stretch the result by `c` and shift it
 * by `b`. The OutIn functions all go through `outThenIn`, which plays an Out curve and then an In
 * curve, each at double speed and half height. No state is kept between calls, and `d` must not be
 * zero, because the curves divide by it.
 */
#include "storyrt/math/easing.hpp"

#include "storyrt/math/scalar.hpp"

namespace storyrt::math {
namespace {

double powerIn(double t, int exponent) {
    return std::pow(t, exponent);
}

// `powerIn` turned half round about (0.5, 0.5): with exponent 2, t = 0.25 gives 1 - 0.75 * 0.75 =
// 0.4375.
double powerOut(double t, int exponent) {
    return 1 - powerIn(1 - t, exponent);
}

double powerInOut(double t, int exponent) {
    // Both halves meet at 0.5. With exponent 2, t = 0.25 gives 0.25 / 2 = 0.125, and t = 0.75
    // gives 1 - 0.125 = 0.875.
    return t < 0.5 ? powerIn(2 * t, exponent) / 2 : 1 - powerIn(2 - 2 * t, exponent) / 2;
}

/// The height of the unit circle.
double arc(double x) {
    // `x` must lie in [-1, 1], or the root is not a number.
    return std::sqrt(1 - x * x);
}

double back(double t, double overshoot) {
    // Negative while t < overshoot / (overshoot + 1), about 0.63 for the default overshoot, and
    // exactly 1 at t = 1.
    return t * t * ((overshoot + 1) * t - overshoot);
}

double bounce(double t) {
    const auto hop = [t](double middle, double lowest) {
        const double v = t - middle / 2.75;
        // 7.5625 is 2.75 squared, so with time counted in units of 1 / 2.75 a hop is the squared
        // distance from `middle`, plus `lowest`.
        return 7.5625 * v * v + lowest;
    };
    // Neighbouring hops both reach 1 at these limits, which keeps the curve unbroken: at 2 / 2.75
    // the second gives 0.25 + 0.75 and the third 0.0625 + 0.9375.
    if (t < 1 / 2.75) return hop(0, 0);
    if (t < 2 / 2.75) return hop(1.5, 0.75);
    if (t < 2.5 / 2.75) return hop(2.25, 0.9375);
    return hop(2.625, 0.984375);
}

/// The undamped wave of the elastic curves, shifted so that it is `-change` at the time 0.
double swing(double time, double change, double amplitude, double period) {
    const double phase = time * 2 * pi / period;
    // An amplitude no larger than the change, such as the default 0, is replaced by the change.
    // This also keeps the division below from a zero divisor and its quotient within the domain of
    // asin.
    if (amplitude <= std::abs(change)) return change * std::sin(phase - halfpi);
    return amplitude * std::sin(phase - std::asin(change / amplitude));
}

// The second half starts at `b + c / 2` with `2 * t - d` elapsed. Function pointers carry no
// default arguments, so the back and elastic curves must hand over theirs in `shape`. For
// `easeOutInQuad(0.25)` this calls `easeOutQuad(0.5, 0, 0.5, 1)`, which is 0.375.
template <class Curve, class... Shape>
double outThenIn(Curve out, Curve in, double t, double b, double c, double d, Shape... shape) {
    return t < d / 2 ? out(2 * t, b, c / 2, d, shape...) : in(2 * t - d, b + c / 2, c / 2, d, shape...);
}

}  // namespace

double easeLinear(double t, double b, double c, double d) {
    return c * (t / d) + b;
}

double easeInQuad(double t, double b, double c, double d) {
    return c * powerIn(t / d, 2) + b;
}

double easeOutQuad(double t, double b, double c, double d) {
    return c * powerOut(t / d, 2) + b;
}

double easeInOutQuad(double t, double b, double c, double d) {
    return c * powerInOut(t / d, 2) + b;
}

double easeOutInQuad(double t, double b, double c, double d) {
    return outThenIn(easeOutQuad, easeInQuad, t, b, c, d);
}

double easeInCubic(double t, double b, double c, double d) {
    return c * powerIn(t / d, 3) + b;
}

double easeOutCubic(double t, double b, double c, double d) {
    return c * powerOut(t / d, 3) + b;
}

double easeInOutCubic(double t, double b, double c, double d) {
    return c * powerInOut(t / d, 3) + b;
}

double easeOutInCubic(double t, double b, double c, double d) {
    return outThenIn(easeOutCubic, easeInCubic, t, b, c, d);
}

double easeInQuart(double t, double b, double c, double d) {
    return c * powerIn(t / d, 4) + b;
}

double easeOutQuart(double t, double b, double c, double d) {
    return c * powerOut(t / d, 4) + b;
}

double easeInOutQuart(double t, double b, double c, double d) {
    return c * powerInOut(t / d, 4) + b;
}

double easeOutInQuart(double t, double b, double c, double d) {
    return outThenIn(easeOutQuart, easeInQuart, t, b, c, d);
}

double easeInQuint(double t, double b, double c, double d) {
    return c * powerIn(t / d, 5) + b;
}

double easeOutQuint(double t, double b, double c, double d) {
    return c * powerOut(t / d, 5) + b;
}

double easeInOutQuint(double t, double b, double c, double d) {
    return c * powerInOut(t / d, 5) + b;
}

double easeOutInQuint(double t, double b, double c, double d) {
    return outThenIn(easeOutQuint, easeInQuint, t, b, c, d);
}

double easeInSine(double t, double b, double c, double d) {
    return -c * std::cos(t / d * halfpi) + c + b;
}

double easeOutSine(double t, double b, double c, double d) {
    return c * std::sin(t / d * halfpi) + b;
}

double easeInOutSine(double t, double b, double c, double d) {
    // The cosine falls from 1 to -1, so the bracket runs from 0 to -2 and the product from 0 to
    // `c`.
    return -c / 2 * (std::cos(pi * t / d) - 1) + b;
}

double easeOutInSine(double t, double b, double c, double d) {
    return outThenIn(easeOutSine, easeInSine, t, b, c, d);
}

double easeInExpo(double t, double b, double c, double d) {
    // The power is 1/1024 here, not 0, so the formula would miss `b` by about 0.00002 * c even
    // after its shift.
    if (t == 0) return b;
    return c * std::exp2(10 * (t / d - 1)) + b - 0.001 * c;
}

double easeOutExpo(double t, double b, double c, double d) {
    if (t == d) return b + c;
    // 1.001 makes up for the 1/1024 still missing at the end: 1.001 * 0.99902 is about 1.00002.
    return 1.001 * c * (1 - std::exp2(-10 * t / d)) + b;
}

double easeInOutExpo(double t, double b, double c, double d) {
    if (t == 0) return b;
    if (t == d) return b + c;
    // Runs from -1 to 1, and its sign picks the half. Around 0 the two formulas give about 0.4995
    // * c and 0.50025 * c above `b`.
    const double v = 2 * t / d - 1;
    if (v < 0) return c / 2 * std::exp2(10 * v) + b - 0.0005 * c;
    return 1.0005 * c / 2 * (2 - std::exp2(-10 * v)) + b;
}

double easeOutInExpo(double t, double b, double c, double d) {
    return outThenIn(easeOutExpo, easeInExpo, t, b, c, d);
}

double easeInCirc(double t, double b, double c, double d) {
    return -c * (arc(t / d) - 1) + b;
}

double easeOutCirc(double t, double b, double c, double d) {
    return c * arc(t / d - 1) + b;
}

double easeInOutCirc(double t, double b, double c, double d) {
    const double u = 2 * t / d;
    // At u = 1 both arcs are 0 and both branches give 1, so the halves join at `b + c / 2`.
    return c / 2 * (u < 1 ? 1 - arc(u) : arc(u - 2) + 1) + b;
}

double easeOutInCirc(double t, double b, double c, double d) {
    return outThenIn(easeOutCirc, easeInCirc, t, b, c, d);
}

double easeInBounce(double t, double b, double c, double d) {
    // The Out curve backwards and upside down. It runs from 0, so that `b` is added just once.
    return c - easeOutBounce(d - t, 0, c, d) + b;
}

double easeOutBounce(double t, double b, double c, double d) {
    return c * bounce(t / d) + b;
}

double easeInOutBounce(double t, double b, double c, double d) {
    // Begins at 0 so that the halving applies to the change and not to `b`.
    if (t < d / 2) return easeInBounce(2 * t, 0, c, d) * 0.5 + b;
    return easeOutBounce(2 * t - d, 0, c, d) * 0.5 + c * 0.5 + b;
}

double easeOutInBounce(double t, double b, double c, double d) {
    return outThenIn(easeOutBounce, easeInBounce, t, b, c, d);
}

double easeInBack(double t, double b, double c, double d, double s) {
    return c * back(t / d, s) + b;
}

double easeOutBack(double t, double b, double c, double d, double s) {
    return c * (1 - back(1 - t / d, s)) + b;
}

double easeInOutBack(double t, double b, double c, double d, double s) {
    const double u = 2 * t / d;
    // Makes up for the halving by `c / 2`: with the default `s`, `back` dips to about -0.2 instead
    // of -0.1, so the final dip stays near 0.1 * c, as in `easeInBack`.
    const double overshoot = 1.525 * s;
    return c / 2 * (u < 1 ? back(u, overshoot) : 2 - back(2 - u, overshoot)) + b;
}

double easeOutInBack(double t, double b, double c, double d, double s) {
    return outThenIn(easeOutBack, easeInBack, t, b, c, d, s);
}

double easeInElastic(double t, double b, double c, double d, double a, std::optional<double> p) {
    // The ends are returned exactly, because the decaying power never reaches 0 and would leave a
    // small remainder of the wave.
    if (t == 0) return b;
    if (t / d == 1) return b + c;
    const double v = t / d - 1;
    // `v` rises from -1 to 0, so the wave grows toward the end. There `swing` is `-c`, which the
    // minus sign turns into `c`.
    return -std::exp2(10 * v) * swing(v * d, c, a, p.value_or(0.3 * d)) + b;
}

double easeOutElastic(double t, double b, double c, double d, double a, std::optional<double> p) {
    if (t == 0) return b;
    if (t / d == 1) return b + c;
    // Near the start the power is 1 and `swing` is `-c`, which cancels the `+ c`; after that the
    // wave dies out around `b + c`.
    return std::exp2(-10 * t / d) * swing(t, c, a, p.value_or(0.3 * d)) + c + b;
}

double easeInOutElastic(double t, double b, double c, double d, double a, std::optional<double> p) {
    if (t == 0) return b;
    if (t / d == 1) return b + c;
    const double v = 2 * t / d - 1;
    // The wave is timed from the midpoint. At v = 0 this is -0.5 * c, and both branches below give
    // `b + c / 2`.
    const double half = 0.5 * swing(v * d, c, a, p.value_or(0.45 * d));
    return v < 0 ? -std::exp2(10 * v) * half + b : std::exp2(-10 * v) * half + c + b;
}

double easeOutInElastic(double t, double b, double c, double d, double a, std::optional<double> p) {
    // Each half gets `c / 2` but the whole `a`, so an amplitude above half the size of `c` already
    // takes effect.
    return outThenIn(easeOutElastic, easeInElastic, t, b, c, d, a, p);
}

}  // namespace storyrt::math
