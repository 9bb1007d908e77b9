#pragma once

#include "storyrt/gui/widget.hpp"

namespace storyrt::gui {

/// A rectangle in a style; without one, an invisible container.
class Frame : public Widget {
public:
    Frame(Site site, const LayoutVector& position, const LayoutVector& size, std::string_view styleName = "")
        : Widget(site, {host::FrameKind::Frame, position, size, styleName}) {}
};

/// A frame that shows a caption.
class Label : public Widget {
public:
    Label(Site site, const LayoutVector& position, const LayoutVector& size, std::string_view caption,
          std::string_view styleName)
        : Widget(site, {host::FrameKind::Label, position, size, styleName, caption}) {}

    void setText(std::string_view text) { frame().setText(text); }
    const std::string& getText() const { return frame().getText(); }
    void setTextAlign(Alignment alignment) { frame().setTextAlign(alignment); }

protected:
    using Widget::Widget;
};

/// Lines of text that can be extended and cut.
class Text : public Label {
public:
    Text(Site site, const LayoutVector& position, const LayoutVector& size, std::string_view text,
         std::string_view styleName)
        : Label(site, {host::FrameKind::Text, position, size, styleName, text}) {}

    void appendText(std::string_view text) { frame().appendText(text); }
    /// Counts characters from 0, or back from the end when `position` is negative.
    void removeText(int position, int count) { frame().removeText(position, count); }
};

/// Stacks its visible children in the order in which they were made, and is as long as they are.
class List : public Widget {
public:
    List(Site site, const LayoutVector& position, const LayoutVector& size, std::string_view styleName = "",
         bool horizontal = false)
        : Widget(site,
                 {horizontal ? host::FrameKind::HorizontalList : host::FrameKind::List, position, size, styleName}) {}

    /// The gap between its children.
    void setPadding(double padding) { frame().setPadding(padding); }
};

}  // namespace storyrt::gui
