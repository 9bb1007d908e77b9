/*
 * Draws the menu bar and opens one drop-down at a time below its buttons. Each button keeps a
 * pointer to the method that lists its entries, and that runs at every opening, so the ticks show
 * the present state. Choosing an entry applies it through the toolbox or the option and closes the
 * drop-down.
 */
#include "storyrt/toolbox/toolbox_menus.hpp"

#include <algorithm>

#include "storyrt/toolbox/toolbox.hpp"

namespace storyrt {

using namespace gui;

ToolboxMenus::ToolboxMenus(Toolbox& toolbox)
    : toolbox_(toolbox), menuBar_(&toolbox.gui().add<Frame>(px(0, 0), GUISize(SZ_FILL, 35))) {
    menuBar_->dock(DOCK_TOP);
    addMenu("Tools", &ToolboxMenus::toolEntries);
    addMenu("Options", &ToolboxMenus::optionEntries);
}

ToolboxMenus::~ToolboxMenus() {
    dismiss();
    if (menuBar_) menuBar_->destroy();
}

void ToolboxMenus::hide() {
    dismiss();
    menuBar_->hide();
}

void ToolboxMenus::dismiss() {
    if (menu_) menu_->destroy();
    menu_ = nullptr;
    activeButton_ = nullptr;
}

void ToolboxMenus::addMenu(std::string_view caption, Entries (ToolboxMenus::*entries)() const) {
    auto& button = menuBar_->add<Button>(px(0, 0), GUISize(75, SZ_WRAP), caption);
    button.dock(DOCK_LEFT);
    button.onButtonUp = [this, entries](Button& released) {
        // Must be read before `dismiss`, which clears `activeButton_`. It makes a second release
        // on the same button close its menu and not open it anew.
        const bool wasOpen = activeButton_.get() == &released;
        dismiss();
        // A release also reaches a button that was hidden while it was held.
        if (!wasOpen && released.isVisible()) open(released, (this->*entries)());
    };
}

void ToolboxMenus::open(Button& button, const Entries& entries) {
    activeButton_ = &button;
    menu_ = &toolbox_.gui().add<Frame>(px(button.getWorldPosition() + Vector2{0, button.getHeight()}),
                                       GUISize(200, SZ_FILL), "popupmenu.frame");
    // The widest box sets the width and the heights add up from 10: boxes of 80 by 20 and 120 by
    // 20 give 120 by 50, before the borders widen it.
    Vector2 size{0, 10};
    for (const Entry& entry : entries) {
        auto& box = menu_->add<CheckBox>(px(0, 0), GUIAutoSize(), entry.ticked, entry.caption);
        size = {std::max(size.x, box.getWidth()), size.y + box.getHeight()};
        box.dock(DOCK_TOP);
        box.onclick = [this, choose = entry.choose](CheckBox& clicked) {
            // The choice is applied before `dismiss`, because that destroys the menu in which the
            // clicked box sits.
            choose(clicked.checked());
            dismiss();
        };
    }
    const double borders = menu_->getWidth() - menu_->getClientLocalRect().width();
    menu_->resize({size.x + borders, size.y});
}

ToolboxMenus::Entries ToolboxMenus::toolEntries() const {
    Entries entries;
    for (const auto& [name, tool] : toolbox_.tools()) {
        // The bar leaves itself out, so it cannot be switched off from its own menu.
        if (tool == this) continue;
        entries.push_back({name, tool->active.value_or(false),
                           [this, toolName = name](bool ticked) { toolbox_.activateTool(toolName, ticked); }});
    }
    return entries;
}

ToolboxMenus::Entries ToolboxMenus::optionEntries() const {
    Entries entries;
    for (const ToolboxOption& option : toolbox_.options()) {
        // The option is captured by value, so the entry does not depend on where the toolbox's
        // list keeps it.
        entries.push_back({option.name, option.get(), [this, option](bool ticked) {
                               option.set(ticked);
                               toolbox_.persisted().options[option.name] = ticked;
                           }});
    }
    return entries;
}

}  // namespace storyrt
