/*
 * Simulates asset loading by counting frames. A prefetch puts its group on the owner's loading
 * list, and each advance takes one frame off until the group's assets become loaded. Throughout,
 * loadingCount_ equals the sum of loadingEntries_ over the assets that are not loaded, so a change
 * to either map or set must adjust it too.
 */
#include "devhost/services/resources.hpp"

#include <algorithm>

namespace devhost {

void ResourceGroup::destroy() {
    // Kept in a local, because the erase below ends the life of this object and its members.
    Resources& owner = owner_;
    if (std::erase(owner.loading_, this) > 0) {
        for (const Resource& resource : resources_) owner.stopCounting(resource);
    }
    owner.groups_.erase(place_);  // and this with it
}

void ResourceGroup::addResource(std::string_view rtti, std::string_view uri) {
    resources_.push_back({std::string(rtti), std::string(uri)});
    // A group already under way has had its entries counted, so a late one is counted here.
    if (framesToLoad_ > 0) owner_.startCounting(resources_.back());
}

void ResourceGroup::prefetch() {
    prefetched_ = true;
    // Asking again while under way does not restart the wait; a group that has finished may go
    // through it again.
    if (framesToLoad_ > 0) return;
    framesToLoad_ = Resources::loadFrames;
    owner_.loading_.push_back(this);
    for (const Resource& resource : resources_) owner_.startCounting(resource);
}

host::ResourceStatus ResourceGroup::status() const {
    host::ResourceStatus status;
    for (const Resource& resource : resources_) {
        if (!owner_.isLoaded(resource.uri)) status.pending.push_back(resource.uri);
        if (resource.coerced) status.coerced.push_back(resource.uri);
    }
    return status;
}

ResourceGroup& Resources::createGroup(std::string_view name) {
    ResourceGroup& group = groups_.emplace_back(*this, name);
    group.place_ = std::prev(groups_.end());
    return group;
}

void Resources::demand(std::string_view uri) {
    if (isLoaded(uri)) return;
    markLoaded(std::string(uri));
    for (ResourceGroup& group : groups_) {
        // Marks the entry in every group that lists the asset, whether or not its prefetch has
        // begun.
        for (ResourceGroup::Resource& resource : group.resources_) resource.coerced |= resource.uri == uri;
    }
}

void Resources::advance() {
    std::erase_if(loading_, [this](ResourceGroup* group) {
        // With loadFrames at 2, the first advance leaves 1 and the second reaches 0 and loads the
        // group.
        if (--group->framesToLoad_ > 0) return false;
        for (const ResourceGroup::Resource& resource : group->resources_) stopCounting(resource);
        for (const ResourceGroup::Resource& resource : group->resources_) markLoaded(resource.uri);
        return true;
    });
}

void Resources::unload() {
    loaded_.clear();
    loadingCount_ = 0;
    // Groups under way stay under way, and all their entries are pending again.
    for (const auto& [uri, entries] : loadingEntries_) loadingCount_ += entries;
}

void Resources::startCounting(const ResourceGroup::Resource& resource) {
    ++loadingEntries_[resource.uri];
    if (!isLoaded(resource.uri)) ++loadingCount_;
}

void Resources::stopCounting(const ResourceGroup::Resource& resource) {
    const auto entries = loadingEntries_.find(resource.uri);
    if (--entries->second == 0) loadingEntries_.erase(entries);
    if (!isLoaded(resource.uri)) --loadingCount_;
}

void Resources::markLoaded(const std::string& uri) {
    if (!loaded_.insert(uri).second) return;
    const auto entries = loadingEntries_.find(uri);
    // One load settles the asset for all groups: if three entries name it, the count falls by 3. A
    // repeated load returns above and subtracts nothing.
    if (entries != loadingEntries_.end()) loadingCount_ -= entries->second;
}

const ResourceGroup* Resources::findGroup(std::string_view name) const {
    const auto found = std::find_if(groups_.rbegin(), groups_.rend(),
                                    [name](const ResourceGroup& group) { return group.getName() == name; });
    return found == groups_.rend() ? nullptr : &*found;
}

}  // namespace devhost
