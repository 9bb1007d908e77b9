/*
 * Finds the frames under the pointer and delivers events to them. A path runs from the innermost
 * frame outward; bubble() walks it until a frame handles the event and returns those reached,
 * which a press keeps in `holding_` until release. Paths hold handles, because any handler may
 * destroy frames, hence the null checks before each delivery.
 */
#include "devhost/gui/pointer.hpp"

#include <algorithm>
#include <utility>

namespace devhost {
namespace {

using host::GuiEvent;
using enum GuiEvent::Type;

constexpr double doubleClickSeconds = 0.4;
constexpr double doubleClickPixels = 4;

bool holds(const std::vector<Handle<GuiFrame>>& path, const Handle<GuiFrame>& frame) {
    return std::find(path.begin(), path.end(), frame) != path.end();
}

// Searches from the back, as the later child lies on top.
GuiFrame* childAt(const GuiFrame& parent, const Vector2& point) {
    const auto& children = parent.children();
    const auto found = std::find_if(children.rbegin(), children.rend(), [&point](const auto& child) {
        return child->shown() && child->getWorldRect().contains(point);
    });
    return found == children.rend() ? nullptr : found->get();
}

}  // namespace

void GuiPointer::moveTo(const Vector2& position) {
    delta_ = position - std::exchange(position_, position);

    Path under = framesUnderPointer();
    // During a drag, frames outside the held path are not entered, even when the pointer is over
    // them.
    if (down_) std::erase_if(under, [this](const auto& frame) { return !holds(holding_, frame); });
    // The loops walk local copies, so a handler that changes `hovered_` cannot disturb them.
    const Path before = std::exchange(hovered_, under);
    for (const auto& frame : before) {
        if (frame && !holds(under, frame)) frame->deliver({MouseLeave});
    }
    for (const auto& frame : under) {
        if (frame && !holds(before, frame)) frame->deliver({MouseEnter});
    }
    for (const auto& frame : down_ ? holding_ : hovered_) {
        if (frame && frame->isVisible()) frame->deliver({Update});
    }
}

void GuiPointer::setButton(bool down, double now) {
    // Called on each update, but only a change of state counts.
    if (std::exchange(down_, down) == down) return;
    if (down) return press(now);
    // Even a frame that was hidden meanwhile, or it would go on dragging when it is shown again.
    for (const auto& frame : std::exchange(holding_, {})) {
        if (frame) frame->deliver({MouseUp});
    }
}

void GuiPointer::turnWheel(double delta) {
    bubble(framesUnderPointer(), {.type = MouseWheel, .wheelDelta = delta});
}

void GuiPointer::type(std::string_view character) {
    bubble(focused_, {.type = TextInput, .character = character});
}

GuiPointer::Path GuiPointer::framesUnderPointer() const {
    Path path;
    if (!root_.shown()) return path;
    // Descends one level at a time, so a child that sticks out of its parent is not found there.
    for (GuiFrame* frame = childAt(root_, position_); frame; frame = childAt(*frame, position_)) {
        path.emplace(path.begin(), frame);
    }
    return path;
}

void GuiPointer::press(double now) {
    // A press beside all frames empties the path and so drops the focus. The last entry is the
    // outermost frame, which is the one raised.
    focused_ = framesUnderPointer();
    if (!focused_.empty()) focused_.back()->bringToFront();
    holding_ = bubble(focused_, {MouseDown});

    const std::optional<Click> first = std::exchange(lastClick_, Click{position_, now});
    if (first && now - first->time <= doubleClickSeconds &&
        (position_ - first->position).length() <= doubleClickPixels) {
        // Forgotten, so that a third quick press starts anew: of presses at 0, 0.3 and 0.5 seconds
        // in one place, only the second is a double click.
        lastClick_.reset();
        bubble(holding_, {MouseDblClick});
    }
}

GuiPointer::Path GuiPointer::bubble(const Path& path, const GuiEvent& event) {
    Path reached;
    for (const auto& frame : path) {
        // Hidden frames are passed over, but those further out still get their turn.
        if (!frame || !frame->isVisible()) continue;
        reached.push_back(frame);
        if (frame->deliver(event)) break;
    }
    return reached;
}

}  // namespace devhost
