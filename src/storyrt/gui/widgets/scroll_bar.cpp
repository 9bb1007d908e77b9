/*
 * Turns presses, drags and resizes into a position within a range, and places the grip to match.
 * Stepping, dragging and paging all end in `setScrollPosition`, which clamps the position and
 * moves the grip. The bar does not move any content itself: an owner reads the position, and sets
 * `view` if presses on the track are to page. One code path serves both orientations, with `along`
 * picking the coordinate that counts.
 */
#include "storyrt/gui/widgets/scroll_bar.hpp"

#include "storyrt/gui/gui.hpp"
#include "storyrt/math/scalar.hpp"

namespace storyrt::gui {
namespace {

struct Part {
    const char* style;
    LayoutVector layout;
    Anchors anchors;
};

/// What differs between the two bars. The track's layout is its size; that of the others is their position.
struct Parts {
    Dock side;
    Part track;
    Part back;
    Part forward;
    const char* grip;
};

constexpr Parts horizontalParts{
    DOCK_BOTTOM,
    {"hscrollbar.track", GUISize(SZ_FILL, SZ_FILL), {.left = true, .right = true, .bottom = true}},
    {"hscrollbar.left", GUIAligned(ALIGN_CENTER_LEFT), {.left = true, .bottom = true}},
    {"hscrollbar.right", GUIAligned(ALIGN_CENTER_RIGHT), ANCHOR_BOTTOM_RIGHT},
    "hscrollbar.grip",
};

constexpr Parts verticalParts{
    DOCK_RIGHT,
    {"vscrollbar.track", GUISize(SZ_WRAP, SZ_FILL), {.top = true, .right = true, .bottom = true}},
    {"vscrollbar.up", GUIAligned(ALIGN_TOP_CENTER), {.top = true, .right = true}},
    {"vscrollbar.down", GUIAligned(ALIGN_BOTTOM_CENTER), ANCHOR_BOTTOM_RIGHT},
    "vscrollbar.grip",
};

}  // namespace

ScrollBar::ScrollBar(Site site, Orientation orientation)
    : Frame(site, px(0, 0), px(0, 0)), horizontal_(orientation == Orientation::Horizontal) {
    const Parts& parts = horizontal_ ? horizontalParts : verticalParts;
    resize(gui().imageSize(parts.track.style));
    dock(parts.side);

    add<Frame>(px(0, 0), parts.track.layout, parts.track.style).anchor(parts.track.anchors);
    back_ = &add<Button>(parts.back.layout, GUIAutoSize(), "", parts.back.style);
    back_->anchor(parts.back.anchors);
    forward_ = &add<Button>(parts.forward.layout, GUIAutoSize(), "", parts.forward.style);
    forward_->anchor(parts.forward.anchors);
    grip_ = &add<Button>(GUIAligned(ALIGN_CENTER), GUIAutoSize(), "", parts.grip);

    makeStepper(*back_, backRepeat_, -1);
    makeStepper(*forward_, forwardRepeat_, 1);
    makeGripDraggable();
    const auto refit = [this](const Vector2&) {
        // The position stays, but the grip's travel depends on the bar's length, so its offset has
        // to be worked out again.
        setScrollPosition(pos_);
        showGrip();
    };
    addEventHandler({.onMouseDown = [this] { return page(); }, .onResize = unhandled(refit)});
}

void ScrollBar::setScrollRange(double min, double max) {
    min_ = min;
    max_ = max;
}

void ScrollBar::setScrollPosition(double position) {
    // NaN leaves the position as it was; the grip is still placed.
    if (!math::isnan(position)) pos_ = math::clamp(position, min_, max_);
    // With a back button of 16, a travel of 100 and a position of 0.25 in 0 to 1, the grip lands
    // at 41.
    const double offset = normalizedPosition() * gripTravel() + gripStart();
    grip_->moveTo(horizontal_ ? Vector2{offset, 0} : Vector2{0, offset});
}

double ScrollBar::normalizedPosition() const {
    const double t = (pos_ - min_) / (max_ - min_);
    // An empty range divides by zero, giving NaN or infinity, and counts as the start.
    return std::isfinite(t) ? t : 0;
}

void ScrollBar::enable() {
    back_->enable();
    forward_->enable();
    disabled_ = false;
    // Has to follow the change of the flag, since `showGrip` does nothing while the bar is
    // disabled.
    showGrip();
}

void ScrollBar::disable() {
    back_->disable();
    forward_->disable();
    grip_->hide();
    disabled_ = true;
}

void ScrollBar::makeStepper(Button& button, Repeat& repeat, double direction) {
    button.onButtonPressed = [this, &repeat, direction](Button& self) {
        stepWhileHeld(self.pressed(), repeat, direction);
    };
    // Clearing the delay makes the next press step at once instead of waiting out the old one.
    button.onButtonUp = [&repeat](Button&) { repeat.delay.reset(); };
}

void ScrollBar::stepWhileHeld(bool held, Repeat& repeat, double direction) {
    const double now = gui().clock();
    if (!repeat.lastUpdate) repeat.lastUpdate = now;
    // No delay yet means that this press hasn't stepped: step now and start the longer first wait.
    if (held && !repeat.delay) {
        setScrollPosition(pos_ + step * direction);
        repeat.delay = step_delay;
        return;
    }
    if (held) {
        *repeat.delay -= now - *repeat.lastUpdate;
        if (*repeat.delay <= 0) {
            setScrollPosition(pos_ + step * direction);
            // The delay is set afresh, not added to, so a slow frame yields one step however many
            // intervals it spanned.
            repeat.delay = step_repeat;
        }
    }
    repeat.lastUpdate = now;
}

void ScrollBar::makeGripDraggable() {
    grip_->onButtonDown = [this](Button& held) {
        held.drag = true;
        // Remembers where on the grip it was grabbed, so that it doesn't jump to the cursor when
        // the drag begins.
        dragoffset_ = cursorAlongBar() - along(held.getLocalPosition());
    };
    grip_->onButtonUp = [](Button& held) { held.drag = false; };
    grip_->onButtonPressed = [this](Button& held) {
        // Without travel, the division below has no meaning.
        if (!held.drag || gripTravel() <= 0) return;
        // The inverse of the placement in `setScrollPosition`. A grip at 41 grabbed at 45 has an
        // offset of 4; with a start of 16 and a travel of 100, moving the cursor to 70 gives (70 -
        // 4 - 16) / 100 = 0.5. Dragging past an end is clamped.
        setScrollPosition(math::lerp((cursorAlongBar() - dragoffset_ - gripStart()) / gripTravel(), min_, max_));
    };
}

bool ScrollBar::page() {
    // Children count from 1 here.
    const Widget* content = view ? view->getChild(1) : nullptr;
    if (disabled_ || !content || along(content->getSize()) <= 0) return false;
    // One page is the visible share of the range: a view of 100 on content of 400 moves by 0.25 in
    // 0 to 1.
    const double distance = along(view->getSize()) / along(content->getSize()) * (max_ - min_);
    const double gripCentre = along(grip_->getLocalPosition() + grip_->getSize() / 2);
    setScrollPosition(gripCentre > cursorAlongBar() ? pos_ - distance : pos_ + distance);
    return true;
}

void ScrollBar::showGrip() {
    // Resizing calls this too, so a disabled bar must keep its grip hidden. The travel turns
    // negative when the buttons and the grip don't fit.
    if (!disabled_) grip_->setVisible(horizontal_ ? gripTravel() >= 0 : gripTravel() > 0);
}

double ScrollBar::cursorAlongBar() const {
    return along(gui().host().getCursorPosition() - getWorldPosition());
}

double ScrollBar::gripStart() const {
    return along(back_->getSize());
}

double ScrollBar::gripTravel() const {
    // What the buttons and the grip leave over: a bar of 200 with two buttons of 16 and a grip of
    // 68 has 100.
    return along(getSize() - back_->getSize() - forward_->getSize() - grip_->getSize());
}

}  // namespace storyrt::gui
