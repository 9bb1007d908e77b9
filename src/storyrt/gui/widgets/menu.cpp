/*
 * Lets a button pick one name from a popup list in a single press-and-release gesture. A press
 * opens the popup, the popup's passive update records the row under the cursor, and the release
 * reads that row. The popup holds the selected position for both widgets, while the button owns
 * the names, so each change to the names has to be handed on to the popup's rows.
 */
#include "storyrt/gui/widgets/menu.hpp"

#include <algorithm>

#include "storyrt/gui/gui.hpp"

namespace storyrt::gui {

PopupMenu::PopupMenu(Site site, const LayoutVector& position, const std::vector<std::string>& names)
    : Frame(site, position, GUISize(SZ_FILL, 0), "popupmenu.frame") {
    setItems(names);
    addEventHandler({.onPassiveUpdate = unhandled([this] { restyle(); })});
}

void PopupMenu::setItems(const std::vector<std::string>& names) {
    constexpr double padding = 8;
    for (const auto& row : std::exchange(items_, {})) row->destroy();

    const double rowHeight = gui().imageSize("popupmenu.item.hovered").y;
    double top = 0;
    for (const std::string& name : names) {
        auto& row = add<Label>(px(0, top), GUISize(SZ_FILL, rowHeight), name, "popupmenu.item.default");
        row.anchor(ANCHOR_LEFT_RIGHT);
        items_.emplace_back(&row);
        top += rowHeight;
    }
    // `top` now lies below the last row: three rows of 20 give 60, so the height becomes 68. An
    // empty list leaves just the padding.
    resize({getWidth(), top + padding});
    hoveredRow = 0;
}

void PopupMenu::restyle() {
    const Vector2 cursor = gui().host().getCursorPosition();
    hoveredRow = 0;
    int position = 0;
    for (const auto& row : items_) {
        // The count goes up here for each row, whichever branch follows. As the selected row is
        // tested first, the cursor over it leaves `hoveredRow` at 0.
        if (++position == selected) {
            row->setStyle("popupmenu.item.selected");
        } else if (row->containsPoint(cursor)) {
            row->setStyle("popupmenu.item.hovered");
            hoveredRow = position;
        } else {
            row->setStyle("popupmenu.item.default");
        }
    }
}

DropDownMenu::DropDownMenu(Site site, const LayoutVector& position, std::vector<std::string> names, int initial)
    : Button(site, position, GUISize(SZ_FILL, SZ_WRAP), "", "dropdownmenu.button"), names_(std::move(names)) {
    anchor({.left = true, .top = true, .right = true});
    label_ = &add<Label>(px(0, 0), GUISize(SZ_FILL, SZ_FILL), "", "popupmenu.item.default");
    label_->anchor(ANCHOR_LEFT_RIGHT);
    popup_ = &gui().add<PopupMenu>(px(0, 0), names_);
    popup_->hide();
    // Writes to both the popup and the label, so it has to come after they are made.
    setSelected(initial);

    onButtonDown = [this](Button&) { open(); };
    onButtonUp = [this](Button&) { choose(); };
    // Hiding or disabling the button while it is held calls the choice off.
    const auto closeIfOrphaned = [this] {
        if (!isVisible() || disabled()) popup_->hide();
    };
    addEventHandler({.onPassiveUpdate = unhandled(closeIfOrphaned)});
}

DropDownMenu::~DropDownMenu() {
    // The popup is a child of the gui, not of this button, so it has to be destroyed explicitly.
    // The handle is empty if the popup went first.
    if (popup_) popup_->destroy();
}

void DropDownMenu::addItem(std::string name) {
    names_.push_back(std::move(name));
    popup_->setItems(names_);
    // The position stays, but the label is read anew: with 1 selected in an empty list, the first
    // name added shows up on the button.
    setSelected(selected());
}

void DropDownMenu::removeItem(int position) {
    if (!has(position)) return;
    names_.erase(names_.begin() + position - 1);
    popup_->setItems(names_);
    // Keeps the same name selected when an earlier one goes: with 3 selected, removing 1 selects
    // 2. Removing 3 itself selects 0 and blanks the label.
    if (position <= selected()) setSelected(position == selected() ? 0 : selected() - 1);
}

void DropDownMenu::selectItem(int position) {
    if (!has(position)) return;
    setSelected(position);
    callback(onItemSelected, *this, Item{selectedName(), position});
}

void DropDownMenu::open() {
    // Drops a row left from an earlier opening, so that a release before the next passive update
    // chooses nothing.
    popup_->hoveredRow = 0;
    popup_->moveTo(getWorldPosition() + Vector2{2, getHeight() - 1});
    popup_->resize({getWidth(), popup_->getHeight()});
    popup_->bringToFront();
    popup_->show();
}

void DropDownMenu::choose() {
    // A popup that is already hidden means the choice was called off. The exchange also uses up
    // the hovered row, so it can't be chosen twice.
    const int chosen = isVisible() && popup_->isVisible() ? std::exchange(popup_->hoveredRow, 0) : 0;
    popup_->hide();
    if (chosen == 0 || chosen == selected()) return;
    // Runs before the selection changes, because the old name is read from the label. The callback
    // may edit the list, and `selectItem` checks the position again afterwards.
    if (has(selected())) callback(onItemDeselected, *this, Item{selectedName(), selected()});
    selectItem(chosen);
}

void DropDownMenu::setSelected(int position) {
    popup_->selected = position;
    label_->setText(has(position) ? names_[position - 1] : "");
}

bool DropDownMenu::has(int position) const {
    return position >= 1 && position <= std::ssize(names_);
}

int DropDownMenu::positionOf(std::string_view name) const {
    const auto found = std::ranges::find(names_, name);
    return found == names_.end() ? 0 : static_cast<int>(found - names_.begin()) + 1;
}

}  // namespace storyrt::gui
