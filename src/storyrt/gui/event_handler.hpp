#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "storyrt/host/gui_frame.hpp"

namespace storyrt::gui {

/// What a widget does about the engine's events. Every member is optional, and returns whether it handled the event.
struct EventHandler {
    std::function<bool()> onMouseEnter;
    std::function<bool()> onMouseLeave;
    std::function<bool()> onMouseDown;
    std::function<bool()> onMouseUp;
    std::function<bool()> onMouseDblClick;
    std::function<bool(double delta)> onMouseWheel;
    std::function<bool(std::string_view character)> onTextInput;
    std::function<bool(const Vector2& size)> onResize;
    /// Once a frame while the widget is being worked with.
    std::function<bool()> onUpdate;
    /// Once a frame for as long as the widget exists.
    std::function<bool()> onPassiveUpdate;

    bool operator()(const host::GuiEvent& event) const;
};

/// An operation of an `EventHandler` that does `work` and reports the event as handled.
template <class Work>
auto handled(Work work) {
    return [work](const auto&... arguments) {
        work(arguments...);
        return true;
    };
}

/// An operation of an `EventHandler` that does `work` and leaves the event to others.
template <class Work>
auto unhandled(Work work) {
    return [work](const auto&... arguments) {
        work(arguments...);
        return false;
    };
}

/// Calls a widget's optional callback, which may replace itself meanwhile.
template <class Signature, class... Arguments>
void callback(const std::function<Signature>& operation, Arguments&&... arguments) {
    if (const auto copy = operation) copy(std::forward<Arguments>(arguments)...);
}

}  // namespace storyrt::gui
