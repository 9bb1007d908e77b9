/*
 * Scrolls the first child of an inner view frame by moving it against the positions of the scroll
 * bars. The wheel and the bars change only those positions; the passive update turns them into an
 * offset and enables or disables each bar to suit the sizes.
 */
#include "storyrt/gui/widgets/scroll_frame.hpp"

namespace storyrt::gui {
namespace {

/// Enables the bar when there is something to scroll, and tells how far it has scrolled.
double scrolled(ScrollBar* bar, const Vector2& overflow) {
    if (!bar) return 0;
    const double room = bar->along(overflow);
    if (room < 0) {
        // The bar keeps its position while disabled, so content that outgrows the view again
        // returns to the same fraction.
        bar->disable();
        return 0;
    }
    bar->enable();
    // Content of 400 in a view of 100 has a room of 300, so a quarter of the way is 75 and the
    // content moves to -75.
    return bar->normalizedPosition() * room;
}

}  // namespace

ScrollFrame::ScrollFrame(Site site, const LayoutVector& position, const LayoutVector& size, Mode mode,
                         std::string_view styleName)
    : Frame(site, position, size) {
    using enum ScrollBar::Orientation;
    dock(DOCK_FILL);
    // The bars are added before `setProxy`, as they would otherwise land inside the view and
    // scroll with it.
    if (mode == Mode::Horizontal || mode == Mode::Both) horizontal_ = &add<ScrollBar>(Horizontal);
    if (mode == Mode::Vertical || mode == Mode::Both) vertical_ = &add<ScrollBar>(Vertical);
    view_ = &add<Frame>(position, size, styleName);
    view_->dock(DOCK_FILL);
    setProxy(view_);

    for (ScrollBar* bar : {hscrollbar(), vscrollbar()}) {
        if (!bar) continue;
        bar->setScrollPosition(0);
        bar->view = view_;
    }
    addEventHandler({.onMouseWheel = [this](double delta) { return wheel(delta); },
                     .onPassiveUpdate = unhandled([this] { placeContent(); })});
}

void ScrollFrame::placeContent() {
    Widget* content = view_->getChild(1);
    if (!content) return;
    const Vector2 overflow = content->getSize() - view_->getSize();
    content->moveTo(-Vector2{scrolled(hscrollbar(), overflow), scrolled(vscrollbar(), overflow)});
}

bool ScrollFrame::wheel(double delta) {
    const Widget* content = view_->getChild(1);
    if (!vertical_ || !content || content->getHeight() <= 0) return false;
    // A positive delta moves towards the start: 40 on content 400 high lowers the position by 0.1,
    // and the bar clamps the result.
    vertical_->setScrollPosition(vertical_->getScrollPosition() - delta / content->getHeight());
    return true;
}

}  // namespace storyrt::gui
