#pragma once

#include <optional>
#include <vector>

#include "devhost/gui/frame.hpp"

namespace devhost {

/// Turns the pointer's state into events for frames.
///
/// A press, a turn of the wheel and typed text go to the innermost frame and then outward until one handles them.
/// The frames that got a press hold the pointer until its release, which they all get.
class GuiPointer {
public:
    explicit GuiPointer(GuiFrame& root) : root_(root) {}

    /// Sends the enter, leave and update events of one frame.
    void moveTo(const Vector2& position);
    /// `now` is in seconds.
    void setButton(bool down, double now);
    void turnWheel(double delta);
    void type(std::string_view character);

    const Vector2& position() const { return position_; }
    const Vector2& delta() const { return delta_; }
    /// A drag belongs to where it began.
    bool overGui() const { return down_ ? !holding_.empty() : !hovered_.empty(); }
    const GuiFrame* focus() const { return focused_.empty() ? nullptr : focused_.front().get(); }

private:
    /// The innermost frame first.
    using Path = std::vector<Handle<GuiFrame>>;

    struct Click {
        Vector2 position;
        double time = 0;
    };

    Path framesUnderPointer() const;
    void press(double now);
    /// Gives the frames that got the event.
    static Path bubble(const Path& path, const host::GuiEvent& event);

    GuiFrame& root_;
    Vector2 position_;
    Vector2 delta_;
    bool down_ = false;
    std::optional<Click> lastClick_;
    Path hovered_;
    Path holding_;
    Path focused_;
};

}  // namespace devhost
