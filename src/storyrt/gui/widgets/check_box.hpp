#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "storyrt/gui/frames.hpp"

namespace storyrt::gui {

/// A state image with a caption, toggled by a press. A size that wraps its content fits both.
class CheckBox : public Frame {
public:
    CheckBox(Site site, const LayoutVector& position, const LayoutVector& size, bool state, std::string_view caption)
        : CheckBox(site, position, size, state, caption, "checkbox", GUIAutoSize()) {}

    bool checked() const { return checked_; }
    /// Each acts as a click, when it changes anything.
    void check();
    void uncheck();

    /// Checks this one and unchecks the others. From then on exactly one of them all is checked.
    void group(const std::vector<Handle<CheckBox>>& members);

    Widget& image() const { return *image_; }
    Label& label() const { return *label_; }

    /// After every toggle, whatever caused it.
    std::function<void(CheckBox&)> onclick;

protected:
    CheckBox(Site site, const LayoutVector& position, const LayoutVector& size, bool state, std::string_view caption,
             std::string base, const LayoutVector& imageSize);

private:
    struct Group {
        Handle<CheckBox> active;
    };

    void toggle();
    std::string stateStyle() const;

    std::string base_;
    bool checked_;
    Handle<Frame> image_;
    Handle<Label> label_;
    std::shared_ptr<Group> group_;
};

/// Exclusive only through `group`.
class Radio : public CheckBox {
public:
    Radio(Site site, const LayoutVector& position, const LayoutVector& size, bool state, std::string_view caption)
        : CheckBox(site, position, size, state, caption, "radio", GUIAutoSize()) {}
};

class Gear : public CheckBox {
public:
    Gear(Site site, const LayoutVector& position, const LayoutVector& size, bool state, std::string_view caption)
        : CheckBox(site, position, size, state, caption, "gear", px(32, 32)) {}
};

}  // namespace storyrt::gui
