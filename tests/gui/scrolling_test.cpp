/*
 * Checks how a scroll bar's position and the content's offset follow the wheel, clicks, drags and
 * changes of size. Positions 0 to 1 map to content offsets 0 to -600, the 800 of content less the
 * 200 in view.
 */
#include "gui/gui_fixture.hpp"
#include "storyrt/gui/widgets/scroll_frame.hpp"

namespace storyrt::gui {
namespace {

/// Content 800 high in a view 200 high.
class Scrolling : public GuiTest {
protected:
    Scrolling() { user.frames(); }

    Frame& page = gui.add<Frame>(px(100, 100), px(200, 200));
    ScrollFrame& scroll = page.add<ScrollFrame>(px(0, 0), nx(1, 1), ScrollFrame::Mode::Vertical);
    Frame& content = scroll.add<Frame>(px(0, 0), GUISize(SZ_FILL, 800));
    ScrollBar& bar = *scroll.vscrollbar();
};

TEST_F(Scrolling, TheWheelTheTrackAndTheGripMoveTheContent) {
    user.wheel({150, 150}, -4);
    EXPECT_DOUBLE_EQ(bar.getScrollPosition(), 0.3);
    EXPECT_DOUBLE_EQ(content.getLocalPosition().y, -180);
    user.wheel({150, 150}, 9);
    EXPECT_EQ(bar.getScrollPosition(), 0);

    // A click on the track moves by one view, 200 / 800 = 0.25, towards the pointer: two down and
    // one up leave 0.25.
    user.click({290, 275});
    user.click({290, 275});
    user.click({290, 125});
    EXPECT_EQ(bar.getScrollPosition(), 0.25);

    // The grip is 59 long and runs between two buttons of 20, which leaves 101. Half of that adds
    // 0.5 to 0.25, and 0.75 * 600 = 450.
    constexpr double travel = 200 - 20 - 20 - 59;
    user.drag(centre(bar.grip()), {300, travel / 2});
    EXPECT_DOUBLE_EQ(content.getLocalPosition().y, -450);
}

TEST_F(Scrolling, AHeldStepButtonWaitsAndThenRepeats) {
    bar.step = 0.01;
    user.press(centre(bar.forwardButton()));
    // The press steps at once. The next step comes after about half a second: not yet after 28
    // frames, but within 32.
    user.frames(28);
    EXPECT_DOUBLE_EQ(bar.getScrollPosition(), 0.01);
    user.frames(4);
    EXPECT_DOUBLE_EQ(bar.getScrollPosition(), 0.02);
    for (int update = 0; update < 3; ++update) engine.runFrame(0.06);
    EXPECT_DOUBLE_EQ(bar.getScrollPosition(), 0.05);
    user.hover({0, 0});
    user.frames(30);
    user.release();

    user.click(centre(bar.backButton()));
    EXPECT_DOUBLE_EQ(bar.getScrollPosition(), 0.04);
}

TEST_F(Scrolling, ShortContentDisablesTheBar) {
    bar.setScrollPosition(0.5);
    content.resize({100, 100});
    user.click({290, 275});
    EXPECT_TRUE(bar.disabled());
    EXPECT_FALSE(bar.grip().isVisible());
    EXPECT_EQ(bar.getScrollPosition(), 0.5);
    EXPECT_EQ(content.getLocalPosition().y, 0);
}

TEST_F(Scrolling, AHorizontalGripFollowsThePositionAndTheBarsSize) {
    auto& across = page.add<ScrollBar>(ScrollBar::Orientation::Horizontal);
    across.setScrollPosition(0.5);
    EXPECT_EQ(across.grip().getLocalPosition().x, 71.5);

    page.resize({97, 119});
    user.frames();
    EXPECT_TRUE(across.grip().isVisible());
    // At width 200 the position 0.5 lies 51.5 past the 20 of the back button, so the travel is
    // 103. A width of 97 takes away just that much and leaves the grip no room to move.
    EXPECT_EQ(across.grip().getLocalPosition().x, 20);
    EXPECT_FALSE(bar.grip().isVisible());
}

TEST_F(Scrolling, EmptyRangesContentAndTracksGiveFinitePositions) {
    bar.setScrollRange(3, 3);
    bar.setScrollPosition(7);
    user.drag(centre(bar.grip()), {0, 30});
    EXPECT_EQ(bar.getScrollPosition(), 3);
    EXPECT_EQ(bar.grip().getLocalPosition().y, 20);
    EXPECT_EQ(bar.normalizedPosition(), 0);

    bar.setScrollRange(0, 1);
    bar.setScrollPosition(0.5);
    user.press(centre(bar.grip()));
    // Height 99 is 20 + 20 + 59: the travel becomes 0 in the middle of a drag, and the position
    // must stay at 0.5.
    page.resize({200, 99});
    user.hover({290, 130});
    user.release();
    content.resize({0, 0});
    user.wheel({150, 150}, 1);
    EXPECT_EQ(bar.getScrollPosition(), 0.5);
}

}  // namespace
}  // namespace storyrt::gui
