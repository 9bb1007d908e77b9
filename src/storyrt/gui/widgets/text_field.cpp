/*
 * Turns text input into edits at the end of the text, and picks the style by focus on every
 * passive update.
 */
#include "storyrt/gui/widgets/text_field.hpp"

namespace storyrt::gui {

TextField::TextField(Site site, const LayoutVector& position, const LayoutVector& size, std::string_view text,
                     std::string_view styleName)
    : Text(site, position, size, text, styleName) {
    const auto type = [this](std::string_view character) {
        if (character == "\b") {
            removeText(-1, 1);
        } else {
            // Enter arrives as a carriage return and is stored as a line feed.
            appendText(character == "\r" ? "\n" : character);
        }
    };
    const auto showFocus = [this] { setStyle(hasFocus() ? "textfield.focused" : "textfield.default"); };
    addEventHandler({.onTextInput = handled(type), .onPassiveUpdate = unhandled(showFocus)});
}

}  // namespace storyrt::gui
