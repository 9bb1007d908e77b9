#pragma once

#include <functional>
#include <optional>

#include "storyrt/gui/widgets/button.hpp"

namespace storyrt::gui {

/// A draggable top-level panel that lights up under the cursor. What is added to it lands in its content area.
class WidgetPanel : public Frame {
public:
    WidgetPanel(Site site, const LayoutVector& position, const LayoutVector& size);

    /// As large as the panel's client area.
    Widget& content() const { return *content_; }

private:
    Handle<Frame> content_;
};

/// Shows the play image while stopped and the pause image while playing. Every release toggles it.
class PlayButton : public Button {
public:
    /// `DEFAULT` stands for the size of the theme's image.
    PlayButton(Site site, const LayoutVector& position, std::optional<LayoutVector> size, bool playing = false);

    bool isPlaying() const { return isPlaying_; }

    /// `isPlaying` is false during both.
    std::function<void(PlayButton&)> onPlay;
    std::function<void(PlayButton&)> onPause;

private:
    void toggle();

    bool isPlaying_;
};

/// A panel with a caption, and a play button between a step-back and a step-forward button.
class ControlWidget : public WidgetPanel {
public:
    /// `DEFAULT` stands for 224 by 155.
    ControlWidget(Site site, const LayoutVector& position, std::optional<LayoutVector> size, std::string_view caption,
                  bool playing = false);

    void setText(std::string_view caption) { caption_->setText(caption); }
    const std::string& getText() const { return caption_->getText(); }
    const PlayButton& playButton() const { return *play_; }

    std::function<void(ControlWidget&)> onStepBackward;
    std::function<void(ControlWidget&)> onStepForward;
    std::function<void(ControlWidget&)> onPlay;
    std::function<void(ControlWidget&)> onPause;

private:
    Handle<Label> caption_;
    Handle<PlayButton> play_;
};

}  // namespace storyrt::gui
