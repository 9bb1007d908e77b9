/*
 * Turns mouse events into button state, styles and callbacks. The handlers keep hovered and
 * pressed_ current, selectStyle derives the style name from them, and the owner's callbacks
 * follow. Minimizer builds a two-state toggle on top by taking over onButtonDown and switching the
 * base name of its styles.
 */
#include "storyrt/gui/widgets/button.hpp"

#include "storyrt/gui/gui.hpp"

namespace storyrt::gui {

// The caption's style is fixed here from the first base; setBase does not change it.
Button::Button(Site site, std::optional<LayoutVector> position, std::optional<LayoutVector> size,
               std::string_view caption, const std::string& base)
    : Frame(site, position.value_or(px(0, 0)), size.value_or(px(site.gui.imageSize(base + ".default"))),
            base + ".default"),
      base_(base),
      captionStyle_(base + ".text") {
    if (!caption.empty()) setCaption(caption);
    addEventHandler(defaultButtonHandler());
}

void Button::setCaption(std::string_view text) {
    // The label is made with the first caption, so a button without one has no child for it.
    if (!caption_) {
        caption_ = &add<Label>(px(0, 0), nx(1, 1), "", captionStyle_);
        caption_->anchor(ANCHOR_ALL);
    }
    caption_->setText(text);
}

std::string_view Button::caption() const {
    return caption_ ? caption_->getText() : std::string_view();
}

void Button::enable() {
    disabled_ = false;
    selectStyle();
}

void Button::disable() {
    disabled_ = true;
    selectStyle();
}

void Button::selectStyle() {
    // With base "button", a button both pressed and hovered shows "button.pressed".
    setStyle(base_ + (disabled_ ? ".disabled" : pressed_ ? ".pressed" : hovered ? ".hovered" : ".default"));
}

void Button::spoof() {
    if (!disabled_) press();
}

void Button::setBase(std::string base) {
    base_ = std::move(base);
    // Ignores the current state; while the button is enabled, its next update selects the fitting
    // style again.
    setStyle(base_ + ".default");
}

void Button::press() {
    // Set before the callback, which therefore sees pressed() as true.
    pressed_ = true;
    selectStyle();
    callback(onButtonDown, *this);
}

EventHandler Button::defaultButtonHandler() {
    // Tests disabled_ at each event, not when the handler is built, so enable and disable take
    // effect at once. A disabled button reports the event as not handled.
    const auto whileEnabled = [this](auto work) {
        return [this, work] {
            if (disabled_) return false;
            work();
            return true;
        };
    };
    const auto enter = [this] {
        hovered = true;
        selectStyle();
    };
    const auto leave = [this] {
        // Leaving also ends the press, without calling onButtonUp.
        hovered = pressed_ = false;
        selectStyle();
    };
    const auto letGo = [this] {
        pressed_ = false;
        selectStyle();
        callback(onButtonUp, *this);
    };
    const auto update = [this] {
        selectStyle();
        callback(onButtonPressed, *this);
    };
    return {.onMouseEnter = whileEnabled(enter),
            .onMouseLeave = whileEnabled(leave),
            .onMouseDown = whileEnabled([this] { press(); }),
            .onMouseUp = whileEnabled(letGo),
            .onUpdate = whileEnabled(update)};
}

Minimizer::Minimizer(Site site, const LayoutVector& position, std::optional<bool> state) : PlusButton(site, position) {
    // No callback can be assigned yet, so the initial state is set silently.
    if (state) changeState(*state);
    // The first press without an initial state maximizes. Assigning another onButtonDown to a
    // Minimizer replaces this toggle.
    onButtonDown = [this](Button&) { changeState(!state_.value_or(false)); };
}

void Minimizer::changeState(bool maximized) {
    // An empty state_ equals neither value, so the first change goes through even when it is to
    // false.
    if (state_ == maximized) return;
    setBase(maximized ? "minus" : "plus");
    callback(maximized ? onMaximize : onMinimize, *this);
    state_ = maximized;
}

}  // namespace storyrt::gui
