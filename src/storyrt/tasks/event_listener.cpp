/*
 * Sets a flag from a one-shot hook, and lets a task yield until it is set. The hook points at this
 * object, so the destructor removes one that has not fired.
 */
#include "storyrt/tasks/event_listener.hpp"

#include <utility>

namespace storyrt {

EventListener::EventListener(EventDispatcher& dispatcher, std::string eventid)
    : dispatcher_(&dispatcher),
      context_(dispatcher.scheduler().context()),
      hookid_(dispatcher.addEventHook(std::move(eventid), [this](std::string_view, const Value&) { status_ = true; })) {
}

EventListener::~EventListener() {
    if (dispatcher_ && !status_) dispatcher_->removeEventHook(hookid_);
}

void EventListener::yield() {
    while (!status_) context_.yield();
}

}  // namespace storyrt
