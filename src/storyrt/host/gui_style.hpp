#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "storyrt/foundation/value.hpp"
#include "storyrt/host/gui_layout.hpp"
#include "storyrt/math/color.hpp"

namespace storyrt::host {

/// A texture, with its size in pixels when it is an atlas. The empty URI stands for no texture.
struct GuiTexture {
    std::string uri;
    int width = 0;
    int height = 0;
};

/// A frame's background: a cell of a texture, or a plain rectangle of its colour.
struct StyleImage {
    /// Present in every style of a theme.
    std::optional<GuiTexture> texture;
    std::optional<Rect> coords;
    /// The borders of the cell that keep their size while the middle stretches.
    std::optional<Insets> ninepatch;
    Color color = Color::white;
    /// Means something to the engine only.
    Value ambient;
    /// The natural size. Present in every style of a theme.
    std::optional<LayoutVector> size;
};

/// How the engine draws a frame.
struct Style {
    std::string font;
    std::optional<Color> textcolor;
    Alignment textalign = ALIGN_DEFAULT;
    double textscale = 1;
    /// Between the frame's edges and its text.
    Insets padding;
    std::optional<StyleImage> image;
};

/// Styles by their dotted names, such as "button.hovered".
using Theme = std::map<std::string, Style, std::less<>>;

}  // namespace storyrt::host
