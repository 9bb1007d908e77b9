#pragma once

#include "devhost/names.hpp"
#include "storyrt/host/gui_layout.hpp"

namespace devhost {

/// How much of the spare room lies to the left of and above what is aligned: 0, a half or all of it.
constexpr Vector2 alignmentShare(host::Alignment alignment) {
    using namespace storyrt::host;
    if (alignment <= ALIGN_DEFAULT || alignment >= ALIGN_MAX) return {};
    const int column = (alignment - ALIGN_TOP_LEFT) % 3;
    const int row = (alignment - ALIGN_TOP_LEFT) / 3;
    return {column * 0.5, row * 0.5};
}

}  // namespace devhost
