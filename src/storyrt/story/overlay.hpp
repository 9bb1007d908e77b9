#pragma once

#include "storyrt/stage/stage.hpp"

namespace storyrt {

/// Draws this frame's debug overlay, as far as the debug flags ask for it: time codes, states, variables and events.
void drawInfo(Stage& stage);

}  // namespace storyrt
