#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "storyrt/foundation/handle.hpp"
#include "storyrt/foundation/value.hpp"
#include "storyrt/tasks/scheduler.hpp"

namespace storyrt {

/// Counts from 0 within a dispatcher.
using HookId = std::int64_t;

/// Keeps callbacks by event id. A callback may add and remove hooks, dispatch, yield, or destroy the dispatcher.
class EventDispatcher : public Tracked {
public:
    using Callback = std::function<void(std::string_view eventid, const Value& eventdata)>;

    /// `scheduler` runs the deferred dispatches.
    explicit EventDispatcher(Scheduler& scheduler) : scheduler_(scheduler) {}

    /// Unless it persists, the hook is called only once.
    HookId addEventHook(std::string eventid, Callback callback, bool persist = false);
    /// False when there is no such hook.
    bool removeEventHook(HookId hookid);

    /// Calls the event's hooks in the order in which they were added. One that is added meanwhile is not called, nor is
    /// one that is removed before its turn.
    void dispatchNow(std::string_view eventid, const Value& eventdata = {});
    /// Does so after `delay` seconds, and never before the scheduler's next tick.
    void dispatch(double delay, std::string eventid, Value eventdata = {});

    Scheduler& scheduler() const { return scheduler_; }

private:
    struct Hook {
        HookId id;
        Callback callback;
        bool persist;
        bool removed = false;
    };

    Scheduler& scheduler_;
    std::map<std::string, std::vector<std::shared_ptr<Hook>>, std::less<>> hooks_;
    HookId idcounter_ = 0;
};

}  // namespace storyrt
