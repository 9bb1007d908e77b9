/*
 * Builds draggable panels and, on top of them, a playback control. A panel redirects added
 * children to an inner content frame, and the control relies on this to lay out its caption and
 * buttons there. Clicks travel upwards: the play button flips its own state and calls its
 * callbacks, which the control passes on as its own, next to those of the step buttons.
 */
#include "storyrt/gui/widgets/panels.hpp"

#include "storyrt/gui/gui.hpp"
#include "storyrt/gui/handlers.hpp"

namespace storyrt::gui {
namespace {

std::string imageSet(bool playing) {
    return playing ? "controlWidget.pause" : "controlWidget.play";
}

}  // namespace

WidgetPanel::WidgetPanel(Site site, const LayoutVector& position, const LayoutVector& size)
    : Frame(site, position, size, "widget.default") {
    content_ = &add<Frame>(px(0, 0), px(getClientLocalRect().size()));
    content_->anchor(ANCHOR_ALL);
    // From here on `add` lands in the content frame, so that frame itself has to be added first.
    setProxy(content_);
    addEventHandler(hoveredHandler(*this, "widget"));
    draggable();
}

PlayButton::PlayButton(Site site, const LayoutVector& position, std::optional<LayoutVector> size, bool playing)
    : Button(site, position, size, "", imageSet(false)), isPlaying_(playing) {
    // The base class was given the play images in either case; this switches to the pause images
    // when playback starts out running.
    setBase(imageSet(playing));
    onButtonUp = [this](Button&) { toggle(); };
}

void PlayButton::toggle() {
    // The flag drops before `onPause` but rises after `onPlay`, so a callback that reads
    // `isPlaying` sees false both times. The images change after the callback.
    if (isPlaying_) {
        isPlaying_ = false;
        callback(onPause, *this);
    } else {
        callback(onPlay, *this);
        isPlaying_ = true;
    }
    setBase(imageSet(isPlaying_));
    selectStyle();
}

ControlWidget::ControlWidget(Site site, const LayoutVector& position, std::optional<LayoutVector> size,
                             std::string_view caption, bool playing)
    : WidgetPanel(site, position, size.value_or(px(224, 155))) {
    const double width = content().getWidth();
    const double captionHeight = gui().host().textSize(caption, "controlWidget.text").y;
    caption_ = &add<Label>(px(0, 0), px(width, captionHeight), caption, "controlWidget.text");
    caption_->setTextAlign(ALIGN_TOP_CENTER);
    caption_->dock(DOCK_TOP);

    constexpr double gap = 8;
    const Vector2 large = gui().imageSize("controlWidget.play.default");
    const Vector2 small = gui().imageSize("controlWidget.jumpbck.default");
    const double playX = (width - large.x) / 2;
    const double stepY = (large.y - small.y) / 2;
    auto& row = add<Frame>(px(0, 0), nx(1, 1));
    row.dock(DOCK_FILL);
    play_ = &row.add<PlayButton>(px(playX, 0), px(large), playing);
    // The step buttons sit symmetrically around the play button. With a width of 200, a large
    // image of 40 and small ones of 24, `playX` is 80, back starts at 48 and forward at 128, which
    // leaves 48 free on both sides.
    auto& back = row.add<Button>(px(playX - small.x - gap, stepY), px(small), "", "controlWidget.jumpbck");
    auto& forward = row.add<Button>(px(playX + large.x + gap, stepY), px(small), "", "controlWidget.jumpfwd");

    play_->onPlay = [this](PlayButton&) { callback(onPlay, *this); };
    play_->onPause = [this](PlayButton&) { callback(onPause, *this); };
    // Steps fire on the press, whereas the play button toggles on the release.
    back.onButtonDown = [this](Button&) { callback(onStepBackward, *this); };
    forward.onButtonDown = [this](Button&) { callback(onStepForward, *this); };
}

}  // namespace storyrt::gui
