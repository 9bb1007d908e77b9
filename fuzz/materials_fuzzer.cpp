// Any text as a material description, which the manifest reads for its textures.

#include "storyrt/story/manifest/material_reader.hpp"
#include "support/check.hpp"

using namespace storyrt;
using namespace storyrt::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto materials = readMaterials(asText(data, size));
    if (!materials) {
        check(!materials.failure().message.empty(), "a failure says what is wrong");
        return 0;
    }
    for (const std::string& texture : texturesOf(*materials)) {
        check(texture.ends_with("dds") && texture.size() < size, "a texture is a text of the description");
    }
    return 0;
}
