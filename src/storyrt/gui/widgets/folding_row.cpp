/*
 * Lays out a row with an indented toggle and a title, and reports folding through onFold. Presses
 * arrive by way of the Minimizer's callbacks, with Ctrl asking for recursion; fold does the same
 * from code.
 */
#include "storyrt/gui/widgets/folding_row.hpp"

#include "storyrt/gui/gui.hpp"

namespace storyrt::gui {
namespace {

constexpr double indentStep = 16;

}  // namespace

FoldingRow::FoldingRow(Site site, const Look& look, int depth, std::string_view title, bool expanded)
    : Frame(site, px(0, 0), GUISize(SZ_FILL, look.height), look.style) {
    const double indent = depth * indentStep;
    anchor(ANCHOR_LEFT_RIGHT);
    // The initial state is applied before the callbacks below are set, so construction does not
    // call onFold.
    button_ = &add<Minimizer>(look.togglePosition, expanded);
    button_->move({indent, 0});
    button_->onMinimize = [this](Minimizer&) { callback(onFold, false, gui().isCtrlDown()); };
    button_->onMaximize = [this](Minimizer&) { callback(onFold, true, gui().isCtrlDown()); };

    // At depth 2 the indent is 32 pixels and the toggle is 32 wide, so the title starts at 64.
    auto& label =
        add<Label>(px(indent + button_->getWidth(), 0), GUISize(SZ_FILL, look.height), title, look.titleStyle);
    label.anchor(ANCHOR_LEFT_RIGHT);
    label.setTextAlign(ALIGN_CENTER_LEFT);
}

void FoldingRow::fold(bool expanded, bool recursively) {
    button_->changeState(expanded);
    // Reached even if the button already shows this state, when changeState returns without a
    // callback.
    callback(onFold, expanded, recursively);
}

}  // namespace storyrt::gui
