#pragma once

#include <string_view>

#include "devhost/picture/canvas.hpp"
#include "storyrt/host/gui_style.hpp"

namespace devhost {

Font fontOf(const host::Style& style);

/// The stand-in has no texture atlas: it draws an image from plain shapes, which it chooses by the style's name.
void paintImage(Canvas& canvas, const host::Rect& rect, std::string_view styleName, const host::StyleImage& image);

}  // namespace devhost
