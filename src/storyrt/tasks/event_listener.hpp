#pragma once

#include <string>

#include "storyrt/tasks/event_dispatcher.hpp"

namespace storyrt {

/// Waits for the next dispatch of one event.
class EventListener {
public:
    EventListener(EventDispatcher& dispatcher, std::string eventid);
    EventListener(const EventListener&) = delete;
    EventListener& operator=(const EventListener&) = delete;
    ~EventListener();

    /// Whether the event has come.
    bool poll() const { return status_; }
    /// Suspends the running task, tick after tick, until it has.
    void yield();

private:
    Handle<EventDispatcher> dispatcher_;
    TaskContext& context_;
    HookId hookid_;
    bool status_ = false;
};

}  // namespace storyrt
