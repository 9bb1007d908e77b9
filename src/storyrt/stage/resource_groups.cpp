#include "storyrt/stage/resource_groups.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "storyrt/foundation/weight.hpp"
#include "storyrt/host/system.hpp"
#include "storyrt/stage/object_assets.hpp"
#include "storyrt/stage/stage.hpp"

namespace storyrt {
namespace {

/// By the weight of their definitions: many names may share one long table of clips.
constexpr std::size_t maxClips = 100'000;
constexpr std::size_t minimumSweep = 64;

}  // namespace

Handle<host::ResourceGroup> ResourceGroups::createResourceGroup(std::string_view id) {
    // Those that the engine has destroyed are swept out once the list has doubled, so that many groups cost no square.
    if (groups_.size() >= sweepAt_) {
        std::erase_if(groups_, [](const auto& group) { return !group; });
        sweepAt_ = std::max(minimumSweep, 2 * groups_.size());
    }
    return groups_.emplace_back(stage_.host().system().createResourceGroup(id));
}

void ResourceGroups::destroyResourceGroup(host::ResourceGroup& group) {
    group.destroy();  // its handle dies with it, and the next sweep drops it
}

void ResourceGroups::destroyAllResourceGroups() {
    for (const auto& group : std::exchange(groups_, {})) {
        if (group) group->destroy();
    }
}

void ResourceGroups::addScene(host::ResourceGroup& group, std::string_view name,
                              std::span<const std::string> objectNames) const {
    const auto& definitions = stage_.definitions();
    std::size_t clips = 0;
    for (const auto& objectName : objectNames) {
        clips += weight(definitions["audio"].value()[objectName]["clips"], 2, maxClips);
        if (clips > maxClips) {
            return stage_.log().warning(fmt::format("The state '{}' has too many sounds to prefetch", name));
        }
        for (const auto& asset : audioAssets(definitions, objectName)) asset.type->addTo(group, asset.uri);
        const auto actor = definitions["actors"][objectName].orElse(definitions["cameras"][objectName]);
        for (const auto& asset : actorAssets(actor, name)) asset.type->addTo(group, asset.uri);
    }
}

void ResourceGroups::addState(host::ResourceGroup& group, const StateDef& state) const {
    addScene(group, state.name, state.active);
}

void ResourceGroups::addMonitor(const Handle<host::ResourceGroup>& group, std::string name) {
    if (!stage_.debug().showsInfo()) return;
    if (!monitor_) monitor_.emplace(stage_.scheduler(), stage_.host().time(), stage_.log());
    monitor_->add(std::move(name), group);
}

}  // namespace storyrt
