#pragma once

#include <string_view>
#include <vector>

#include "devhost/names.hpp"
#include "storyrt/host/gui_style.hpp"

namespace devhost {

/// How the text of a style is set. Every character is equally wide, so that a layout needs no font file and is the
/// same on every machine.
struct Lettering {
    /// Null stands for a style that the theme lacks.
    explicit Lettering(const host::Style* style);

    double width(std::string_view line) const;
    /// The empty text has no width, and the height of one line.
    Vector2 paddedSize(std::string_view text) const;

    /// In pixels.
    double fontSize;
    double lineHeight;
    host::Insets padding;
};

std::vector<std::string_view> linesOf(std::string_view text);

}  // namespace devhost
