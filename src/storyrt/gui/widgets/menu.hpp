#pragma once

#include <functional>
#include <string>
#include <vector>

#include "storyrt/gui/widgets/button.hpp"

namespace storyrt::gui {

/// A top-level column of names that lights up the one under the cursor. Rows count from 1; 0 is none.
class PopupMenu : public Frame {
public:
    PopupMenu(Site site, const LayoutVector& position, const std::vector<std::string>& names);

    /// Replaces the rows.
    void setItems(const std::vector<std::string>& names);
    const std::vector<Handle<Label>>& items() const { return items_; }

    /// As of the last passive update. The selected row never counts as hovered.
    int hoveredRow = 0;
    int selected = 0;

private:
    void restyle();

    std::vector<Handle<Label>> items_;
};

/// A button that shows the selected name. To choose another: press it, move onto a row of its popup, and release.
class DropDownMenu : public Button {
public:
    struct Item {
        std::string name;
        /// From 1.
        int position = 0;
    };

    /// It fills its parent's width.
    DropDownMenu(Site site, const LayoutVector& position, std::vector<std::string> names, int initial = 1);
    ~DropDownMenu() override;

    void addItem(std::string name);
    /// An item is given by its name or its position. One that is not in the list changes nothing.
    void removeItem(std::string_view name) { removeItem(positionOf(name)); }
    void removeItem(int position);
    /// Calls `onItemSelected` only, even for the item that is selected already.
    void selectItem(std::string_view name) { selectItem(positionOf(name)); }
    void selectItem(int position);

    const std::vector<std::string>& items() const { return names_; }
    int selected() const { return popup_->selected; }
    /// Empty when the selected position has no item.
    const std::string& selectedName() const { return label_->getText(); }

    std::function<void(DropDownMenu&, const Item&)> onItemSelected;
    std::function<void(DropDownMenu&, const Item&)> onItemDeselected;

private:
    void open();
    void choose();
    void setSelected(int position);
    bool has(int position) const;
    int positionOf(std::string_view name) const;

    std::vector<std::string> names_;
    Handle<Label> label_;
    Handle<PopupMenu> popup_;
};

}  // namespace storyrt::gui
