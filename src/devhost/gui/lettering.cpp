/*
 * Measures text by arithmetic alone, from the size in the font's name and the style's scale and
 * padding. A text is as wide as its longest line.
 */
#include "devhost/gui/lettering.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "devhost/gui/characters.hpp"

namespace devhost {
namespace {

using host::Style;

/// A font's URI ends in the height of its lines: "common:fonts/arial_default_18.fnt".
double nominalSize(const Style* style) {
    // Stays 14 without a style, or when no number follows the last underscore, as from_chars then
    // leaves it untouched.
    int size = 14;
    if (!style) return size;
    const std::string_view ending = std::string_view(style->font).substr(style->font.rfind('_') + 1);
    std::from_chars(ending.data(), ending.data() + ending.size(), size);
    return size * style->textscale;
}

}  // namespace

Lettering::Lettering(const Style* style)
    : fontSize(std::round(nominalSize(style) * 0.8 + 0.5)),
      lineHeight(std::round(nominalSize(style)) + 2),
      padding(style ? style->padding : host::Insets{}) {}

double Lettering::width(std::string_view line) const {
    return static_cast<double>(characters(line).size()) * std::round(fontSize * 0.6);
}

Vector2 Lettering::paddedSize(std::string_view text) const {
    Vector2 size{0, padding.top + padding.bottom};
    for (const std::string_view line : linesOf(text)) size = {std::max(size.x, width(line)), size.y + lineHeight};
    if (!text.empty()) size.x += padding.left + padding.right;
    return size;
}

std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    // On the last line `end` is npos, and npos + 1 wraps to 0, so nothing is removed. A trailing
    // newline yields one more, empty line.
    for (std::size_t end = 0; end != std::string_view::npos; text.remove_prefix(end + 1)) {
        end = text.find('\n');
        lines.push_back(text.substr(0, end));
    }
    return lines;
}

}  // namespace devhost
