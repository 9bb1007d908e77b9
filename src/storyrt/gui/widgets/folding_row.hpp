#pragma once

#include <functional>
#include <string_view>

#include "storyrt/gui/widgets/button.hpp"

namespace storyrt::gui {

/// The row above a list that folds away: a toggle and a title. With Ctrl held, the toggle folds all below it too.
class FoldingRow : public Frame {
public:
    struct Look {
        double height;
        std::string_view style;
        std::string_view titleStyle;
        LayoutVector togglePosition;
    };

    /// The toggle and the title are indented by `depth`, which counts from 0.
    FoldingRow(Site site, const Look& look, int depth, std::string_view title, bool expanded);

    /// Sets the toggle, and calls `onFold` even when that was set so already.
    void fold(bool expanded, bool recursively);
    Minimizer& button() const { return *button_; }

    /// Shows or hides the list.
    std::function<void(bool expanded, bool recursively)> onFold;

private:
    Handle<Minimizer> button_;
};

}  // namespace storyrt::gui
