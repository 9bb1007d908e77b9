#pragma once

#include "storyrt/host/host.hpp"

namespace storyrt {

/// Where the engine's statistics service is on, has it log frame rate and graphics load beside the latest state.
void registerStatLoggers(host::Host& host);

}  // namespace storyrt
