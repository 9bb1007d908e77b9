/*
 * Finds hooks by event id and calls them, at once or through the scheduler. Hooks are shared, so
 * that a running dispatch can keep its own list while callbacks change the map.
 */
#include "storyrt/tasks/event_dispatcher.hpp"

#include <algorithm>

namespace storyrt {

HookId EventDispatcher::addEventHook(std::string eventid, Callback callback, bool persist) {
    hooks_[std::move(eventid)].push_back(std::make_shared<Hook>(Hook{idcounter_, std::move(callback), persist}));
    return idcounter_++;
}

bool EventDispatcher::removeEventHook(HookId hookid) {
    for (auto event = hooks_.begin(); event != hooks_.end(); ++event) {
        auto& list = event->second;
        const auto found = std::find_if(list.begin(), list.end(), [&](const auto& hook) { return hook->id == hookid; });
        if (found == list.end()) continue;

        // Held until the return, so that the callback is not destroyed here before the map is in
        // order.
        const std::shared_ptr<Hook> hook = std::move(*found);
        hook->removed = true;
        list.erase(found);
        if (list.empty()) hooks_.erase(event);
        return true;
    }
    return false;
}

void EventDispatcher::dispatchNow(std::string_view eventid, const Value& eventdata) {
    const auto found = hooks_.find(eventid);
    if (found == hooks_.end()) return;

    const Handle<EventDispatcher> self = this;
    // A copy, because a callback may erase this entry or destroy the dispatcher. The hooks are
    // shared, so a `removed` set meanwhile still shows.
    const auto [event, hooks] = *found;
    for (const auto& hook : hooks) {
        if (!self) return;
        if (hook->removed) continue;
        // Removed before the call, so that dispatching the same event inside the callback does not
        // call it twice.
        if (!hook->persist) removeEventHook(hook->id);
        if (hook->callback) hook->callback(event, eventdata);
    }
}

void EventDispatcher::dispatch(double delay, std::string eventid, Value eventdata) {
    // The handle lets the task do nothing when the dispatcher has gone by then.
    scheduler_.schedule(delay, [self = Handle(this), id = std::move(eventid), data = std::move(eventdata)] {
        if (self) self->dispatchNow(id, data);
    });
}

}  // namespace storyrt
