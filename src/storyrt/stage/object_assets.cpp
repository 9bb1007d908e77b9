/*
 * Turns definition entries into lists of typed URIs that a caller can add to a resource group.
 */
#include "storyrt/stage/object_assets.hpp"

namespace storyrt {

std::vector<Asset> audioAssets(const DefinitionTree& definitions, std::string_view objectName) {
    auto clips = definitions["audio"][objectName]["clips"].entries();
    // Appended even when there is no such entry, since the loop skips whatever is no table.
    clips.push_back(definitions["audioclips"][objectName]);

    std::vector<Asset> assets;
    for (const auto& clip : clips) {
        // A clip that is no record says so when it is made.
        if (!clip.value().table()) continue;
        // The key wins over the list form: {uri = "a"} and {"a"} both give "a".
        if (auto uri = clip["uri"].orElse(clip[1]).text()) assets.push_back({&resource::Audio, std::move(*uri)});
    }
    return assets;
}

std::vector<Asset> actorAssets(const Definition& actor, std::string_view stateName) {
    std::vector<Asset> assets;
    if (auto uri = actor["model"].text()) assets.push_back({&resource::Model, std::move(*uri)});
    if (auto uri = actor["animation"][stateName][1].text()) assets.push_back({&resource::Animation, std::move(*uri)});
    return assets;
}

}  // namespace storyrt
