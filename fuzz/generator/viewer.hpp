#pragma once

#include "generator/choices.hpp"
#include "support/trial.hpp"

namespace storyrt::fuzz {

/// Any display and platform, with any of the optional things switched off.
Device anyDevice(Choices& choices);

/// One thing that a viewer or the device does between two frames.
void anyInput(Choices& choices, Trial& trial);

}  // namespace storyrt::fuzz
