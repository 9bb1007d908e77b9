#include "devhost/services/resources.hpp"

#include <algorithm>

namespace devhost {

void ResourceGroup::destroy() {
    Resources& owner = owner_;
    if (std::erase(owner.loading_, this) > 0) owner.loadingCount_.reset();
    owner.groups_.erase(place_);  // and this with it
}

void ResourceGroup::addResource(std::string_view rtti, std::string_view uri) {
    resources_.push_back({std::string(rtti), std::string(uri)});
    owner_.loadingCount_.reset();
}

void ResourceGroup::prefetch() {
    prefetched_ = true;
    if (framesToLoad_ > 0) return;
    framesToLoad_ = Resources::loadFrames;
    owner_.loading_.push_back(this);
    owner_.loadingCount_.reset();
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
    loaded_.emplace(uri);
    loadingCount_.reset();
    for (ResourceGroup& group : groups_) {
        for (ResourceGroup::Resource& resource : group.resources_) resource.coerced |= resource.uri == uri;
    }
}

void Resources::advance() {
    if (loading_.empty()) return;
    loadingCount_.reset();
    std::erase_if(loading_, [this](ResourceGroup* group) {
        if (--group->framesToLoad_ > 0) return false;
        for (const ResourceGroup::Resource& resource : group->resources_) loaded_.insert(resource.uri);
        return true;
    });
}

int Resources::loadingCount() const {
    if (loadingCount_) return *loadingCount_;
    int count = 0;
    for (const ResourceGroup* group : loading_) {
        for (const ResourceGroup::Resource& resource : group->resources_) count += isLoaded(resource.uri) ? 0 : 1;
    }
    return *(loadingCount_ = count);
}

const ResourceGroup* Resources::findGroup(std::string_view name) const {
    const auto found = std::find_if(groups_.rbegin(), groups_.rend(),
                                    [name](const ResourceGroup& group) { return group.getName() == name; });
    return found == groups_.rend() ? nullptr : &*found;
}

}  // namespace devhost
