#pragma once

#include <functional>
#include <optional>

#include "storyrt/gui/widget.hpp"

namespace storyrt::gui {

/// Moves a widget in a straight line at constant speed. Durations are seconds of the process clock.
class SlideAnimation {
public:
    enum class Side { Left, Right, Up, Down };
    using Done = std::function<void(Widget&)>;

    static constexpr double defaultDuration = 0.25;

    /// Made by `Widget::animatable`.
    explicit SlideAnimation(Widget& widget);

    /// Replaces a move under way, whose `onDone` is then never called. `onDone` runs just before the last step.
    void animMove(const Vector2& offset, double duration, Done onDone = {});
    /// To just outside the viewport: on that side, or else on the nearest.
    void slideOut(double duration = defaultDuration, std::optional<Side> side = {});
    /// Shows the widget, and brings it back to where `slideOut` found it.
    void slideIn(double duration = defaultDuration);

private:
    struct Move {
        Vector2 goalPos;
        /// Pixels a second; without one the whole way is one step.
        std::optional<double> speed;
        Done onDone;
    };

    void advance();

    Widget& widget_;
    std::optional<double> lastUpdateSecs_;
    std::optional<Move> move_;
    std::optional<Vector2> slidePos_;
};

}  // namespace storyrt::gui
