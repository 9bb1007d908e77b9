#pragma once

#include "storyrt/foundation/log.hpp"

struct lua_State;

namespace devhost {

/// Defines what story content is written with: the value constructors, `persp`, `ortho`, `version`, `print` and the
/// engine's constants. The log must outlive the state.
void openStoryLibrary(lua_State* lua, storyrt::Log& log);

}  // namespace devhost
