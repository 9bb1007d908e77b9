#pragma once

#include <memory>
#include <string_view>

#include "storyrt/host/console.hpp"
#include "storyrt/host/gui_frame.hpp"
#include "storyrt/host/gui_style.hpp"

namespace storyrt::host {

enum class FrameKind {
    Frame,
    Label,           ///< Shows a caption.
    Text,            ///< Shows lines of text, which can be extended and cut.
    List,            ///< Stacks its visible children downward, and is as high as they are.
    HorizontalList,  ///< The same, to the right.
};

struct FrameDescription {
    FrameKind kind = FrameKind::Frame;
    LayoutVector position;
    LayoutVector size;
    /// Empty for a container without a look of its own.
    std::string_view style;
    std::string_view text;
};

/// The engine's on-screen GUI: it lays frames out, draws them and delivers their events.
class Gui {
public:
    virtual ~Gui() = default;

    /// Without a parent it is a top-level frame.
    virtual Handle<GuiFrame> createFrame(GuiFrame* parent, const FrameDescription& description) = 0;

    virtual void addTheme(std::string_view name, std::shared_ptr<const Theme> theme) = 0;
    /// From now on the style names of all frames resolve in that theme.
    virtual void setTheme(std::string_view name) = 0;
    /// In pixels, with the style's padding.
    virtual Vector2 textSize(std::string_view text, std::string_view style) const = 0;

    /// Until then the GUI is neither drawn nor given input.
    virtual void show() = 0;
    /// How many pixels of the screen make one of the GUI.
    virtual void setScale(double scale) = 0;
    virtual Rect getViewport() const = 0;

    /// In the coordinates of `GuiFrame::getWorldRect`.
    virtual Vector2 getCursorPosition() const = 0;
    /// The movement since the previous frame.
    virtual Vector2 getCursorDelta() const = 0;
    /// True while the GUI holds the pointer, which the story should then ignore.
    virtual bool isBlocking() const = 0;

    virtual Console& console() = 0;
};

}  // namespace storyrt::host
