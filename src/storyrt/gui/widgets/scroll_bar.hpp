#pragma once

#include <optional>

#include "storyrt/gui/widgets/button.hpp"

namespace storyrt::gui {

/// A grip on a track between two step buttons, docked to its parent's bottom or right.
class ScrollBar : public Frame {
public:
    enum class Orientation { Horizontal, Vertical };

    ScrollBar(Site site, Orientation orientation);

    /// Neither the position nor the grip moves until the next `setScrollPosition`.
    void setScrollRange(double min, double max);
    /// Held within the range.
    void setScrollPosition(double position);
    double getScrollPosition() const { return pos_; }
    /// 0 at the start of the range, or when that is empty, and 1 at its end.
    double normalizedPosition() const;

    void enable();
    void disable();
    bool disabled() const { return disabled_; }

    /// The part of a vector that lies along the bar.
    double along(const Vector2& vector) const { return horizontal_ ? vector.x : vector.y; }

    /// Left or up; right or down.
    const Button& backButton() const { return *back_; }
    const Button& forwardButton() const { return *forward_; }
    const Button& grip() const { return *grip_; }

    /// How far a step button moves the position.
    double step = 0.125;
    /// Seconds from a held button's first step to its second, and between the further ones.
    double step_delay = 0.5;
    double step_repeat = 0.05;
    /// A press on the track moves by as much of this frame's first child as it shows.
    Handle<Widget> view;

private:
    struct Repeat {
        std::optional<double> lastUpdate;
        std::optional<double> delay;
    };

    void makeStepper(Button& button, Repeat& repeat, double direction);
    void stepWhileHeld(bool held, Repeat& repeat, double direction);
    void makeGripDraggable();
    bool page();
    void showGrip();
    double cursorAlongBar() const;
    /// Where the grip's way begins, and how long it is.
    double gripStart() const;
    double gripTravel() const;

    bool horizontal_;
    double pos_ = 0;
    double min_ = 0;
    double max_ = 1;
    bool disabled_ = false;
    double dragoffset_ = 0;
    Repeat backRepeat_;
    Repeat forwardRepeat_;
    Handle<Button> back_;
    Handle<Button> forward_;
    Handle<Button> grip_;
};

}  // namespace storyrt::gui
