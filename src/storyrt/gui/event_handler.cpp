/*
 * Hands an engine event to the one member that matches its type, and returns that member's answer.
 * The `&&` skips a member that is not set, so an empty `std::function` is never called and its
 * event counts as not handled.
 */
#include "storyrt/gui/event_handler.hpp"

namespace storyrt::gui {

bool EventHandler::operator()(const host::GuiEvent& event) const {
    using enum host::GuiEvent::Type;
    switch (event.type) {
        case MouseEnter: return onMouseEnter && onMouseEnter();
        case MouseLeave: return onMouseLeave && onMouseLeave();
        case MouseDown: return onMouseDown && onMouseDown();
        case MouseUp: return onMouseUp && onMouseUp();
        case MouseDblClick: return onMouseDblClick && onMouseDblClick();
        case MouseWheel: return onMouseWheel && onMouseWheel(event.wheelDelta);
        case TextInput: return onTextInput && onTextInput(event.character);
        case Resize: return onResize && onResize(event.size);
        case Update: return onUpdate && onUpdate();
        case PassiveUpdate: return onPassiveUpdate && onPassiveUpdate();
    }
    return false;
}

}  // namespace storyrt::gui
