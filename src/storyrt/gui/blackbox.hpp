#pragma once

#include "storyrt/gui/style.hpp"

namespace storyrt::gui {

/// The default theme: every style that the widgets and the toolbox use.
Theme blackbox();

}  // namespace storyrt::gui
