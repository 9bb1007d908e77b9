#pragma once

#include "storyrt/gui/widgets/button.hpp"
#include "storyrt/toolbox/tool.hpp"

namespace storyrt {

class Toolbox;

/// The bar across the top of the screen, with the drop-downs "Tools" and "Options".
class ToolboxMenus final : public Tool {
public:
    explicit ToolboxMenus(Toolbox& toolbox);
    ~ToolboxMenus() override;

    void show() override { menuBar_->show(); }
    void hide() override;
    /// Closes the drop-down that is open.
    void dismiss();

private:
    struct Entry {
        std::string caption;
        bool ticked = false;
        std::function<void(bool ticked)> choose;
    };
    using Entries = std::vector<Entry>;

    void addMenu(std::string_view caption, Entries (ToolboxMenus::*entries)() const);
    void open(gui::Button& button, const Entries& entries);
    Entries toolEntries() const;
    Entries optionEntries() const;

    Toolbox& toolbox_;
    Handle<gui::Frame> menuBar_;
    Handle<gui::Frame> menu_;
    Handle<gui::Button> activeButton_;
};

}  // namespace storyrt
