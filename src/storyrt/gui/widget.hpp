#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "storyrt/foundation/handle.hpp"
#include "storyrt/gui/event_handler.hpp"
#include "storyrt/gui/layout.hpp"
#include "storyrt/gui/listener.hpp"
#include "storyrt/host/gui.hpp"

namespace storyrt::gui {

class Gui;
class SlideAnimation;
class Widget;

/// Where a widget is being made: the first argument of every constructor, supplied by `add`.
struct Site {
    Gui& gui;
    /// Null for a top-level widget.
    Widget* parent = nullptr;
};

/// One frame of the engine's GUI, with its behaviour. All lengths are in pixels, with y growing downward.
///
/// A parent owns its children, the `Gui` owns the top-level widgets, and everybody else keeps a `Handle`. Widgets are
/// freed only between events, so a reference stays good until the code that got it returns to the engine.
class Widget : public Tracked {
public:
    virtual ~Widget();

    /// Makes a child, in the proxy when there is one: `window.add<Button>(px(0, 0), DEFAULT, "Next")`.
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        Widget& owner = proxy_ ? *proxy_ : *this;
        return adopt<T>(owner.children_, {gui_, &owner}, std::forward<Arguments>(arguments)...);
    }
    void setProxy(Handle<Widget> proxy) { proxy_ = std::move(proxy); }

    /// Hides it now, and frees it with its children in the second passive update from now. Safe at any time.
    void destroy();

    Gui& gui() const { return gui_; }
    Widget* getParent() const { return parent_; }
    std::size_t getNumChildren() const { return children_.size(); }
    /// Counts from 1; null when there is no such child.
    Widget* getChild(std::size_t position) const;

    /// An exception from the handler is logged.
    void addEventHandler(EventHandler handler);

    /// A listener that was added twice is called twice.
    void addListener(std::shared_ptr<const Listener> listener) { listeners_.push_back(std::move(listener)); }
    /// Takes out its first entry.
    void removeListener(const std::shared_ptr<const Listener>& listener);
    void dispatch(std::string_view event);

    /// Lets the pointer move it.
    void draggable();
    /// Lets the pointer move its edges.
    void resizeable(double minWidth = 0, double minHeight = 0);
    /// Its animation, made on first use.
    SlideAnimation& animatable();

    void show();
    void hide() { frame_->hide(); }
    void setVisible(bool visible) { visible ? show() : hide(); }
    /// False too while a widget above it is hidden.
    bool isVisible() const { return frame_->isVisible(); }
    bool hasFocus() const { return frame_->hasFocus(); }
    void setLayer(Layer layer) { frame_->setLayer(layer); }
    void bringToFront() { frame_->bringToFront(); }

    Rect getLocalRect() const { return frame_->getLocalRect(); }
    Rect getWorldRect() const { return frame_->getWorldRect(); }
    /// The area inside the borders of its style, where its children lie.
    Rect getClientLocalRect() const { return frame_->getClientLocalRect(); }
    Vector2 getLocalPosition() const { return getLocalRect().position(); }
    Vector2 getWorldPosition() const { return getWorldRect().position(); }
    Vector2 getSize() const { return getLocalRect().size(); }
    double getWidth() const { return getSize().x; }
    double getHeight() const { return getSize().y; }
    bool containsPoint(const Vector2& worldPoint) const { return getWorldRect().contains(worldPoint); }

    void moveTo(const Vector2& localPosition) { frame_->moveTo(localPosition); }
    void move(const Vector2& offset) { moveTo(getLocalPosition() + offset); }
    void resize(const Vector2& size) { frame_->resize(size); }
    void resizeBy(const Vector2& change) { resize(getSize() + change); }
    void anchor(Anchors anchors) { frame_->anchor(anchors); }
    void dock(Dock side) { frame_->dock(side); }

    void setStyle(std::string_view name) { frame_->setStyle(name); }
    const std::string& getStyle() const { return frame_->getStyle(); }

    /// Kept by the handlers that it has: the cursor is over it; it follows the cursor.
    bool hovered = false;
    bool drag = false;
    /// Set by its owner, to suspend `draggable` and `resizeable`.
    bool nodrag = false;
    bool noresize = false;

protected:
    Widget(Site site, const host::FrameDescription& description);

    host::GuiFrame& frame() const { return *frame_; }

private:
    friend class Gui;
    using Owned = std::vector<std::unique_ptr<Widget>>;

    template <class T, class... Arguments>
    static T& adopt(Owned& owned, Site site, Arguments&&... arguments) {
        auto widget = std::make_unique<T>(site, std::forward<Arguments>(arguments)...);
        T& made = *widget;
        owned.push_back(std::move(widget));
        return made;
    }

    void release();

    Gui& gui_;
    Widget* parent_;
    Handle<host::GuiFrame> frame_;
    Owned children_;
    Handle<Widget> proxy_;
    std::vector<std::shared_ptr<const Listener>> listeners_;
    std::unique_ptr<SlideAnimation> animation_;
    bool destroyed_ = false;
};

}  // namespace storyrt::gui
