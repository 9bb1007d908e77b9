/*
 * Draws a caption above a track and keeps the width of the fill in step with a progress value.
 * Setters just store the number; the passive update clamps it and resizes the fill, so a change
 * becomes visible at the next update.
 */
#include "storyrt/gui/widgets/progress_bar.hpp"

#include <algorithm>

#include "storyrt/gui/gui.hpp"
#include "storyrt/math/scalar.hpp"

namespace storyrt::gui {
namespace {

double minimumFill(const Gui& gui) {
    const StyleImage* track = gui.image("progressBar.track");
    return track && track->ninepatch ? track->ninepatch->left + track->ninepatch->top : 0;
}

}  // namespace

ProgressBar::ProgressBar(Site site, const LayoutVector& position, double width, std::string_view caption,
                         double initialValue)
    : Frame(site, px(position.x, position.y), px(width, 0)), progress_(initialValue) {
    const double trackHeight = gui().imageSize("progressBar.track").y;
    const Vector2 captionSize = gui().host().textSize(caption, "progressBar.text");
    resize({width, captionSize.y + trackHeight});

    add<Label>(px(0, 0), px(captionSize), caption, "progressBar.text").dock(DOCK_TOP);
    auto& control = add<Frame>(px(0, 0), nx(1, 1));
    control.add<Frame>(px(0, 0), px(width, trackHeight), "progressBar.track");
    fill_ = &control.add<Frame>(px(0, 0), px(progress_ * width, trackHeight), "progressBar.fill");
    control.dock(DOCK_TOP);

    // Width, track height and minimum are captured once, so resizing the bar later does not alter
    // the fill's scale. With a width of 200 and a minimum of 12, progress 0.03 shows 12 rather
    // than 6, and 0.5 shows 100.
    const auto showProgress = [this, width, trackHeight, minimum = minimumFill(gui())] {
        // Adding nothing still clamps what `setProgress` or the constructor stored unchecked.
        advance(0);
        fill_->resize({std::max(minimum, progress_ * width), trackHeight});
    };
    addEventHandler({.onPassiveUpdate = unhandled(showProgress)});
}

bool ProgressBar::advance(double delta) {
    const double sum = progress_ + delta;
    // NaN would stick through all later sums, so it restarts at 0. A sum such as 0.9 + 0.25 is
    // held at 1 and reported as complete.
    progress_ = math::isnan(sum) ? 0 : math::saturate(sum);
    return progress_ >= 1;
}

}  // namespace storyrt::gui
