#pragma once

#include "storyrt/host/constants.hpp"

namespace storyrt {

class Stage;

/// When the display has gone from handheld to head-mounted or back since `recorded`, tells the story and records the
/// new type. A change to or from a 360 display is neither told nor recorded. The event may destroy any object.
void checkDisplayType(Stage& stage, host::DisplayType& recorded);

}  // namespace storyrt
