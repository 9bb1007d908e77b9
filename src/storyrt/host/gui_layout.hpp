#pragma once

#include "storyrt/math/vector2.hpp"

namespace storyrt::host {

/// A top-level frame on a higher layer lies above every frame on a lower one.
enum Layer : int { LAYER0, LAYER1, LAYER2, LAYER3 };

/// A point of a rectangle: where a frame lies in its parent, or text in its frame.
enum Alignment : int {
    ALIGN_DEFAULT,
    ALIGN_TOP_LEFT,
    ALIGN_TOP_CENTER,
    ALIGN_TOP_RIGHT,
    ALIGN_CENTER_LEFT,
    ALIGN_CENTER,
    ALIGN_CENTER_RIGHT,
    ALIGN_BOTTOM_LEFT,
    ALIGN_BOTTOM_CENTER,
    ALIGN_BOTTOM_RIGHT,
    ALIGN_MAX
};

enum Dock : int { DOCK_NONE, DOCK_LEFT, DOCK_TOP, DOCK_RIGHT, DOCK_BOTTOM, DOCK_FILL };

/// Pixels; a fraction of the parent; as large as the text or image; as large as the parent leaves room for.
enum SizeMode : int { ABSOLUTE, RELATIVE, WRAP_CONTENT, FILL_PARENT };

/// A frame's position or size, with the rule for each of its parts.
struct LayoutVector {
    double x = 0;
    double y = 0;
    SizeMode hmode = ABSOLUTE;
    SizeMode vmode = ABSOLUTE;
    /// Of a position: the point of the parent at which the frame lies.
    Alignment align = ALIGN_DEFAULT;

    friend constexpr bool operator==(const LayoutVector&, const LayoutVector&) = default;
};

/// The edges of a frame that keep their distance to the same edges of its parent.
struct Anchors {
    bool left = false;
    bool top = false;
    bool right = false;
    bool bottom = false;
};

/// In pixels, with y growing downward.
struct Rect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static constexpr Rect at(const Vector2& corner, const Vector2& size) {
        return {corner.x, corner.y, corner.x + size.x, corner.y + size.y};
    }

    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr Vector2 position() const { return {left, top}; }
    constexpr Vector2 size() const { return {width(), height()}; }
    /// The right and bottom edges lie outside.
    constexpr bool contains(const Vector2& p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// Distances in pixels from the edges of a rectangle.
struct Insets {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    friend constexpr bool operator==(const Insets&, const Insets&) = default;
};

}  // namespace storyrt::host
