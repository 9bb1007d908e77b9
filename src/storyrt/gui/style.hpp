#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "storyrt/gui/layout.hpp"
#include "storyrt/host/gui_style.hpp"

namespace storyrt::gui {

using host::GuiTexture;
using host::Style;
using host::StyleImage;
using host::Theme;

/// What a style gets when it names none of its own.
struct StyleDefaults {
    GuiTexture defaultTexture{"common:textures/gui/ldpi/guielements.dds", 640, 320};
    std::string defaultFont = "common:fonts/arial_default_14.fnt";
};

/// Cells of a texture that follow each other, one for each state of a control.
struct ImageStrip {
    /// The first state's cell.
    Rect coords;
    std::optional<Insets> ninepatch;
    /// Downward, instead of to the right.
    bool vertical = false;
    /// From one cell to the next; by default they touch.
    std::optional<double> stride;
    std::optional<GuiTexture> texture;
    Color color = Color::white;
    Value ambient;
};

/// The record completed with a font, and its image with a texture and a size.
Style style(Style record, const StyleDefaults& defaults = {});

/// `target` with a style for each state, under the state's name.
Theme imagelist(std::span<const std::string_view> states, const ImageStrip& strip, Theme target = {},
                const StyleDefaults& defaults = {});
/// The same for the states "state0" up to and including the one with the number `lastState`.
Theme imagelist(int lastState, const ImageStrip& strip, Theme target = {}, const StyleDefaults& defaults = {});

/// Adds `styles` to the theme, each behind `prefix` and a dot.
void addStyles(Theme& theme, std::string_view prefix, const Theme& styles);

/// Turns the colour of every image into (colour + add) * multiply.
void tint(Theme& theme, const Color& add, const Color& multiply);

}  // namespace storyrt::gui
