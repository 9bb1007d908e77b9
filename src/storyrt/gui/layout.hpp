/*
 * Gives widget code short names for the host's layout types, and constant expressions that build a
 * `LayoutVector` in pixels, in fractions of the parent, by alignment or by a sizing rule. The
 * builders differ only in which members they fill; the others keep the defaults of `LayoutVector`.
 */
#pragma once

#include <optional>

#include "storyrt/host/gui_layout.hpp"

namespace storyrt::gui {

using host::Alignment;
using host::Anchors;
using host::Dock;
using host::Insets;
using host::Layer;
using host::LayoutVector;
using host::Rect;
using host::SizeMode;
using enum host::Alignment;
using enum host::Dock;
using enum host::Layer;
using enum host::SizeMode;

inline constexpr Anchors ANCHOR_NONE{};
inline constexpr Anchors ANCHOR_LEFT{.left = true};
inline constexpr Anchors ANCHOR_TOP{.top = true};
inline constexpr Anchors ANCHOR_RIGHT{.right = true};
inline constexpr Anchors ANCHOR_BOTTOM{.bottom = true};
inline constexpr Anchors ANCHOR_TOP_LEFT{.left = true, .top = true};
inline constexpr Anchors ANCHOR_BOTTOM_RIGHT{.right = true, .bottom = true};
inline constexpr Anchors ANCHOR_LEFT_RIGHT{.left = true, .right = true};
inline constexpr Anchors ANCHOR_TOP_BOTTOM{.top = true, .bottom = true};
inline constexpr Anchors ANCHOR_ALL{true, true, true, true};

/// In place of a position or size, where a widget accepts it: the theme's own.
inline constexpr std::nullopt_t DEFAULT = std::nullopt;

/// One part of a `GUISize`: pixels, `SZ_WRAP` or `SZ_FILL`.
struct Extent {
    // Implicit, so that plain numbers can stand next to the rules: `GUISize(100, SZ_WRAP)` becomes
    // `{100, 0, ABSOLUTE, WRAP_CONTENT}`.
    constexpr Extent(double pixels) : length(pixels) {}
    // Leaves `length` at 0, as the size then comes from the rule.
    constexpr explicit Extent(SizeMode rule) : mode(rule) {}

    double length = 0;
    SizeMode mode = ABSOLUTE;
};

inline constexpr Extent SZ_WRAP{WRAP_CONTENT};
inline constexpr Extent SZ_FILL{FILL_PARENT};

/// In pixels.
constexpr LayoutVector px(double x, double y) {
    return {x, y};
}

constexpr LayoutVector px(const Vector2& pixels) {
    return px(pixels.x, pixels.y);
}

constexpr LayoutVector GUIPos(double x, double y) {
    return px(x, y);
}

/// In fractions of the parent.
constexpr LayoutVector nx(double x, double y) {
    // Both axes are relative: `nx(0.5, 1)` means half the parent's width and its full height.
    return {x, y, RELATIVE, RELATIVE};
}

constexpr LayoutVector GUIRelative(double x, double y) {
    return nx(x, y);
}

constexpr LayoutVector GUIAligned(Alignment align) {
    // Sets the alignment alone, without a position or a mode.
    return {.align = align};
}

constexpr LayoutVector GUISize(Extent width, Extent height) {
    return {width.length, height.length, width.mode, height.mode};
}

// Without arguments it wraps the content on both axes, the same as `GUISize(SZ_WRAP, SZ_WRAP)`.
constexpr LayoutVector GUIAutoSize(SizeMode hmode = WRAP_CONTENT, SizeMode vmode = WRAP_CONTENT) {
    return {0, 0, hmode, vmode};
}

}  // namespace storyrt::gui
