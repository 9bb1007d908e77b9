#pragma once

#include "devhost/names.hpp"

namespace devhost {

/// The stand-in has one typeface of fixed width, whose characters are half as wide as its lines are high.
/// So text is measured without loading it.
struct Font {
    /// The height is the last number in the name: "common:fonts/arial_default_14.fnt" has lines of 14 pixels.
    static Font named(std::string_view uri, double scale = 1);

    double advance() const { return lineHeight / 2; }
    /// Of UTF-8 text, which may hold several lines. The empty text is one line high.
    Vector2 measure(std::string_view text) const;

    double lineHeight = 14;
};

/// Removes the first character from UTF-8 text that is not empty, and gives it. A stray byte counts as U+FFFD.
char32_t takeCharacter(std::string_view& text);

}  // namespace devhost
