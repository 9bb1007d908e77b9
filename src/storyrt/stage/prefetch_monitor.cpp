/*
 * Runs one task for each added group, which notes what is pending at its first look and then
 * compares that with the coerced resources until one matches, the group is gone or time runs out.
 */
#include "storyrt/stage/prefetch_monitor.hpp"

#include <algorithm>

namespace storyrt {
namespace {

constexpr double watchSeconds = 3000;

}  // namespace

PrefetchMonitor::PrefetchMonitor(Scheduler& parent, const host::Time& time, const Log& log)
    : time_(time), log_(log), scheduler_("PrefetchMonitorScheduler", parent) {}

void PrefetchMonitor::add(std::string name, Handle<host::ResourceGroup> group) {
    // The task owns its name and group, since the caller's may be gone when it runs.
    scheduler_.schedule(0, [this, name = std::move(name), group = std::move(group)] { watch(name, group); });
}

void PrefetchMonitor::watch(const std::string& name, const Handle<host::ResourceGroup>& group) {
    if (!group) return;
    // A snapshot: a resource that is coerced later counts only if it was in this list.
    const auto pending = group->status().pending;
    if (pending.empty()) return;

    // The warning is given once and a destroyed group reports nothing new, so either ends the watch.
    for (double age = 0; group && age < watchSeconds; age += time_.dt()) {
        const auto coerced = group->status().coerced;
        if (std::ranges::find_first_of(coerced, pending) != coerced.end()) {
            log_.warning("Did not prefetch resources in time for state: " + name);
            return;
        }
        scheduler_.yield();
    }
}

}  // namespace storyrt
