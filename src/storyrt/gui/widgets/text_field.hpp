#pragma once

#include "storyrt/gui/frames.hpp"

namespace storyrt::gui {

/// Text that is typed at its end. From the first passive update on, its style tells whether it has the focus.
class TextField : public Text {
public:
    TextField(Site site, const LayoutVector& position, const LayoutVector& size, std::string_view text,
              std::string_view styleName = "textfield.default");
};

}  // namespace storyrt::gui
