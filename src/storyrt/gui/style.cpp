/*
 * Builds theme entries from partial descriptions. style fills the gaps of one record from the
 * defaults; the imagelist functions walk along a strip of texture cells and pass each cell through
 * style. addStyles and tint then change a finished theme in place.
 */
#include "storyrt/gui/style.hpp"

#include <vector>

#include <fmt/core.h>

namespace storyrt::gui {

Style style(Style record, const StyleDefaults& defaults) {
    if (record.font.empty()) record.font = defaults.defaultFont;
    if (auto& image = record.image) {
        // An image cut from a texture takes the size of its cut: coords of 32 by 16 give 32 by 16
        // pixels.
        if (!image->size) image->size = image->coords ? px(image->coords->size()) : nx(1, 1);
        if (!image->texture) image->texture = defaults.defaultTexture;
    }
    return record;
}

Theme imagelist(std::span<const std::string_view> states, const ImageStrip& strip, Theme target,
                const StyleDefaults& defaults) {
    const Vector2 cell = strip.coords.size();
    // A stride replaces the cell's own extent along the strip. Cells 32 wide start at 0, 32 and 64
    // by default, but at 0, 40 and 80 with a stride of 40.
    const Vector2 step =
        strip.vertical ? Vector2{0, strip.stride.value_or(cell.y)} : Vector2{strip.stride.value_or(cell.x), 0};
    Vector2 corner = strip.coords.position();
    for (const std::string_view state : states) {
        const StyleImage image{strip.texture, Rect::at(corner, cell), strip.ninepatch, strip.color, strip.ambient};
        // A style that target already has under this state's name is replaced.
        target[std::string(state)] = style({.image = image}, defaults);
        corner += step;
    }
    return target;
}

Theme imagelist(int lastState, const ImageStrip& strip, Theme target, const StyleDefaults& defaults) {
    std::vector<std::string> names;
    for (int state = 0; state <= lastState; ++state) names.push_back(fmt::format("state{}", state));
    // The views point into names, which has to outlive the call.
    return imagelist(std::vector<std::string_view>(names.begin(), names.end()), strip, std::move(target), defaults);
}

void addStyles(Theme& theme, std::string_view prefix, const Theme& styles) {
    for (const auto& [name, added] : styles) theme[fmt::format("{}.{}", prefix, name)] = added;
}

void tint(Theme& theme, const Color& add, const Color& multiply) {
    for (auto& [name, tinted] : theme) {
        // Works on the current colour, so repeated calls add up. Styles without an image stay as
        // they are.
        if (tinted.image) tinted.image->color = (tinted.image->color + add) * multiply;
    }
}

}  // namespace storyrt::gui
