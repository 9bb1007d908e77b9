/*
 * Joins input, themes and the tree of frames under a hidden root. Each update moves the pointer
 * first, then gives every frame its passive update, then passes on button, wheel and typed
 * characters, and last frees the frames destroyed meanwhile. Frames live in scaled units: screen
 * pixels are divided by `scale_` on the way in, so a screen 1920 wide at scale 2 is a root 960
 * wide.
 */
#include "devhost/gui/gui.hpp"

#include <cmath>

#include "devhost/gui/characters.hpp"
#include "devhost/gui/skin.hpp"
#include "devhost/services/input.hpp"

namespace devhost {
namespace {

using namespace storyrt::host;

constexpr double pixelsPerNotch = 60;

// Appends depth first, without the parent itself and without clearing `frames`.
void collect(const GuiFrame& parent, std::vector<GuiFrame*>& frames) {
    for (const auto& child : parent.children()) {
        frames.push_back(child.get());
        collect(*child, frames);
    }
}

}  // namespace

Gui::Gui(Console& console, int screenWidth, int screenHeight) : console_(console) {
    root_.hide();
    setScreenSize(screenWidth, screenHeight);
}

void Gui::update(const Input& input, double now) {
    const bool touching = input.getTouchCount() > 0;
    // A lifted finger leaves the pointer where it was, until the mouse is used.
    touched_ = touching || (touched_ && !input.isMouseMoving() && !input.getMouseButton(MB_L_BUTTON));
    if (touching) {
        pointer_.moveTo(input.getTouch(0).position / scale_);
    } else {
        // The pointer is moved even to where it already is, which brings its delta back to zero
        // and sends the update events.
        pointer_.moveTo(touched_ ? pointer_.position() : input.getMousePosition() / scale_);
    }

    // The frames catch up with the pointer's position before its button acts there.
    passing_.clear();
    collect(root_, passing_);
    // These are bare pointers, and a handler may destroy a frame further on; what went to
    // freeLater() stays in memory until the end of the update.
    for (GuiFrame* frame : passing_) frame->deliverPassiveUpdate();

    pointer_.setButton(touching || input.getMouseButton(MB_L_BUTTON), now);
    if (input.wheel() != 0) pointer_.turnWheel(input.wheel() * pixelsPerNotch);
    for (const std::string_view character : characters(input.typed())) pointer_.type(character);
    destroyed_.clear();
}

void Gui::setScreenSize(int width, int height) {
    screenSize_ = {static_cast<double>(width), static_cast<double>(height)};
    root_.resize(screenSize_ / scale_);
}

const Style* Gui::findStyle(std::string_view name) const {
    if (!theme_) return nullptr;
    const auto found = theme_->find(name);
    return found == theme_->end() ? nullptr : &found->second;
}

std::vector<GuiFrame*> Gui::frames() const {
    std::vector<GuiFrame*> all;
    collect(root_, all);
    return all;
}

Handle<host::GuiFrame> Gui::createFrame(host::GuiFrame* parent, const FrameDescription& description) {
    ++framesMade_;
    // The cast relies on every host frame being one of this program's own.
    return &(parent ? static_cast<GuiFrame&>(*parent) : root_).addChild(description);
}

void Gui::addTheme(std::string_view name, std::shared_ptr<const Theme> theme) {
    themes_[std::string(name)] = std::move(theme);
}

void Gui::setTheme(std::string_view name) {
    const auto found = themes_.find(name);
    if (found == themes_.end()) return;
    // Shares ownership, so a theme added later under the same name has no effect until it is set
    // again.
    theme_ = found->second;
    root_.restyle();
}

Vector2 Gui::textSize(std::string_view text, std::string_view style) const {
    const Style* found = findStyle(style);
    if (!found) return Font().measure(text);
    const Insets& padding = found->padding;
    return fontOf(*found).measure(text) + Vector2{padding.left + padding.right, padding.top + padding.bottom};
}

void Gui::setScale(double scale) {
    // Positions and sizes are divided by the scale, so zero, negative and non-finite values leave
    // the old one in place.
    if (!std::isfinite(scale) || scale <= 0) return;
    scale_ = scale;
    root_.resize(screenSize_ / scale_);
}

}  // namespace devhost
