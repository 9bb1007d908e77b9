#pragma once

#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "devhost/names.hpp"
#include "storyrt/host/resource_group.hpp"

namespace devhost {

class Resources;

class ResourceGroup final : public host::ResourceGroup {
public:
    struct Resource {
        std::string rtti;
        std::string uri;
        bool coerced = false;
    };

    ResourceGroup(Resources& owner, std::string_view name) : owner_(owner), name_(name) {}
    ~ResourceGroup() override = default;

    const std::string& getName() const override { return name_; }
    std::uint64_t nativeHandle() const override { return reinterpret_cast<std::uintptr_t>(this); }
    void destroy() override;
    void addResource(std::string_view rtti, std::string_view uri) override;
    void prefetch() override;
    host::ResourceStatus status() const override;

    /// As they were added, duplicates too.
    const std::vector<Resource>& resources() const { return resources_; }
    bool prefetched() const { return prefetched_; }

private:
    friend Resources;

    Resources& owner_;
    std::list<ResourceGroup>::iterator place_;  ///< In the owner's list, so that leaving it costs no search.
    std::string name_;
    std::vector<Resource> resources_;
    bool prefetched_ = false;
    int framesToLoad_ = 0;
};

/// Which assets count as loaded. Nothing is read: a prefetch just takes `loadFrames` frames.
class Resources {
public:
    static constexpr int loadFrames = 2;

    ResourceGroup& createGroup(std::string_view name);
    /// Loads an asset at once. Groups that were still waiting for it report it as coerced.
    void demand(std::string_view uri);
    void advance();
    /// Forgets what is loaded.
    void unload();

    bool isLoaded(std::string_view uri) const { return loaded_.contains(uri); }
    /// Of the groups whose prefetch is under way, each entry that is not loaded yet. Every waiting task asks in every
    /// frame, so it is kept up to date as groups start, finish and load rather than counted.
    int loadingCount() const { return loadingCount_; }
    /// Those that exist, oldest first.
    const std::list<ResourceGroup>& groups() const { return groups_; }
    /// The newest of that name, or null.
    const ResourceGroup* findGroup(std::string_view name) const;

private:
    friend ResourceGroup;

    void startCounting(const ResourceGroup::Resource& resource);
    void stopCounting(const ResourceGroup::Resource& resource);
    void markLoaded(const std::string& uri);

    std::list<ResourceGroup> groups_;
    /// Those whose prefetch is under way, so that a frame passes over the many that are done.
    std::vector<ResourceGroup*> loading_;
    std::set<std::string, std::less<>> loaded_;
    /// How many entries of the groups under way name each asset, loaded or not.
    std::map<std::string, int, std::less<>> loadingEntries_;
    int loadingCount_ = 0;
};

}  // namespace devhost
