/*
 * Draws a check box as a state image beside a label and toggles it on mouse down. check, uncheck
 * and clicks meet in toggle, which updates the image and calls onclick. Grouped boxes share one
 * Group, whose active entry toggle uses to uncheck the previous choice.
 */
#include "storyrt/gui/widgets/check_box.hpp"

#include <algorithm>

#include "storyrt/gui/gui.hpp"

namespace storyrt::gui {

CheckBox::CheckBox(Site site, const LayoutVector& position, const LayoutVector& size, bool state,
                   std::string_view caption, std::string base, const LayoutVector& imageSize)
    : Frame(site, position, size), base_(std::move(base)), checked_(state) {
    // Reads base_, since the parameter has been moved from.
    const std::string textStyle = base_ + ".text";
    image_ = &add<Frame>(px(0, 0), imageSize, stateStyle());
    label_ = &add<Label>(px(image_->getWidth(), 0), GUIAutoSize(), caption, textStyle);
    label_->setTextAlign(ALIGN_CENTER_LEFT);

    const Vector2 textSize = gui().host().textSize(caption, textStyle);
    // A 32 by 32 image with text of 100 by 14 wraps to 132 by 32.
    resize({size.hmode == WRAP_CONTENT ? image_->getWidth() + textSize.x : getWidth(),
            size.vmode == WRAP_CONTENT ? std::max(image_->getHeight(), textSize.y) : getHeight()});
    addEventHandler({.onMouseDown = handled([this] { toggle(); })});
}

void CheckBox::check() {
    if (!checked_) toggle();
}

void CheckBox::uncheck() {
    if (checked_) toggle();
}

void CheckBox::group(const std::vector<Handle<CheckBox>>& members) {
    if (!group_) group_ = std::make_shared<Group>();
    check();
    // Needed when this box was checked already and check did nothing. It must precede the loop: if
    // members contains this box, toggle then refuses to uncheck it.
    group_->active = this;
    for (const auto& member : members) {
        if (!member) continue;
        member->uncheck();
        member->group_ = group_;
    }
}

void CheckBox::toggle() {
    if (group_) {
        const Handle<CheckBox> previous = group_->active;
        // The active box ignores clicks, or the group could end up with none checked.
        if (previous.get() == this) return;
        if (!checked_) {
            // Must change before the previous box is unchecked, which would otherwise still find
            // itself active and refuse. The previous box's onclick thus runs before this one's.
            group_->active = this;
            if (previous) previous->uncheck();
        }
    }
    checked_ = !checked_;
    image_->setStyle(stateStyle());
    callback(onclick, *this);
}

std::string CheckBox::stateStyle() const {
    return base_ + (checked_ ? ".state.checked" : ".state.default");
}

}  // namespace storyrt::gui
