#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace storyrt::gui {

class Widget;

/// Hears the named events that a widget dispatches.
struct Listener {
    /// By event name.
    std::map<std::string, std::function<void(Widget& sender)>, std::less<>> operations;
    /// For the events that have no operation of their own.
    std::function<void(std::string_view event, Widget& sender)> onEvent;
};

}  // namespace storyrt::gui
