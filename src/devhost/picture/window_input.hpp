#pragma once

#include "devhost/picture/sdl.hpp"
#include "devhost/services/input.hpp"

namespace devhost {

/// Applies an event of the mouse or the keyboard. Others change nothing.
void feed(Input& input, const SDL_Event& event);

}  // namespace devhost
