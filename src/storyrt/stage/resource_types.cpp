/*
 * Builds package URIs from a kind's folder and extension.
 */
#include "storyrt/stage/resource_types.hpp"

#include <fmt/core.h>

namespace storyrt {

std::string ResourceType::uri(std::string_view filename) const {
    // Model with "box" gives ".:/model/box.vkd", so filename carries no extension.
    return fmt::format(".:{}/{}.{}", basedir, filename, extension);
}

void GroupAdder::addActor(const Definition& actor) const {
    if (const auto model = actor["model"].text()) addModel(*model);
}

}  // namespace storyrt
