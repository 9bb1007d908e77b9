#pragma once

#include "storyrt/gui/widgets/button.hpp"

namespace storyrt::gui {

/// A top-level frame with a title bar and a close button. What is added to it lands in its content area.
class Window : public Frame {
public:
    Window(Site site, const LayoutVector& position, const LayoutVector& size, std::string_view title,
           bool isDraggable = true, bool isResizeable = true);

    void setTitle(std::string_view title) { title_->setText(title); }
    const std::string& title() const { return title_->getText(); }
    Widget& content() const { return *content_; }
    Button& closeButton() const { return *closeButton_; }

    /// Hides it, and then calls `onClose`. It lives on until its owner destroys it.
    void close();

    std::function<void(Window&)> onClose;

private:
    Handle<Button> closeButton_;
    Handle<Label> title_;
    Handle<Frame> content_;
};

}  // namespace storyrt::gui
