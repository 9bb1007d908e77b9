/*
 * Builds a small window with a segment label, a clock label and three buttons, and turns presses
 * into events dispatched from that window. The segment's name arrives through the observer, while
 * the clock's text is read anew on each update. The pause button flips its own caption at once and
 * is corrected from the clock later.
 */
#include "storyrt/toolbox/player_controls.hpp"

#include "storyrt/story/story.hpp"
#include "storyrt/toolbox/toolbox.hpp"

namespace storyrt {
namespace {

using namespace gui;

constexpr Vector2 windowSize{310, 120};
/// Clear of Android's navigation bar.
constexpr double androidLift = 96;
constexpr double buttonShare = 0.3;

std::string bracketed(const std::string& text) {
    return "[ " + text + " ]";
}

/// Shows what a press asked for only until the next passive update, which shows the clock's real state.
class PauseButton : public Button {
public:
    // `time` and `sender` are captured by reference, so both must outlive the button. The sender
    // is the window that holds it.
    PauseButton(Site site, const LayoutVector& position, const LayoutVector& size, const host::Time& time,
                Widget& sender)
        : Button(site, position, size) {
        setPaused(time.isPaused());
        addEventHandler({.onPassiveUpdate = unhandled([this, &time] {
                             if (time.isPaused() != paused_) setPaused(time.isPaused());
                         })});
        onButtonDown = [this, &sender](Button&) {
            // The event follows from the state on show, so it has to be chosen before the flip.
            sender.dispatch(paused_ ? "onPlayerResume" : "onPlayerPause");
            setPaused(!paused_);
        };
    }

private:
    void setPaused(bool paused) {
        paused_ = paused;
        setCaption(paused ? "Resume" : "Pause");
    }

    bool paused_ = false;
};

}  // namespace

PlayerControls::PlayerControls(Toolbox& toolbox)
    : WindowTool(toolbox.gui().add<Window>(GUIAligned(ALIGN_BOTTOM_CENTER), px(windowSize), "Player", true, false)),
      time_(toolbox.story().host().time()) {
    if (toolbox.story().host().platform().android) window()->move({0, -androidLift});
    window()->anchor(ANCHOR_BOTTOM);
    addLabels();
    addButtons();

    observer_.methods["segmentPlaying"] = [this](const std::vector<Value>& arguments) {
        // A notification without arguments leaves the old name in place.
        if (segment_ && !arguments.empty()) segment_->setText(bracketed(toText(arguments.front())));
    };
    toolbox.events().listen(observer_, "segmentPlaying");
}

void PlayerControls::onUpdate() {
    if (clock_) clock_->setText(bracketed(time_.string()));
}

void PlayerControls::addLabels() {
    segment_ = &window()->add<Label>(nx(0, 0), nx(0.6, 0.5), "Unknown", "h1");
    segment_->setTextAlign(ALIGN_CENTER_LEFT);
    clock_ = &window()->add<Label>(nx(0.6, 0), nx(0.4, 0.5), "[00:00:00]", "h1");
    clock_->setTextAlign(ALIGN_CENTER_RIGHT);
}

void PlayerControls::addButtons() {
    Window& sender = *window();
    const LayoutVector size = nx(buttonShare, 0.5);
    const auto addStep = [&](double left, std::string_view caption, std::string_view event) {
        // `event` is a view and is copied as such into the handler, so its text must live as long
        // as the button. The string literals below do.
        sender.add<Button>(nx(left, 0.5), size, caption).onButtonDown = [&sender, event](Button&) {
            sender.dispatch(event);
        };
    };
    addStep(0, "Prev", "onPlayerPrev");
    // Centred: with a share of 0.3 it starts at 0.35 and ends at 0.65, which leaves 0.05 free on
    // both sides.
    sender.add<PauseButton>(nx((1 - buttonShare) / 2, 0.5), size, time_, sender);
    addStep(1 - buttonShare, "Next", "onPlayerNext");
}

}  // namespace storyrt
