#pragma once

#include "storyrt/gui/widgets/scroll_bar.hpp"

namespace storyrt::gui {

/// Fills what its parent has left with a view and scroll bars. What is added to it lands in the view, and the first
/// thing added is the content that scrolls.
class ScrollFrame : public Frame {
public:
    enum class Mode { None, Horizontal, Vertical, Both };

    /// The style is that of the view.
    ScrollFrame(Site site, const LayoutVector& position, const LayoutVector& size, Mode mode = Mode::Both,
                std::string_view styleName = "");

    Widget& view() const { return *view_; }
    /// Null where the mode has none.
    ScrollBar* hscrollbar() const { return horizontal_.get(); }
    ScrollBar* vscrollbar() const { return vertical_.get(); }

private:
    void placeContent();
    bool wheel(double delta);

    Handle<ScrollBar> horizontal_;
    Handle<ScrollBar> vertical_;
    Handle<Frame> view_;
};

}  // namespace storyrt::gui
