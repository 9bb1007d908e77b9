#pragma once

#include <string>

#include "storyrt/gui/widget.hpp"

namespace storyrt::gui {

/// How far inside an edge a press takes hold of that edge.
inline constexpr double resizeGripSize = 4;

/// Keeps the widget's `hovered`, and switches it between the styles `prefix`.hovered and `prefix`.default.
EventHandler hoveredHandler(Widget& widget, const std::string& prefix);

/// Makes the widget follow the cursor from a press until the release.
EventHandler dragHandler(Widget& widget);

/// Makes the edges near a press follow the cursor until the release. `resizeMin` holds only against shrinking.
EventHandler resizeHandler(Widget& widget, const Vector2& resizeMin = {});

}  // namespace storyrt::gui
