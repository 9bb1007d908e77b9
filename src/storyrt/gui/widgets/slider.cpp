/*
 * Lays a caption over a strip of track, fill and grip, and keeps them in step with one clamped
 * value. A press on the strip starts a drag; while it lasts, each update turns the cursor's
 * position into a value, snaps it and hands it to `setValue`, which moves the grip and reports the
 * change.
 */
#include "storyrt/gui/widgets/slider.hpp"

#include <stdexcept>

#include <fmt/core.h>

#include "storyrt/gui/gui.hpp"
#include "storyrt/gui/handlers.hpp"
#include "storyrt/math/scalar.hpp"

namespace storyrt::gui {

Slider::Slider(Site site, const LayoutVector& position, double width, std::string text, double initialValue,
               double minValue, double maxValue, int numTicks)
    : Frame(site, px(position.x, position.y), px(width, 0)),
      caption(std::move(text)),
      minValue_(minValue),
      maxValue_(maxValue),
      numTicks_(numTicks),
      value_(minValue) {
    // `valueToPos` and `snap` divide by figures drawn from the range, so an empty one is refused
    // before anything is laid out.
    if (range() == 0) throw std::invalid_argument("a slider's range must not be empty");

    const double trackHeight = gui().imageSize("slider.track").y;
    const Vector2 gripSize = gui().imageSize("slider.grip.default");
    const double captionHeight = gui().host().textSize(caption, "slider.text").y;
    // Half a grip is left free at either end, so that the grip's centre, not its edge, meets the
    // track's ends. With a width of 220 and a grip of 20, the track starts at 10 and is 200 wide.
    const LayoutVector trackPosition = px(gripSize.x / 2, (gripSize.y - trackHeight) / 2);
    const LayoutVector trackSize = px(width - gripSize.x, trackHeight);
    resize({width, captionHeight + gripSize.y});

    label_ = &add<Label>(px(0, 0), px(width, captionHeight), caption, "slider.text");
    label_->anchor(ANCHOR_LEFT_RIGHT);
    auto& strip = add<Frame>(px(0, captionHeight), px(width, gripSize.y));
    strip.anchor(ANCHOR_LEFT_RIGHT);
    track_ = &strip.add<Frame>(trackPosition, trackSize, "slider.track");
    track_->anchor(ANCHOR_LEFT_RIGHT);
    fill_ = &strip.add<Frame>(trackPosition, trackSize, "slider.fill");
    grip_ = &strip.add<Frame>(px(0, 0), px(gripSize), "slider.grip.default");

    strip.addEventHandler(stripHandler());
    grip_->addEventHandler(hoveredHandler(*grip_, "slider.grip"));
    addEventHandler({.onMouseDown = handled([] {}), .onMouseUp = handled([] {})});
    setValue(initialValue);
    // `setValue` returns early when the initial value is the minimum, so the parts are placed here
    // as well.
    updatePosition();
}

void Slider::setValue(double value) {
    value = math::clamp(value, minValue_, maxValue_);
    if (value == value_ || math::isnan(value)) return;
    const double previous = std::exchange(value_, value);
    updatePosition();
    callback(onValueChanged, *this, value, previous);
}

double Slider::posToValue(double worldX) const {
    const Rect rect = track_->getWorldRect();
    // A track squeezed to nothing would make the division below meaningless.
    if (rect.width() <= 0) return minValue_;
    return math::clamp((worldX - rect.left) * range() / rect.width() + minValue_, minValue_, maxValue_);
}

double Slider::valueToPos(double value) const {
    return (value - minValue_) * track_->getWidth() / range();
}

void Slider::updatePosition() {
    const double position = valueToPos(value_);
    grip_->moveTo({position, 0});
    fill_->resize({position, track_->getHeight()});
}

EventHandler Slider::stripHandler() {
    const auto follow = [this] {
        if (drag) setValue(snap(posToValue(gui().host().getCursorPosition().x)));
    };
    // Grip and fill are placed in pixels, so a new track width calls for placing them again.
    return {.onMouseDown = handled([this] { drag = true; }),
            .onMouseUp = handled([this] { drag = false; }),
            .onResize = handled([this](const Vector2&) { updatePosition(); }),
            .onUpdate = handled(follow),
            .onPassiveUpdate = handled([this] { label_->setText(fmt::format("{}: {:.2f}", caption, value_)); })};
}

// Rounds to the nearest step; only dragging comes through here. From 0 to 100 with 4 ticks the
// step is 25, and 40 gives floor(52.5 / 25) * 25 = 50.
double Slider::snap(double value) const {
    if (numTicks_ <= 1) return value;
    const double step = range() / numTicks_;
    return std::floor((value + step / 2) / step) * step;
}

}  // namespace storyrt::gui
