#pragma once

#include <functional>
#include <optional>
#include <string>

#include "storyrt/gui/frames.hpp"

namespace storyrt::gui {

/// A push button. Its styles are its base name followed by ".default", ".hovered", ".pressed", ".disabled" and ".text".
class Button : public Frame {
public:
    /// `DEFAULT` stands for the parent's corner, and for the size of the theme's image.
    Button(Site site, std::optional<LayoutVector> position, std::optional<LayoutVector> size,
           std::string_view caption = "", const std::string& base = "button");

    void setCaption(std::string_view text);
    std::string_view caption() const;

    /// A disabled button ignores every event.
    void enable();
    void disable();
    bool disabled() const { return disabled_; }
    bool pressed() const { return pressed_; }

    /// Takes the style of the first that holds of disabled, pressed and hovered.
    void selectStyle();
    /// A press without a release.
    void spoof();

    std::function<void(Button&)> onButtonDown;
    std::function<void(Button&)> onButtonUp;
    /// At every update while the button is being worked with, whatever `pressed` says.
    std::function<void(Button&)> onButtonPressed;

protected:
    /// Shows the default state of another set of styles.
    void setBase(std::string base);

private:
    EventHandler defaultButtonHandler();
    void press();

    std::string base_;
    std::string captionStyle_;
    Handle<Label> caption_;
    bool disabled_ = false;
    bool pressed_ = false;
};

class PlusButton : public Button {
public:
    PlusButton(Site site, const LayoutVector& position) : Button(site, position, px(32, 32), "", "plus") {}
};

class MinusButton : public Button {
public:
    MinusButton(Site site, const LayoutVector& position) : Button(site, position, px(32, 32), "", "minus") {}
};

/// Shows [+] or [-], and toggles on the press.
class Minimizer : public PlusButton {
public:
    Minimizer(Site site, const LayoutVector& position, std::optional<bool> state = {});

    /// True when maximized; nothing until the first change.
    std::optional<bool> state() const { return state_; }
    void changeState(bool maximized);
    void minimize() { changeState(false); }
    void maximize() { changeState(true); }

    /// Called while `state` is still the previous one.
    std::function<void(Minimizer&)> onMinimize;
    std::function<void(Minimizer&)> onMaximize;

private:
    std::optional<bool> state_;
};

}  // namespace storyrt::gui
