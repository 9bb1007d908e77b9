/*
 * Goes through the stage's registry without creating anything, unlike findOrCreate.
 */
#include "storyrt/stage/nodes.hpp"

namespace storyrt {

Handle<host::Transform> findNode(const Stage& stage, std::string_view name) {
    const auto object = stage.find(name);
    return object ? object->node() : nullptr;
}

}  // namespace storyrt
