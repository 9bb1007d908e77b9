#pragma once

#include "storyrt/stage/definition_tree.hpp"
#include "storyrt/stage/resource_types.hpp"

namespace storyrt {

struct Asset {
    const ResourceType* type;
    std::string uri;
};

/// The sounds of the audio table and of the audio clip of that name.
std::vector<Asset> audioAssets(const DefinitionTree& definitions, std::string_view objectName);

/// The `model` of an actor's or a camera's definition, and its animation for that state.
std::vector<Asset> actorAssets(const Definition& actor, std::string_view stateName);

}  // namespace storyrt
