#pragma once

#include <functional>
#include <string>

#include "storyrt/gui/frames.hpp"

namespace storyrt::gui {

/// A grip on a horizontal track, under a caption that shows the value.
class Slider : public Frame {
public:
    /// With more than one tick, dragging snaps to multiples of the range divided by `numTicks`.
    /// Throws when the range is empty.
    Slider(Site site, const LayoutVector& position, double width, std::string text, double initialValue = 0,
           double minValue = 0, double maxValue = 100, int numTicks = 0);

    double value() const { return value_; }
    /// Held within the range.
    void setValue(double value);

    /// The value at a point of the screen.
    double posToValue(double worldX) const;
    /// From the track's left end.
    double valueToPos(double value) const;
    /// Puts the grip and the fill where the value says.
    void updatePosition();

    const Label& label() const { return *label_; }
    const Widget& track() const { return *track_; }
    const Widget& grip() const { return *grip_; }

    std::string caption;
    std::function<void(Slider&, double value, double previous)> onValueChanged;

private:
    EventHandler stripHandler();
    double snap(double value) const;
    double range() const { return maxValue_ - minValue_; }

    double minValue_;
    double maxValue_;
    int numTicks_;
    double value_;
    Handle<Label> label_;
    Handle<Frame> track_;
    Handle<Frame> fill_;
    Handle<Frame> grip_;
};

}  // namespace storyrt::gui
