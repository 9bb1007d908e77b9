#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "storyrt/foundation/handle.hpp"
#include "storyrt/host/gui_layout.hpp"

namespace storyrt::host {

struct GuiEvent {
    enum class Type {
        MouseEnter,
        MouseLeave,
        MouseDown,
        MouseUp,  ///< Goes where the press went, wherever the pointer is by then.
        MouseDblClick,
        MouseWheel,
        TextInput,
        Resize,
        Update,         ///< Once a frame while the frame is being worked with.
        PassiveUpdate,  ///< Once a frame for as long as the frame exists, shown or not.
    };

    Type type = Type::PassiveUpdate;
    /// In pixels; positive towards the top.
    double wheelDelta = 0;
    /// One character in UTF-8; "\n", "\r" and "\b" are among them.
    std::string_view character;
    /// The frame's new size.
    Vector2 size;
};

/// Returns whether it handled the event. It may make and destroy frames, its own too.
using GuiEventHandler = std::function<bool(const GuiEvent&)>;

/// A rectangle of the engine's GUI, with a style, text and children. All lengths are in pixels.
class GuiFrame : public Tracked {
public:
    /// Releases the frame with its children. Every handle is dead when this returns.
    virtual void destroy() = 0;
    /// Every handler of a frame receives each of its events.
    virtual void addEventHandler(GuiEventHandler handler) = 0;

    /// A hidden frame is not drawn and gets no input.
    virtual void show() = 0;
    virtual void hide() = 0;
    /// False too while a frame above it is hidden.
    virtual bool isVisible() const = 0;
    /// Whether typed text goes to this frame.
    virtual bool hasFocus() const = 0;
    virtual void setLayer(Layer layer) = 0;
    virtual void bringToFront() = 0;

    /// In the parent's client area.
    virtual Rect getLocalRect() const = 0;
    /// On the screen.
    virtual Rect getWorldRect() const = 0;
    /// The area inside the borders of its style, from its own corner.
    virtual Rect getClientLocalRect() const = 0;
    /// To a position in the parent's client area.
    virtual void moveTo(const Vector2& position) = 0;
    virtual void resize(const Vector2& size) = 0;
    virtual void anchor(Anchors anchors) = 0;
    /// Attaches it to that side of its parent, after the frames docked earlier; `DOCK_FILL` takes what remains.
    virtual void dock(Dock side) = 0;
    /// The gap between the children of a list.
    virtual void setPadding(double padding) = 0;

    virtual void setStyle(std::string_view name) = 0;
    virtual const std::string& getStyle() const = 0;
    virtual void setText(std::string_view text) = 0;
    virtual const std::string& getText() const = 0;
    virtual void setTextAlign(Alignment alignment) = 0;
    virtual void appendText(std::string_view text) = 0;
    /// Counts characters from 0, or back from the end when `position` is negative.
    virtual void removeText(int position, int count) = 0;

protected:
    virtual ~GuiFrame() = default;
};

}  // namespace storyrt::host
