/*
 * Ties a widget's lifetime, events and listeners to its engine frame. Handlers go to the frame
 * through a wrapper that checks whether the widget still exists and logs exceptions, while
 * dispatch serves named events to the widget's own listeners. Destruction is deferred: destroy
 * hides the widget and installs a counting handler, which later calls release to take it from its
 * owner's list.
 */
#include "storyrt/gui/widget.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "storyrt/gui/gui.hpp"
#include "storyrt/gui/handlers.hpp"
#include "storyrt/gui/slide_animation.hpp"

namespace storyrt::gui {

// The frame is created last, because it needs both the Gui's host and the parent's frame.
Widget::Widget(Site site, const host::FrameDescription& description)
    : gui_(site.gui),
      parent_(site.parent),
      frame_(gui_.host().createFrame(parent_ ? &parent_->frame() : nullptr, description)) {}

Widget::~Widget() {
    expire();
    // Children are members, so their destructors run after this body, when this frame has already
    // been destroyed.
    if (frame_) frame_->destroy();
}

void Widget::destroy() {
    // A repeated call must not install a second countdown, which would release the widget twice.
    if (std::exchange(destroyed_, true) || !frame_) return;
    hide();
    // The first update finds 1 and leaves 0; the second finds 0 and releases. After that this is
    // gone, so nothing further may touch a member.
    addEventHandler({.onPassiveUpdate = [this, counter = 1]() mutable {
        if (counter-- == 0) release();
        return false;
    }});
}

void Widget::release() {
    Owned& owned = parent_ ? parent_->children_ : gui_.widgets_;
    // The widget must still be in its owner's list, as the result is used without a test.
    const auto entry = std::ranges::find(owned, this, &std::unique_ptr<Widget>::get);
    // The list is whole again before any destructor runs.
    const std::unique_ptr<Widget> self = std::move(*entry);
    owned.erase(entry);
}

Widget* Widget::getChild(std::size_t position) const {
    return position >= 1 && position <= children_.size() ? children_[position - 1].get() : nullptr;
}

void Widget::addEventHandler(EventHandler handler) {
    // The log is captured by itself, not reached through this, so a failure can be reported even
    // if the handler has freed the widget.
    frame_->addEventHandler(
        [self = Handle<Widget>(this), &log = gui_.log_, handler = std::move(handler)](const host::GuiEvent& event) {
            try {
                return self && handler(event);
            } catch (const std::exception& error) {
                log.error(fmt::format("GUI event failed: {}", error.what()));
                return true;
            }
        });
}

void Widget::removeListener(const std::shared_ptr<const Listener>& listener) {
    if (const auto entry = std::ranges::find(listeners_, listener); entry != listeners_.end()) listeners_.erase(entry);
}

void Widget::dispatch(std::string_view event) {
    // Works on a copy, so that listeners can be added or removed during the calls. One removed
    // meanwhile is still called for this event.
    const auto listeners = listeners_;
    for (const auto& listener : listeners) {
        if (const auto named = listener->operations.find(event); named != listener->operations.end()) {
            callback(named->second, *this);
        } else {
            callback(listener->onEvent, event, *this);
        }
    }
}

void Widget::draggable() {
    addEventHandler(dragHandler(*this));
}

void Widget::resizeable(double minWidth, double minHeight) {
    addEventHandler(resizeHandler(*this, {minWidth, minHeight}));
}

SlideAnimation& Widget::animatable() {
    if (!animation_) animation_ = std::make_unique<SlideAnimation>(*this);
    return *animation_;
}

void Widget::show() {
    // Keeps a widget that is waiting for its release from reappearing.
    if (!destroyed_) frame_->show();
}

}  // namespace storyrt::gui
