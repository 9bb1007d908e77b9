/*
 * Assembles a window from a title bar, with label and close button, above a content frame that
 * takes the remaining height. Anchors keep these parts in place when the window is resized.
 */
#include "storyrt/gui/widgets/window.hpp"

#include "storyrt/gui/gui.hpp"

namespace storyrt::gui {
namespace {

constexpr double minimumSide = 200;
constexpr Anchors alongTop{.left = true, .top = true, .right = true};

}  // namespace

Window::Window(Site site, const LayoutVector& position, const LayoutVector& size, std::string_view title,
               bool isDraggable, bool isResizeable)
    : Frame(site, position, size) {
    // Resizing comes first, so that a press on an edge has stopped the drag before that moves the window.
    if (isResizeable) resizeable(minimumSide, minimumSide);
    if (isDraggable) draggable();

    const double barHeight = gui().imageSize("window.titlebar").y + 8;
    auto& bar = add<Frame>(px(0, 0), GUISize(SZ_FILL, barHeight), "window.titlebar");
    bar.anchor(alongTop);

    // In a window 300 wide the button spans 258 to 282, and the title, 256 wide, ends 2 short of
    // it.
    closeButton_ = &bar.add<Button>(px(getWidth() - 42, 0), px(24, 24), "", "window.closeButton");
    closeButton_->anchor({.top = true, .right = true});
    closeButton_->onButtonDown = [this](Button&) { close(); };

    title_ = &bar.add<Label>(px(0, 0), GUISize(getWidth() - 44, SZ_FILL), title, "window.title");
    title_->setTextAlign(ALIGN_CENTER_LEFT);
    title_->anchor(alongTop);

    content_ = &add<Frame>(px(0, barHeight), px(getWidth(), getHeight() - barHeight), "window.frame");
    content_->anchor(ANCHOR_ALL);
    // This has to come last: the bar and the content frame must themselves land in the window, not
    // in the content.
    setProxy(content_);
}

void Window::close() {
    hide();
    callback(onClose, *this);
}

}  // namespace storyrt::gui
