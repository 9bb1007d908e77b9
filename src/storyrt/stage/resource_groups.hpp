#pragma once

#include <map>
#include <optional>
#include <span>

#include "storyrt/stage/prefetch_monitor.hpp"

namespace storyrt {

class Stage;
struct StateDef;

/// The story's resource groups, and the ways of filling one from the definition tree.
class ResourceGroups {
public:
    explicit ResourceGroups(Stage& stage) : stage_(stage) {}

    /// An earlier group of that id stays until it is destroyed.
    Handle<host::ResourceGroup> createResourceGroup(std::string_view id);
    void destroyResourceGroup(host::ResourceGroup& group);
    void destroyAllResourceGroups();

    /// Adds the assets of those objects, with their animations for the state of that name.
    void addScene(host::ResourceGroup& group, std::string_view name, std::span<const std::string> objectNames) const;
    /// The same for the active objects of a state.
    void addState(host::ResourceGroup& group, const StateDef& state) const;
    /// Has the group watched, while the debug overlay shows its information.
    void addMonitor(const Handle<host::ResourceGroup>& group, std::string name);
    /// For when the main scheduler goes, on which the monitor runs.
    void stopMonitor() { monitor_.reset(); }

private:
    Stage& stage_;
    std::vector<Handle<host::ResourceGroup>> groups_;  ///< Those that were destroyed too, until the next sweep.
    std::size_t sweepAt_ = 0;
    std::optional<PrefetchMonitor> monitor_;
};

}  // namespace storyrt
