/*
 * Ties a tool's life to its window. A close of the window calls whatever `onClose` holds by then,
 * so a handler set after construction still counts.
 */
#include "storyrt/toolbox/tool.hpp"

namespace storyrt {

WindowTool::WindowTool(gui::Window& own) : window_(&own) {
    own.onClose = [this](gui::Window&) { gui::callback(onClose, *this); };
}

WindowTool::~WindowTool() {
    if (!window_) return;
    // Cleared first, so that destroying the window cannot call into a tool that is itself being
    // destroyed.
    window_->onClose = nullptr;
    window_->destroy();
}

void WindowTool::show() {
    if (window_) window_->show();
}

void WindowTool::hide() {
    if (window_) window_->hide();
}

void WindowTool::addListener(const std::shared_ptr<const gui::Listener>& listener) {
    if (window_) window_->addListener(listener);
}

}  // namespace storyrt
