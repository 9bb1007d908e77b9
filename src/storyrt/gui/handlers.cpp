/*
 * Makes event handlers that restyle, move or resize a widget with the mouse. A press records what
 * was grabbed, each update while it is held applies the cursor's movement, and the release clears
 * it. All of them leave the event unhandled, so others can act on it too. They hold the widget by
 * reference, so it must outlive them.
 */
#include "storyrt/gui/handlers.hpp"

#include <algorithm>

#include "storyrt/gui/gui.hpp"

namespace storyrt::gui {
namespace {

/// The edges that a press has taken hold of.
struct Grips {
    bool left = false;
    bool top = false;
    bool right = false;
    bool bottom = false;
};

Vector2 cursorOver(const Widget& widget) {
    return widget.gui().host().getCursorPosition();
}

Grips gripsUnderCursor(const Widget& widget) {
    const Vector2 cursor = cursorOver(widget);
    const Rect rect = widget.getWorldRect();
    // The sides are tested separately, so a press in a corner takes two edges, and in a widget
    // narrower than 8 it can take both left and right.
    return {.left = (cursor.x < rect.left + resizeGripSize),
            .top = (cursor.y < rect.top + resizeGripSize),
            .right = (cursor.x > rect.right - resizeGripSize),
            .bottom = (cursor.y > rect.bottom - resizeGripSize)};
}

void moveEdges(Widget& widget, const Grips& grips, const Vector2& resizeMin) {
    if (!(grips.left || grips.top || grips.right || grips.bottom)) return;
    // Stops `dragHandler` from also moving a widget that is held by an edge.
    widget.drag = false;

    Vector2 delta = widget.gui().host().getCursorDelta();
    // How far each side may shrink. It is 0 for a widget already below the minimum, which can then
    // still grow.
    const Vector2 spare{std::max(widget.getWidth() - resizeMin.x, 0.0),
                        std::max(widget.getHeight() - resizeMin.y, 0.0)};
    Vector2 offset;
    // With width 100, minimum 60 and the cursor 50 to the right, the offset is 40 and the growth
    // -40, so the right edge stays put. `delta` is cut too, so that a right edge held at the same
    // time moves equally.
    if (grips.left) offset.x = delta.x = std::min(delta.x, spare.x);
    if (grips.top) offset.y = delta.y = std::min(delta.y, spare.y);
    Vector2 growth = -offset;
    if (grips.right) growth.x += std::max(delta.x, -spare.x);
    if (grips.bottom) growth.y += std::max(delta.y, -spare.y);
    widget.move(offset);
    widget.resizeBy(growth);
}

}  // namespace

EventHandler hoveredHandler(Widget& widget, const std::string& prefix) {
    const auto switchTo = [&widget](const std::string& name, bool hovered) {
        return unhandled([&widget, name, hovered] {
            widget.setStyle(name);
            widget.hovered = hovered;
        });
    };
    return {.onMouseEnter = switchTo(prefix + ".hovered", true), .onMouseLeave = switchTo(prefix + ".default", false)};
}

EventHandler dragHandler(Widget& widget) {
    // Shared because the press and the update are separate closures, each copied into its
    // `std::function`.
    const auto dragoffset = std::make_shared<Vector2>();
    const auto grab = [&widget, dragoffset] {
        if (widget.nodrag) return;
        widget.drag = true;
        *dragoffset = cursorOver(widget) - widget.getWorldPosition();
    };
    const auto follow = [&widget, dragoffset] {
        // Measured from the widget's present position, so errors do not add up: grabbed 10 inside
        // at x 100, with the cursor now at 130, it moves by 20.
        if (widget.drag && !widget.nodrag) widget.move(cursorOver(widget) - *dragoffset - widget.getWorldPosition());
    };
    return {.onMouseDown = unhandled(grab),
            .onMouseUp = unhandled([&widget] { widget.drag = false; }),
            .onUpdate = unhandled(follow)};
}

EventHandler resizeHandler(Widget& widget, const Vector2& resizeMin) {
    const auto grips = std::make_shared<Grips>();
    const auto grab = [&widget, grips] {
        if (!widget.noresize) *grips = gripsUnderCursor(widget);
    };
    const auto follow = [&widget, grips, resizeMin] {
        if (!widget.noresize) moveEdges(widget, *grips, resizeMin);
    };
    return {.onMouseDown = unhandled(grab),
            .onMouseUp = unhandled([grips] { *grips = {}; }),
            .onUpdate = unhandled(follow)};
}

}  // namespace storyrt::gui
