/*
 * Moves a widget toward a goal by a step at each passive update. animMove records the goal as a
 * world position, with a speed, and slideOut and slideIn both go through it, sharing slidePos_ as
 * the place to return to. advance, registered by the constructor, turns elapsed clock time into
 * steps until the goal is reached.
 */
#include "storyrt/gui/slide_animation.hpp"

#include "storyrt/gui/gui.hpp"

namespace storyrt::gui {
namespace {

/// A tie goes to the second.
Vector2 shorter(const Vector2& first, const Vector2& second) {
    return first.lengthSq() < second.lengthSq() ? first : second;
}

Vector2 wayOut(const Rect& rect, const Vector2& viewport, std::optional<SlideAnimation::Side> side) {
    const Vector2 left{-rect.right, 0};
    const Vector2 right{viewport.x - rect.left, 0};
    const Vector2 up{0, -rect.bottom};
    const Vector2 down{0, viewport.y - rect.top};
    // The order must match Side, whose value is the index.
    const Vector2 ways[] = {left, right, up, down};
    return side ? ways[static_cast<int>(*side)] : shorter(shorter(left, right), shorter(up, down));
}

}  // namespace

SlideAnimation::SlideAnimation(Widget& widget) : widget_(widget) {
    widget_.addEventHandler({.onPassiveUpdate = unhandled([this] { advance(); })});
}

void SlideAnimation::animMove(const Vector2& offset, double duration, Done onDone) {
    move_ = Move{.goalPos = widget_.getWorldPosition() + offset, .onDone = std::move(onDone)};
    // 100 pixels in 0.25 s give 400 pixels a second. A duration of zero leaves the speed empty, so
    // the next update covers the whole way.
    if (duration > 0) move_->speed = offset.length() / duration;
}

void SlideAnimation::slideOut(double duration, std::optional<Side> side) {
    slidePos_ = widget_.getLocalPosition();
    animMove(wayOut(widget_.getLocalRect(), widget_.gui().host().getViewport().size(), side), duration);
}

void SlideAnimation::slideIn(double duration) {
    widget_.show();
    // Taking the position out means that a second slideIn merely shows the widget.
    if (const auto home = std::exchange(slidePos_, {})) animMove(*home - widget_.getLocalPosition(), duration);
}

void SlideAnimation::advance() {
    const double now = widget_.gui().clock();
    // Runs even without a move, so that idle time does not count toward the next one. The very
    // first update gets a dt of 0.
    const double dt = now - std::exchange(lastUpdateSecs_, now).value_or(now);
    if (!move_) return;

    Vector2 step = move_->goalPos - widget_.getWorldPosition();
    if (step.length() == 0) {
        move_.reset();
    } else if (move_->speed && *move_->speed * dt < step.length()) {
        step.setLength(*move_->speed * dt);
    } else {
        const Done onDone = std::move(move_->onDone);
        // Cleared before the callback, so that a move started by onDone is not wiped out.
        move_.reset();
        callback(onDone, widget_);
    }
    widget_.move(step);
}

}  // namespace storyrt::gui
