#pragma once

#include <cstddef>
#include <string_view>

#include "storyrt/fsm/names.hpp"

namespace storyrt {

/// An event id as a number. The ids of the content follow those named here.
enum class Event : std::size_t {
    Update,
    Begin,
    End,
    BeginLoop,
    EndLoop,
    Done,
    Mute,
    Unmute,
    /// Every id that no state names.
    Other,
};

/// Whether a state raises the event for itself.
constexpr bool isLocalEvent(Event event) {
    return event < Event::Other;
}
bool isLocalEvent(std::string_view event);

/// The event ids that the states of a story name.
class EventNames {
public:
    Event intern(std::string_view name);
    Event find(std::string_view name) const;

private:
    Names content_;
};

}  // namespace storyrt
