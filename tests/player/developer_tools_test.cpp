/*
 * Loads and starts a story with its interface, opens the developer tools and checks that their
 * three windows are visible, lie below the menu bar and within the viewport, and do not cover each
 * other. It does so for both values of the android setting, with a fresh folder, log and session
 * for each.
 */
#include "player/developer_tools.hpp"

#include <gmock/gmock.h>

#include "player/session.hpp"
#include "storyrt/toolbox/toolbox.hpp"
#include "support/shipped_story.hpp"

namespace storyrt::test {
namespace {

// Strict comparisons, so that windows sharing an edge do not count as overlapping: a right edge of
// 100 and a left edge of 100 pass.
bool overlap(const host::Rect& a, const host::Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST(DeveloperTools, TheirWindowsLieSideBySideBelowTheMenuBarOnLargeAndSmallScreens) {
    constexpr double menuBarHeight = 35;
    for (const char* android : {"false", "true"}) {
        TempFolder folder;
        RecordedLog log;
        player::Session session({.log = log,
                                 .packageFolder = tour,
                                 .workingFolder = folder.path(),
                                 .settings = {{"android", android}},
                                 .gui = true});
        ASSERT_TRUE(session.load() && session.start());
        Toolbox& toolbox = *session.runtime().toolbox();
        player::openDeveloperTools(toolbox);
        session.engine().runFrames(2);
        player::updateDeveloperTools(toolbox);

        const host::Rect screen = toolbox.gui().host().getViewport();
        std::vector<host::Rect> windows;
        for (const char* name : {"Player", "Scene Inspector", "Settings"}) {
            const gui::Window& window = *toolbox.find<WindowTool>(name)->window();
            ASSERT_TRUE(window.isVisible()) << name;
            windows.push_back(window.getWorldRect());
            const host::Rect& shown = windows.back();
            EXPECT_TRUE(shown.left >= 0 && shown.top >= menuBarHeight && shown.right <= screen.right &&
                        shown.bottom <= screen.bottom)
                << name << " on android " << android;
        }
        for (std::size_t a = 0; a < windows.size(); ++a) {
            // Starts after a, so each pair is compared once and no window with itself.
            for (std::size_t b = a + 1; b < windows.size(); ++b) {
                EXPECT_FALSE(overlap(windows[a], windows[b])) << a << " and " << b << " on android " << android;
            }
        }
    }
}

}  // namespace
}  // namespace storyrt::test
