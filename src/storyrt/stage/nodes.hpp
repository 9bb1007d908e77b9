#pragma once

#include "storyrt/stage/stage.hpp"

namespace storyrt {

/// The scene node of the registered object of that name; empty when there is no such object, or it is no node.
Handle<host::Transform> findNode(const Stage& stage, std::string_view name);

}  // namespace storyrt
