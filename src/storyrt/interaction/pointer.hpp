#pragma once

#include <optional>

#include "storyrt/host/input.hpp"
#include "storyrt/host/render_manager.hpp"

namespace storyrt {

/// Where the mouse is while its left button is down.
inline std::optional<Vector2> mousePress(const host::Input& input) {
    return input.getMouseButton(host::MB_L_BUTTON) ? std::optional(input.getMousePosition()) : std::nullopt;
}

/// Where the first finger is while any is down.
inline std::optional<Vector2> fingerPress(const host::Input& input) {
    return input.getTouchCount() > 0 ? std::optional(input.getTouch(0).position) : std::nullopt;
}

/// The world direction through a screen position; empty without a main view.
inline std::optional<Vector3> unproject(const host::RenderManager& manager, const Vector2& position) {
    const auto view = manager.getMainRenderview();
    return view ? std::optional(view->unproject(position)) : std::nullopt;
}

}  // namespace storyrt
