#pragma once

#include <optional>

#include "storyrt/gui/frames.hpp"

namespace storyrt::gui {

/// A draggable top-level panel with an icon, a caption and a message.
class Alert : public Frame {
public:
    /// The theme has icons for the kinds "warning", "success", "error" and "info". A `DEFAULT` caption follows the
    /// kind.
    Alert(Site site, const LayoutVector& position, const LayoutVector& size, std::string_view kind = "info",
          std::optional<std::string_view> caption = DEFAULT, std::string_view message = "");

    void setText(std::string_view message) { message_->setText(message); }
    const std::string& getText() const { return message_->getText(); }
    const std::string& caption() const { return caption_->getText(); }

private:
    Handle<Label> caption_;
    Handle<Text> message_;
};

}  // namespace storyrt::gui
