/*
 * Handles a GUI frame's place in its tree, its events, and its text and style. A parent owns its
 * children in a vector, and a child stores its own slot there, so whatever reorders the vector
 * renumbers it straight after. A new text or style goes through `measure`, which finds the border
 * and content size, and then `refit`, which updates the layout.
 */
#include "devhost/gui/frame.hpp"

#include <algorithm>
#include <utility>

#include "devhost/gui/characters.hpp"
#include "devhost/gui/gui.hpp"

namespace devhost {

using namespace storyrt::host;

GuiFrame::GuiFrame(Gui& gui, GuiFrame* parent, const FrameDescription& description)
    : gui_(gui),
      parent_(parent),
      kind_(description.kind),
      style_(description.style),
      text_(description.text),
      sizeRule_(description.size) {
    measure();
    place(description.position);
}

GuiFrame& GuiFrame::addChild(const FrameDescription& description) {
    // A new frame is on the lowest layer.
    const auto above = std::ranges::upper_bound(children_, LAYER0, {}, [](const auto& each) { return each->layer_; });
    // With children on layers 0, 0 and 1 the new one takes slot 2, behind the one on layer 1.
    const auto added = children_.insert(above, std::make_unique<GuiFrame>(gui_, this, description));
    GuiFrame& child = **added;
    renumberChildren(static_cast<std::size_t>(added - children_.begin()));
    child.arrangeSiblings();
    return child;
}

bool GuiFrame::deliver(const GuiEvent& event) {
    bool handled = false;
    // A handler may add others while this runs: `handlers_` is a list, so the iterator stays
    // valid. One that destroys the frame ends the loop through `alive`.
    auto handler = handlers_.begin();
    // Handlers that are added meanwhile begin with the next event.
    for (std::size_t left = handlers_.size(); left > 0 && alive(); --left) handled |= (*handler++)(event);
    return handled;
}

void GuiFrame::deliverPassiveUpdate() {
    // The new size is stored before the event goes out, so a resize by a handler is announced at
    // the next update. Several changes between two updates make one event.
    if (const Vector2 now = size(); std::exchange(announcedSize_, now) != now) {
        deliver({.type = GuiEvent::Type::Resize, .size = now});
    }
    if (!handlers_.empty()) deliver({GuiEvent::Type::PassiveUpdate});
}

void GuiFrame::restyle() {
    measure();
    refit();
    for (const auto& child : children_) child->restyle();
}

void GuiFrame::destroy() {
    if (!alive() || !parent_) return;
    expireAll();
    const auto entry = parent_->children_.begin() + static_cast<std::ptrdiff_t>(slot_);
    // Ownership moves to the `Gui` instead of ending here, because the lines below still use this
    // frame, and so may a handler that called `destroy`.
    gui_.freeLater(std::move(*entry));
    parent_->children_.erase(entry);
    parent_->renumberChildren(slot_);
    std::erase(parent_->docked_, this);
    if (shown_) arrangeSiblings();
}

void GuiFrame::expireAll() {
    expire();
    for (const auto& child : children_) child->expireAll();
}

void GuiFrame::setShown(bool shown) {
    if (std::exchange(shown_, shown) != shown) arrangeSiblings();
}

bool GuiFrame::hasFocus() const {
    return gui_.focus() == this;
}

void GuiFrame::setLayer(Layer layer) {
    layer_ = layer;
    bringToFront();
}

void GuiFrame::bringToFront() {
    // The order of a list's children decides where they are stacked, so it must not follow their
    // layers.
    if (!parent_ || parent_->isList()) return;
    // Sorts by layer, with this frame last in its own. Bringing A forward among A, B and C on one
    // layer gives B, C, A.
    std::ranges::stable_sort(parent_->children_, {},
                             [this](const auto& each) { return std::pair(each->layer_, each.get() == this); });
    parent_->renumberChildren(0);
}

// Keeps `children_[i]->slot_ == i`, by which `destroy` finds the entry to erase.
void GuiFrame::renumberChildren(std::size_t from) {
    for (std::size_t slot = from; slot < children_.size(); ++slot) children_[slot]->slot_ = slot;
}

void GuiFrame::setStyle(std::string_view name) {
    if (style_ == name) return;
    style_ = name;
    measure();
    refit();
}

void GuiFrame::setText(std::string_view text) {
    if (text_ == text) return;
    text_ = text;
    measure();
    refit();
}

void GuiFrame::removeText(int position, int count) {
    const std::vector<std::string_view> all = characters(text_);
    // A negative position counts from the end: in "abcde", -2 is index 3, so a count of 1 leaves
    // "abce".
    const std::int64_t first = position < 0 ? std::ssize(all) + position : position;
    std::string kept;
    for (std::int64_t index = 0; index < std::ssize(all); ++index) {
        if (index < first || index >= first + count) kept += all[index];
    }
    setText(kept);
}

void GuiFrame::measure() {
    const Style* style = gui_.findStyle(style_);
    const StyleImage* image = style && style->image ? &*style->image : nullptr;
    border_ = image ? image->ninepatch.value_or(Insets{}) : Insets{};
    // A list's `content_` describes its children, so an image or text must not overwrite it.
    if (isList()) return;

    const LayoutVector natural = image ? image->size.value_or(LayoutVector{}) : LayoutVector{};
    const bool fitsText =
        kind_ == FrameKind::Text || sizeRule_.hmode == WRAP_CONTENT || sizeRule_.vmode == WRAP_CONTENT;
    content_ = fitsText && kind_ != FrameKind::Frame ? gui_.textSize(text_, style_) : Vector2{};
    // An absolute image size is a minimum for the content: text 40 wide on an image 64 wide gives
    // 64.
    if (natural.hmode == ABSOLUTE) content_.x = std::max(content_.x, natural.x);
    if (natural.vmode == ABSOLUTE) content_.y = std::max(content_.y, natural.y);
}

}  // namespace devhost
