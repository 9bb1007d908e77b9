/*
 * Works out where frames lie and how large they are, in coordinates of their parent's client area.
 * A setter ends in refit() or arrange(); sizes then flow down, as arrange() hands the growth of
 * the client area to the children, and up, as a frame whose own size changed calls
 * arrangeSiblings(). `arrangedClient_` remembers the client area last laid out for, which is how
 * growth is measured and needless work skipped. `arranging_` ends the recursion when a child
 * reports back to a parent that is still at work.
 */
#include "devhost/gui/frame.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "devhost/gui/alignment.hpp"

namespace devhost {
namespace {

using namespace storyrt::host;

// NaN differs even from itself, so it would defeat the comparisons by which the layout notices
// that nothing changed.
double finite(double length) {
    return std::isfinite(length) ? length : 0;
}

Vector2 finite(const Vector2& vector) {
    return {finite(vector.x), finite(vector.y)};
}

Vector2 largest(const Vector2& a, const Vector2& b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

// With a client length of 200, RELATIVE 0.5 gives 100, and FILL_PARENT gives 170 at position 30
// but 200 at position -30. The result may be negative; size() clamps it.
double ruledLength(SizeMode mode, double given, double content, double client, double position) {
    switch (mode) {
        case RELATIVE: return given * client;
        case WRAP_CONTENT: return content;
        case FILL_PARENT: return client - std::max(position, 0.0);
        default: return given;
    }
}

/// Takes the room for a frame of that size out of `free`.
Rect takeRoom(Rect& free, Dock side, const Vector2& size) {
    // The room starts as all that is free, then one edge moves: from 0..100, a left frame 30 wide
    // gets 0..30 and leaves 30..100. DOCK_FILL takes everything yet leaves `free` as it was, so
    // several filling frames share the same room.
    Rect room = free;
    switch (side) {
        case DOCK_LEFT: free.left = room.right = free.left + size.x; break;
        case DOCK_TOP: free.top = room.bottom = free.top + size.y; break;
        case DOCK_RIGHT: free.right = room.left = free.right - size.x; break;
        case DOCK_BOTTOM: free.bottom = room.top = free.bottom - size.y; break;
        default: break;
    }
    return room;
}

}  // namespace

// Positions count from inside the parent's border, so each ancestor adds its position and its left
// and top border. The frame's own border is not added.
Rect GuiFrame::getWorldRect() const {
    Vector2 corner = position_;
    for (const GuiFrame* above = parent_; above; above = above->parent_) {
        corner += above->position_ + Vector2{above->border_.left, above->border_.top};
    }
    return Rect::at(corner, size());
}

void GuiFrame::moveTo(const Vector2& position) {
    // Position matters to the size too, as FILL_PARENT reaches from there to the parent's far
    // edge.
    if (std::exchange(position_, finite(position)) != position_) refit();
}

void GuiFrame::resize(const Vector2& size) {
    sizeRule_ = {finite(size.x), finite(size.y)};
    refit();
}

void GuiFrame::dock(Dock side) {
    if (!parent_) return;
    dock_ = side;
    // Docking again moves the frame to the end of the list, and room is handed out in list order.
    std::erase(parent_->docked_, this);
    if (side != DOCK_NONE) parent_->docked_.push_back(this);
    parent_->arrange();
}

void GuiFrame::setPadding(double padding) {
    padding_ = finite(padding);
    arrange();
}

// A list is as long as its stacked children whatever `size_` says, and a text frame is at least as
// tall as its content. `size_` itself may be negative, so read the size through here.
Vector2 GuiFrame::size() const {
    Vector2 size = size_;
    if (kind_ == FrameKind::List) size.y = content_.y;
    if (kind_ == FrameKind::HorizontalList) size.x = content_.x;
    if (kind_ == FrameKind::Text) size.y = std::max(size.y, content_.y);
    return largest(size, {});
}

Vector2 GuiFrame::clientSize() const {
    return largest(size() - Vector2{border_.left + border_.right, border_.top + border_.bottom}, {});
}

bool GuiFrame::isList() const {
    return kind_ == FrameKind::List || kind_ == FrameKind::HorizontalList;
}

// The order counts: ruledSize() reads `position_`, and the alignment needs the finished size. With
// a client width of 200, a frame 50 wide and a share of 0.5, x moves by 75.
void GuiFrame::place(const LayoutVector& position) {
    const Vector2 client = parent_ ? parent_->clientSize() : Vector2{};
    position_ = finite(Vector2{position.x * (position.hmode == RELATIVE ? client.x : 1),
                               position.y * (position.vmode == RELATIVE ? client.y : 1)});
    size_ = ruledSize();
    position_ += (client - size()) * alignmentShare(position.align);
    arrangedClient_ = clientSize();
    announcedSize_ = size();
}

Vector2 GuiFrame::ruledSize() const {
    Vector2 client = parent_ ? parent_->clientSize() : Vector2{};
    // A list takes its length from its children, so they cannot take theirs from it.
    if (parent_ && parent_->kind_ == FrameKind::List) client.y = 0;
    if (parent_ && parent_->kind_ == FrameKind::HorizontalList) client.x = 0;
    return finite(Vector2{ruledLength(sizeRule_.hmode, sizeRule_.x, content_.x, client.x, position_.x),
                          ruledLength(sizeRule_.vmode, sizeRule_.y, content_.y, client.y, position_.y)});
}

// When the parent grows by 40, a frame anchored only right moves by 40, and one anchored on both
// sides gets 40 wider. The rule is changed rather than `size_`, or the next ruledSize() would undo
// it. Modes other than ABSOLUTE follow the client area by themselves.
void GuiFrame::followParent(const Vector2& growth) {
    if (anchors_.right && !anchors_.left) position_.x += growth.x;
    if (anchors_.bottom && !anchors_.top) position_.y += growth.y;
    if (anchors_.right && anchors_.left && sizeRule_.hmode == ABSOLUTE) sizeRule_.x += growth.x;
    if (anchors_.bottom && anchors_.top && sizeRule_.vmode == ABSOLUTE) sizeRule_.y += growth.y;
    setSize(ruledSize());
}

void GuiFrame::setSize(const Vector2& size) {
    size_ = size;
    if (clientSize() != arrangedClient_) arrange();
}

void GuiFrame::refit() {
    // A docked frame's size is the room its parent gave it, so it stays until the parent arranges
    // anew.
    setSize(dock_ == DOCK_NONE ? ruledSize() : size_);
    arrangeSiblings();
}

void GuiFrame::arrangeSiblings() {
    if (!parent_) return;
    // In a list, an undocked child can shift only those after it. A docked one changes the room
    // left for the others, which takes a full arrange().
    if (parent_->isList() && dock_ == DOCK_NONE) return parent_->restack(slot_);
    if (parent_->isList() || dock_ != DOCK_NONE) parent_->arrange();
}

void GuiFrame::restack(std::size_t from) {
    // A running arrange() stacks all children itself once they have their sizes.
    if (arranging_) return;
    const Vector2 before = size();
    stack(from, true);
    arrangedClient_ = clientSize();
    if (size() != before) arrangeSiblings();
}

void GuiFrame::arrange() {
    if (std::exchange(arranging_, true)) return;
    const Vector2 growth = clientSize() - arrangedClient_;
    if (growth != Vector2{}) {
        for (const auto& child : children_) {
            if (child->dock_ == DOCK_NONE) child->followParent(growth);
        }
    }
    arrangeDocked();
    const Vector2 before = size();
    if (isList()) stack();
    arrangedClient_ = clientSize();
    // Cleared before the siblings are told, because the parent may resize this frame in turn, and
    // that arrange() must run.
    arranging_ = false;
    if (size() != before) arrangeSiblings();
}

void GuiFrame::arrangeDocked() {
    Rect free = Rect::at({}, clientSize());
    // Filling frames come last, whatever the docking order: beside a top frame 20 high in a client
    // area of 200 by 100, they get 200 by 80.
    for (const bool filling : {false, true}) {
        for (GuiFrame* child : docked_) {
            if (!child->shown_ || (child->dock_ == DOCK_FILL) != filling) continue;
            // Set twice: ruledSize() needs the corner of the free room for FILL_PARENT, and a
            // right or bottom frame then moves to its own corner.
            child->position_ = free.position();
            const Rect room = takeRoom(free, child->dock_, largest(child->ruledSize(), {}));
            child->position_ = room.position();
            child->setSize(room.size());
        }
    }
}

void GuiFrame::stack(std::size_t from, bool untilSettled) {
    const auto axis = kind_ == FrameKind::List ? &Vector2::y : &Vector2::x;
    // Makes the first shown child land at 0. With padding 5, lengths 20 and 30 lie at 0 and 25,
    // and the content is 55 long.
    double end = -padding_;
    for (std::size_t slot = std::min(from, children_.size()); slot-- > 0;) {
        if (const GuiFrame& child = *children_[slot]; child.shown_) {
            end = child.position_.*axis + child.size().*axis;
            break;
        }
    }
    // The child at `from` never ends the loop early, since its length may have changed while its
    // position did not. An early return keeps `content_`, as the end has not moved either.
    for (std::size_t slot = from; slot < children_.size(); ++slot) {
        GuiFrame& child = *children_[slot];
        if (!child.shown_) continue;
        const double at = end + padding_;
        // The children from here on lie where the last full stacking put them.
        if (untilSettled && slot > from && child.position_.*axis == at) return;
        child.position_.*axis = at;
        end = at + child.size().*axis;
    }
    content_.*axis = std::max(end, 0.0);
}

}  // namespace devhost
