#pragma once

#include <cstdint>

#include "storyrt/host/resource_group.hpp"

namespace storyrt::host {

class System {
public:
    virtual ~System() = default;

    virtual Handle<ResourceGroup> createResourceGroup(std::string_view id) = 0;
    /// How many resources of all groups are still loading.
    virtual int getPendingResourceCount() const = 0;
    /// One step of the resource system's garbage collection.
    virtual void gc(double budget) = 0;
    /// Resets the engine's managers after a story has ended.
    virtual void reset() = 0;

    virtual void exit(std::string_view message) = 0;
    /// Opens a web address.
    virtual void viewUrl(std::string_view url) = 0;
    virtual std::string modelString() const = 0;
    /// An object's `nativeHandle`, as a text for people.
    virtual std::string handleToString(std::uint64_t handle) const = 0;
    /// Uniform, from 0 up to but without 1.
    virtual double random() = 0;
    /// Thread priorities.
    virtual void setNiceness(int /*main*/, int /*workers*/) {}
};

/// The engine's worker threads.
class JobManager {
public:
    virtual ~JobManager() = default;

    virtual void setMultithreaded(bool enabled) = 0;
    virtual void setActiveThreadCount(int count) = 0;
};

}  // namespace storyrt::host
