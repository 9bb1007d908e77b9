#pragma once

#include <gmock/gmock.h>

#include "storyrt/toolbox/toolbox.hpp"
#include "support/gui_driver.hpp"
#include "support/test_story.hpp"

namespace storyrt::test {

/// A story on an engine that offers the GUI, and a person at its pointer. The toolbox is not opened yet.
struct ToolboxStory : TestStory {
    explicit ToolboxStory(std::string_view module = R"(machine("Main", {start = {duration = 100}}))",
                          StoryOptions options = {})
        : TestStory(module, withGui(std::move(options))) {}

    /// Frames as a project runs them.
    void update(int count = 1) {
        for (int done = 0; done < count; ++done) {
            frames();
            toolbox.update();
        }
    }
    void click(std::string_view textOrStyle) { user.click(user.find(textOrStyle)); }
    bool shows(std::string_view text) const { return std::ranges::count(user.texts(), text) > 0; }

    Toolbox& toolbox = *runtime.toolbox();
    GuiDriver user{engine};

private:
    static StoryOptions withGui(StoryOptions options) {
        options.gui = true;
        return options;
    }
};

}  // namespace storyrt::test
