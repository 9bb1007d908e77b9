#pragma once

#include "storyrt/story/story.hpp"

namespace storyrt {

/// Makes the runtime's classes, vocabulary and default definitions known, before a package is loaded.
void registerRuntime(Environment& environment, Story& story);

}  // namespace storyrt
