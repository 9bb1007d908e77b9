#pragma once

#include <gmock/gmock.h>

#include "storyrt/gui/frames.hpp"
#include "storyrt/gui/gui.hpp"
#include "support/gui_driver.hpp"
#include "support/near.hpp"
#include "support/recorded_log.hpp"

namespace storyrt::gui {

using testing::ElementsAre;
using testing::IsEmpty;

/// A shown GUI of 1280 by 720 with the default theme, on the stand-in engine.
class GuiTest : public testing::Test {
protected:
    GuiTest() {
        gui.loadTheme();
        gui.host().show();
        user.hover({1279, 719});
    }
    ~GuiTest() override { EXPECT_THAT(sink.errors, IsEmpty()); }

    static Vector2 centre(const Widget& widget) { return test::GuiDriver::centre(widget); }

    /// A callback for any widget that adds `name` to `heard`.
    auto note(const char* name) {
        return [this, name](auto&&...) { heard.emplace_back(name); };
    }
    /// What was heard since the last call.
    std::vector<std::string> taken() { return std::exchange(heard, {}); }

    test::RecordedLog sink;
    Log log{sink};
    devhost::Engine engine{{.log = sink, .gui = true}};
    Gui gui{*engine.gui(), engine.input(), engine.time(), log};
    test::GuiDriver user{engine};
    std::vector<std::string> heard;
};

}  // namespace storyrt::gui
