#pragma once

#include "storyrt/host/host.hpp"

namespace storyrt {

/// On Android, takes the window for the story: upright as it is, always lit, full screen.
void acquireScreen(host::Host& host);

}  // namespace storyrt
