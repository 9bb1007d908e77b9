/*
 * Keeps the current theme and answers lookups in it, and passes questions about keys and time on
 * to the engine's services.
 */
#include "storyrt/gui/gui.hpp"

#include "storyrt/gui/blackbox.hpp"
#include "storyrt/host/input.hpp"
#include "storyrt/host/time.hpp"

namespace storyrt::gui {

void Gui::loadTheme() {
    loadTheme("blackbox", blackbox());
}

void Gui::loadTheme(std::string_view name, Theme theme) {
    // The host gets the same `Theme` object, not a copy, and gets it under its name before that
    // name is selected.
    theme_ = std::make_shared<Theme>(std::move(theme));
    host_.addTheme(name, theme_);
    host_.setTheme(name);
}

// The result points into the current theme, so it must not be kept across `loadTheme`.
const StyleImage* Gui::image(std::string_view styleName) const {
    if (!theme_) return nullptr;
    const auto found = theme_->find(styleName);
    return found != theme_->end() && found->second.image ? &*found->second.image : nullptr;
}

Vector2 Gui::imageSize(std::string_view styleName) const {
    const StyleImage* found = image(styleName);
    return found && found->size ? Vector2{found->size->x, found->size->y} : Vector2{};
}

bool Gui::isCtrlDown() const {
    return input_.isModifierDown(host::KB_LCTRL) || input_.isModifierDown(host::KB_RCTRL);
}

double Gui::clock() const {
    return time_.clock();
}

}  // namespace storyrt::gui
