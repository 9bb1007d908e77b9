#pragma once

#include <map>

#include "devhost/gui/console.hpp"
#include "devhost/gui/pointer.hpp"
#include "storyrt/host/gui.hpp"

namespace devhost {

class Input;

/// The stand-in's GUI. The finger, or else the mouse with its left button, is its pointer.
class Gui final : public host::Gui {
public:
    Gui(Console& console, int screenWidth, int screenHeight);
    Gui(const Gui&) = delete;
    Gui& operator=(const Gui&) = delete;

    /// Delivers the events of one frame. `now` is the process clock.
    void update(const Input& input, double now);
    void setScreenSize(int width, int height);

    /// The viewport, whose children are the top-level frames. It is hidden until `show`.
    const GuiFrame& root() const { return root_; }
    /// Null when the current theme lacks it.
    const host::Style* findStyle(std::string_view name) const;
    double scale() const { return scale_; }
    const GuiFrame* focus() const { return pointer_.focus(); }
    /// Every frame that exists, each before its children.
    std::vector<GuiFrame*> frames() const;
    /// How many were ever made.
    std::size_t framesMade() const { return framesMade_; }

    /// Keeps a destroyed frame's memory until no handler can be running.
    void freeLater(std::unique_ptr<GuiFrame> frame) { destroyed_.push_back(std::move(frame)); }

    Handle<host::GuiFrame> createFrame(host::GuiFrame* parent, const host::FrameDescription& description) override;

    void addTheme(std::string_view name, std::shared_ptr<const host::Theme> theme) override;
    void setTheme(std::string_view name) override;
    Vector2 textSize(std::string_view text, std::string_view style) const override;

    void show() override { root_.show(); }
    void setScale(double scale) override;
    host::Rect getViewport() const override { return root_.getLocalRect(); }

    Vector2 getCursorPosition() const override { return pointer_.position(); }
    Vector2 getCursorDelta() const override { return pointer_.delta(); }
    bool isBlocking() const override { return pointer_.overGui(); }

    Console& console() override { return console_; }

private:
    Console& console_;
    std::map<std::string, std::shared_ptr<const host::Theme>, std::less<>> themes_;
    std::shared_ptr<const host::Theme> theme_;
    Vector2 screenSize_;
    double scale_ = 1;
    bool touched_ = false;
    std::size_t framesMade_ = 0;
    GuiFrame::Children destroyed_;
    /// The frames that a passive update reaches, kept only so that an update allocates nothing.
    std::vector<GuiFrame*> passing_;
    GuiFrame root_{*this, nullptr, {}};
    GuiPointer pointer_{root_};
};

}  // namespace devhost
