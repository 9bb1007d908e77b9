#pragma once

#include <functional>
#include <string>

#include "storyrt/foundation/value.hpp"

namespace storyrt::legacy {

class FSMState;

/// What a state does at an event.
using Action = std::function<void(FSMState& state)>;

/// What the actions need of the story that they run in.
class EventRaiser {
public:
    virtual ~EventRaiser() = default;

    /// The delay is in seconds.
    virtual void raiseEvent(double delay, const std::string& eventid, const Value& eventdata) = 0;
};

/// An action that asks the story, which must outlive it, to raise the event.
inline Action raiseEvent(EventRaiser& story, double delay, std::string eventid, Value eventdata = {}) {
    return [&story, delay, id = std::move(eventid), data = std::move(eventdata)](FSMState&) {
        story.raiseEvent(delay, id, data);
    };
}

}  // namespace storyrt::legacy
