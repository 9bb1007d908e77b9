#pragma once

#include "storyrt/host/resource_group.hpp"
#include "storyrt/host/time.hpp"
#include "storyrt/tasks/scheduler.hpp"

namespace storyrt {

/// Warns when a resource that was being prefetched had to be loaded on demand.
class PrefetchMonitor {
public:
    PrefetchMonitor(Scheduler& parent, const host::Time& time, const Log& log);

    /// Starts watching a group.
    void add(std::string name, Handle<host::ResourceGroup> group);

private:
    void watch(const std::string& name, const Handle<host::ResourceGroup>& group);

    const host::Time& time_;
    const Log& log_;
    Scheduler scheduler_;
};

}  // namespace storyrt
