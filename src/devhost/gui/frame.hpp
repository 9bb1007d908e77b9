#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "devhost/names.hpp"
#include "storyrt/host/gui.hpp"

namespace devhost {

class Gui;

/// A frame of the stand-in's GUI. Every change is laid out at once, so its rectangles are always current.
///
/// The position is worked out when the frame is made, and then follows its anchors. A size that is relative, fills or
/// wraps keeps doing so until the frame is resized. The client area lies inside the nine-patch borders of its style.
class GuiFrame final : public host::GuiFrame {
public:
    using Rect = host::Rect;
    using Children = std::vector<std::unique_ptr<GuiFrame>>;

    GuiFrame(Gui& gui, GuiFrame* parent, const host::FrameDescription& description);
    ~GuiFrame() override = default;

    GuiFrame& addChild(const host::FrameDescription& description);
    /// From back to front.
    const Children& children() const { return children_; }
    host::FrameKind kind() const { return kind_; }
    /// Its own switch, whatever the frames above it are.
    bool shown() const { return shown_; }
    host::Alignment textAlign() const { return textAlign_; }

    /// Whether one of its handlers handled the event.
    bool deliver(const host::GuiEvent& event);
    /// Tells it of a new size, if it has one, and then that a frame has passed.
    void deliverPassiveUpdate();
    /// Takes up a new theme, with all below it.
    void restyle();

    void destroy() override;
    void addEventHandler(host::GuiEventHandler handler) override { handlers_.push_back(std::move(handler)); }

    void show() override { setShown(true); }
    void hide() override { setShown(false); }
    bool isVisible() const override { return shown_ && (!parent_ || parent_->isVisible()); }
    bool hasFocus() const override;
    void setLayer(host::Layer layer) override;
    void bringToFront() override;

    Rect getLocalRect() const override { return Rect::at(position_, size()); }
    Rect getWorldRect() const override;
    Rect getClientLocalRect() const override { return Rect::at({border_.left, border_.top}, clientSize()); }
    void moveTo(const Vector2& position) override;
    void resize(const Vector2& size) override;
    void anchor(host::Anchors anchors) override { anchors_ = anchors; }
    void dock(host::Dock side) override;
    void setPadding(double padding) override;

    void setStyle(std::string_view name) override;
    const std::string& getStyle() const override { return style_; }
    void setText(std::string_view text) override;
    const std::string& getText() const override { return text_; }
    void setTextAlign(host::Alignment alignment) override { textAlign_ = alignment; }
    void appendText(std::string_view text) override { setText(text_ + std::string(text)); }
    void removeText(int position, int count) override;

private:
    void setShown(bool shown);
    void expireAll();
    /// Reads its border and the size of its content from its style and text.
    void measure();

    Vector2 size() const;
    Vector2 clientSize() const;
    bool isList() const;
    void place(const host::LayoutVector& position);
    /// Its size by its rule, in the client area that its parent has now.
    Vector2 ruledSize() const;
    void followParent(const Vector2& growth);
    void setSize(const Vector2& size);
    /// After a change to itself, which may move its siblings.
    void refit();
    void arrangeSiblings();
    void arrange();
    void arrangeDocked();
    /// A list's children, from the one in that slot on. With `untilSettled` it stops at the first that need not move,
    /// for the others are then where they were.
    void stack(std::size_t from = 0, bool untilSettled = false);
    /// After a change to the child in that slot, or to the one that was there.
    void restack(std::size_t from);
    void renumberChildren(std::size_t from);

    Gui& gui_;
    GuiFrame* parent_;
    /// Its place among its parent's children.
    std::size_t slot_ = 0;
    Children children_;
    /// Those of its children that are docked, in the order of their docking.
    std::vector<GuiFrame*> docked_;
    std::list<host::GuiEventHandler> handlers_;

    host::FrameKind kind_;
    std::string style_;
    std::string text_;
    host::Alignment textAlign_ = host::ALIGN_DEFAULT;
    host::Layer layer_ = host::LAYER0;
    bool shown_ = true;

    host::LayoutVector sizeRule_;
    host::Anchors anchors_;
    host::Dock dock_ = host::DOCK_NONE;
    host::Insets border_;
    double padding_ = 0;
    Vector2 position_;
    /// Negative while it is squeezed to less than nothing, so that it comes back as it was.
    Vector2 size_;
    /// Of its image or text; of a list, its children.
    Vector2 content_;
    Vector2 arrangedClient_;
    Vector2 announcedSize_;
    bool arranging_ = false;
};

}  // namespace devhost
