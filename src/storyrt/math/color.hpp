/*
 * Defines a colour of four doubles. Its arithmetic and comparisons come from the templates in
 * componentwise.hpp, which accept the type because it lists its `components` and `operators`.
 */
#pragma once

#include "storyrt/math/componentwise.hpp"

namespace storyrt {

/// Red, green, blue and alpha, each from 0 to 1. Arithmetic treats alpha like the other channels.
struct Color {
    double r = 0;
    double g = 0;
    double b = 0;
    // A default colour has alpha 0, whereas `set()` without arguments makes it 1.
    double a = 0;

    static constexpr double Color::*components[] = {&Color::r, &Color::g, &Color::b, &Color::a};
    // Division, negation, `+=` and a number on the left stay unavailable: write `color * 0.5`, not
    // `0.5 * color`.
    static constexpr math::Operators operators{.product = true};

    // Defined after the struct, since a type is incomplete inside its own body and cannot have
    // constexpr members of itself there.
    static const Color white, grey, black, yellow, cyan, magenta, red, blue, green;

    constexpr void set(double newR = 0, double newG = 0, double newB = 0, double newA = 1) {
        *this = {newR, newG, newB, newA};
    }
    // Nothing is clamped: white scaled by 2 is {2, 2, 2, 2}.
    [[nodiscard]] constexpr Color scale(double s) const { return *this * s; }

    /// `t` is not clamped.
    static constexpr Color lerp(double t, const Color& from, const Color& to) { return from + (to - from) * t; }
};

inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::grey{0.5, 0.5, 0.5, 1};
inline constexpr Color Color::black{0, 0, 0, 1};
inline constexpr Color Color::yellow{1, 1, 0, 1};
inline constexpr Color Color::cyan{0, 1, 1, 1};
inline constexpr Color Color::magenta{1, 0, 1, 1};
inline constexpr Color Color::red{1, 0, 0, 1};
inline constexpr Color Color::blue{0, 0, 1, 1};
inline constexpr Color Color::green{0, 1, 0, 1};

}  // namespace storyrt
