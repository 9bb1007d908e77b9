/*
 * Turns a person's gestures into engine input plus the frames that let the GUI see them; the
 * compound gestures are built from hover, press and release, and the lookups read the visible
 * frames.
 */
#include "support/gui_driver.hpp"

#include <stdexcept>

namespace storyrt::test {

void GuiDriver::hover(const Vector2& point) {
    engine_.input().moveMouse(point);
    frames();
}

void GuiDriver::press(const Vector2& point) {
    // Set before the move, so that button and position arrive in the same frame.
    engine_.input().mouseButtons().set(host::MB_L_BUTTON, true);
    hover(point);
}

void GuiDriver::release() {
    engine_.input().mouseButtons().set(host::MB_L_BUTTON, false);
    frames();
}

void GuiDriver::click(const Vector2& point) {
    engine_.runFrame(0.5);
    press(point);
    release();
}

void GuiDriver::doubleClick(const Vector2& point) {
    click(point);
    // No pause comes before this press, so it can pair with the click just made.
    press(point);
    release();
}

void GuiDriver::drag(const Vector2& from, const Vector2& offset) {
    press(from);
    hover(from + offset);
    release();
}

void GuiDriver::wheel(const Vector2& point, double notches) {
    engine_.input().turnWheel(notches);
    hover(point);
    frames();
}

void GuiDriver::type(std::string_view text) {
    engine_.input().type(text);
    frames();
}

Vector2 GuiDriver::find(std::string_view textOrStyle) const {
    const devhost::GuiFrame* found = nullptr;
    for (const devhost::GuiFrame* frame : engine_.gui()->frames()) {
        // The search does not stop at a match: frames run from back to front, so a later one
        // replaces one behind it.
        if (frame->isVisible() && (frame->getText() == textOrStyle || frame->getStyle() == textOrStyle)) found = frame;
    }
    if (!found) throw std::runtime_error("nothing visible is " + std::string(textOrStyle));
    return centre(*found);
}

std::vector<std::string> GuiDriver::texts() const {
    std::vector<std::string> texts;
    for (const devhost::GuiFrame* frame : engine_.gui()->frames()) {
        if (frame->isVisible() && !frame->getText().empty()) texts.push_back(frame->getText());
    }
    return texts;
}

}  // namespace storyrt::test
