#pragma once

#include "storyrt/stage/factory.hpp"

namespace storyrt {

/// Gives the factory its vocabulary of 18 types.
void registerTemplates(Factory& factory);

}  // namespace storyrt
