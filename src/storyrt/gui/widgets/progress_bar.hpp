#pragma once

#include "storyrt/gui/frames.hpp"

namespace storyrt::gui {

/// A caption over a track that fills from the left.
class ProgressBar : public Frame {
public:
    ProgressBar(Site site, const LayoutVector& position, double width, std::string_view caption,
                double initialValue = 0);

    double progress() const { return progress_; }
    /// It is brought within 0 to 1 at the next passive update.
    void setProgress(double value) { progress_ = value; }
    void reset() { progress_ = 0; }
    /// Returns whether the progress has reached 1.
    bool advance(double delta);

    const Widget& fill() const { return *fill_; }

private:
    double progress_;
    Handle<Frame> fill_;
};

}  // namespace storyrt::gui
