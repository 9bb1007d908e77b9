/*
 * Covers what widgets have in common: theme tables, layout by anchors, docks and lists,
 * destruction, event delivery, window dragging, scaling and slide animations. Layout is compared
 * as rectangles in local or world coordinates. Resizing, hiding and showing are checked at once,
 * whereas destruction and animation need user.frames() to take their course.
 */
#include <set>

#include "gui/gui_fixture.hpp"
#include "storyrt/gui/blackbox.hpp"
#include "storyrt/gui/slide_animation.hpp"
#include "storyrt/gui/widgets/window.hpp"

namespace storyrt::gui {
namespace {

using Core = GuiTest;
using test::isNear;

TEST(Styles, TheDefaultThemeIsComplete) {
    const Theme theme = blackbox();
    std::set<std::string> entries;
    for (const auto& [name, each] : theme) entries.insert(name.substr(0, name.find('.')));
    EXPECT_EQ(theme.size(), 133U);
    EXPECT_EQ(entries.size(), 30U);

    EXPECT_EQ(theme.at("button.disabled").image->coords, (Rect{592, 0, 640, 32}));
    EXPECT_EQ(theme.at("hscrollbar.left.hovered").image->coords, (Rect{486, 199, 506, 219}));
    EXPECT_EQ(theme.at("checkbox.state.default").image->coords, (Rect{32, 0, 64, 32}));
    EXPECT_EQ(theme.at("window.titlebar").image->size, px(128, 30));
    EXPECT_EQ(theme.at("window.titlebar").image->texture->width, 640);
    EXPECT_EQ(theme.at("console").image->size, nx(1, 1));
    EXPECT_EQ(theme.at("console").image->texture->uri, "");
}

TEST(Styles, StripsCountBothEndsAndTintsCompound) {
    Theme theme = imagelist(3, {.coords = {0, 0, 10, 10}}, {{"text", style({.textcolor = Color::white})}});
    // A count of 3 makes state0 to state3, four entries, and text is the fifth. Each state lies
    // one width further right: state3 starts at 3 * 10 = 30.
    EXPECT_EQ(theme.size(), 5U);
    EXPECT_EQ(theme.at("state3").image->coords->left, 30);

    tint(theme, {}, {0.5, 0.5, 0.5, 1});
    tint(theme, {0.5, 0, 0, 0}, {0.5, 0.5, 0.5, 1});
    // A tint builds on the colour left by the previous one: green goes 1, 0.5, 0.25. The red 0.5
    // in the second call's first argument keeps red at 0.5.
    EXPECT_EQ(theme.at("state0").image->color, (Color{0.5, 0.25, 0.25, 1}));
    EXPECT_EQ(theme.at("text").textcolor, Color::white);
}

TEST_F(Core, AnchorsDocksAndListsFollowTheirParent) {
    auto& parent = gui.add<Frame>(px(10, 10), px(200, 100));
    auto& corner = parent.add<Frame>(GUIAligned(ALIGN_BOTTOM_RIGHT), px(20, 20));
    corner.anchor(ANCHOR_BOTTOM_RIGHT);
    auto& stretched = parent.add<Frame>(px(5, 5), px(190, 10));
    stretched.anchor(ANCHOR_LEFT_RIGHT);
    auto& rest = parent.add<Frame>(px(0, 0), px(1, 1));
    rest.dock(DOCK_FILL);
    // Although docked after rest, the left frame takes its 30 first and DOCK_FILL gets what
    // remains: rest spans x 30 to 300 once the parent has grown.
    parent.add<Frame>(px(0, 0), px(30, 1)).dock(DOCK_LEFT);
    auto& list = rest.add<List>(px(0, 0), GUISize(SZ_FILL, 32));
    list.setPadding(1);
    auto& hidden = list.add<Frame>(px(0, 0), px(10, 10));
    list.add<List>(px(0, 0), px(10, 0)).add<Frame>(px(0, 0), px(10, 15));
    auto& last = list.add<Frame>(px(0, 0), GUISize(SZ_FILL, 20));
    hidden.hide();

    // Collapsing to size 0 on the way must not lose the margins that the anchors keep.
    parent.resize({0, 0});
    parent.resize({300, 150});
    EXPECT_EQ(corner.getLocalRect(), (Rect{280, 130, 300, 150}));
    EXPECT_EQ(stretched.getLocalRect(), (Rect{5, 5, 295, 15}));
    // The hidden row takes no space. The inner list grows to its child's 15, so last starts at 15
    // + 1 = 16, or 26 in the world, and the list becomes 15 + 1 + 20 = 36 high in place of its 32.
    EXPECT_EQ(last.getWorldRect(), (Rect{40, 26, 310, 46}));
    EXPECT_EQ(list.getHeight(), 36);
}

TEST_F(Core, AListKeepsItsChildrenStackedThroughEveryChange) {
    constexpr double padding = 2;
    auto& list = gui.add<List>(px(0, 0), GUISize(SZ_FILL, 0));
    list.setPadding(padding);
    std::vector<Handle<Frame>> rows;
    // A handle turns false once its row is gone, which lets the check skip it. Row 4 has height 0
    // and still gets its padding: the tops are 0, 12, 25, 39, 54 and 56.
    for (int i = 0; i < 6; ++i) rows.emplace_back(&list.add<Frame>(px(0, 0), px(10, i == 4 ? 0 : 10 + i)));
    const auto expectStacked = [&](const char* after) {
        // Starting one padding before 0 puts the first visible row at 0. With no visible row end
        // stays at -2, hence the max() with 0 below.
        double end = -padding;
        for (const auto& row : rows) {
            if (!row || !row->isVisible()) continue;
            EXPECT_EQ(row->getLocalPosition().y, end + padding) << after;
            end += padding + row->getHeight();
        }
        EXPECT_EQ(list.getHeight(), std::max(end, 0.0)) << after;
    };
    expectStacked("adding");
    rows[2]->hide();
    expectStacked("hiding");
    rows[1]->resize({10, 30});
    expectStacked("growing");
    rows[4]->hide();
    expectStacked("hiding an empty row");
    rows[2]->show();
    rows[4]->show();
    expectStacked("showing");
    rows[3]->destroy();
    user.frames(2);
    expectStacked("destroying");
    rows.emplace_back(&list.add<Frame>(px(0, 0), px(10, 5)));
    rows[0]->hide();
    rows[5]->moveTo({0, 100});
    expectStacked("adding after a destroyed row");
}

TEST_F(Core, ADestroyedWidgetHidesAtOnceAndGoesInTheSecondPassiveUpdate) {
    const Handle<Window> window = &gui.add<Window>(px(0, 0), px(300, 300), "Doomed");
    const Handle<Button> button = &window->add<Button>(px(0, 0), DEFAULT, "Go");
    // The button destroys itself and its window from inside its own callback, so the deletion has
    // to wait until that has returned. The later show() must not bring the window back.
    button->onButtonDown = [window](Button& self) {
        self.destroy();
        window->destroy();
        window->destroy();
        window->show();
    };

    user.press(centre(*button));
    EXPECT_FALSE(window->isVisible());
    user.frames();
    EXPECT_TRUE(button);
    user.frames();
    EXPECT_FALSE(window || button);
    user.release();
    EXPECT_EQ(user.frameCount(), 0U);
}

TEST_F(Core, AFailingCallbackIsLoggedAndTheGuiGoesOn) {
    auto& button = gui.add<Button>(px(0, 0), DEFAULT);
    button.onButtonDown = [](Button&) { throw std::runtime_error("broken"); };
    button.onButtonUp = note("up");
    user.click(centre(button));
    // The error has to be taken out of the log, as the fixture's destructor expects to find none
    // there.
    EXPECT_THAT(std::exchange(sink.errors, {}), ElementsAre("GUI event failed: broken"));
    EXPECT_THAT(heard, ElementsAre("up"));
}

TEST_F(Core, ListenersHearEventsByNameOrElseThroughOnEvent) {
    auto& sender = gui.add<Frame>(px(0, 0), px(1, 1));
    const auto listener = std::make_shared<Listener>();
    listener->operations["onPlayerNext"] = note("next");
    listener->onEvent = [this](std::string_view event, Widget&) { heard.emplace_back(event); };
    sender.addListener(listener);
    sender.addListener(std::make_shared<Listener>());
    sender.addListener(listener);

    // The same listener is registered twice and hears the event twice. removeListener() takes away
    // one registration, so the second event is heard once, through onEvent because operations has
    // no entry for it.
    sender.dispatch("onPlayerNext");
    sender.removeListener(listener);
    sender.dispatch("onPlayerPrev");
    EXPECT_THAT(heard, ElementsAre("next", "next", "onPlayerPrev"));
}

TEST_F(Core, AWindowIsDraggedByItsInsideAndResizedByItsEdges) {
    struct Case {
        Vector2 grab;
        Vector2 offset;
        Rect result;
    };
    // The window spans (100, 100) to (320, 400). An x of 103 still grabs the left edge, while 104
    // is inside and moves the whole window. Resizing stops at 200 by 200: the left edge halts at
    // 320 - 200 = 120 instead of 150. Movement along an edge is ignored, as the 9 shows.
    const Case cases[] = {
        {{150, 110}, {30, 40}, {130, 140, 350, 440}},   {{104, 200}, {50, 0}, {150, 100, 370, 400}},
        {{103, 200}, {50, 9}, {120, 100, 320, 400}},    {{319, 200}, {50, 0}, {100, 100, 370, 400}},
        {{319, 399}, {-90, -90}, {100, 100, 300, 310}}, {{101, 101}, {-10, 500}, {90, 200, 320, 400}},
    };
    for (const Case& each : cases) {
        auto& window = gui.add<Window>(px(100, 100), px(220, 300), "Window");
        user.drag(each.grab, each.offset);
        user.hover({0, 0});
        EXPECT_EQ(window.getWorldRect(), each.result) << toText(each.grab);
        EXPECT_EQ(window.content().getWorldRect().bottom, each.result.bottom);
        EXPECT_EQ(window.closeButton().getWorldRect().right, each.result.right - 10);
        window.destroy();
    }

    auto& fixed = gui.add<Window>(px(100, 100), px(220, 300), "Fixed", false, false);
    user.drag({101, 200}, {30, 30});
    EXPECT_EQ(fixed.getWorldRect(), (Rect{100, 100, 320, 400}));
    fixed.onClose = [this](Window& self) { heard.emplace_back(self.isVisible() ? "shown" : "hidden"); };
    user.press(centre(fixed.closeButton()));
    EXPECT_THAT(heard, ElementsAre("hidden"));
}

TEST_F(Core, ThePointerBelongsToWhereItsDragBeganAndToTheHighestLayer) {
    auto& high = gui.add<Button>(px(0, 0), px(50, 50));
    high.setLayer(LAYER1);
    high.onButtonDown = note("high");
    gui.add<Button>(px(0, 0), px(100, 50)).onButtonDown = note("low");
    user.click({75, 10});
    user.press({10, 10});
    user.hover({500, 500});
    EXPECT_TRUE(gui.host().isBlocking());
    EXPECT_THAT(heard, ElementsAre("low", "high"));

    user.release();
    user.press({500, 500});
    // After a press on empty ground the widgets don't get the pointer until it is released, so
    // high does not even count as hovered.
    user.hover({10, 10});
    EXPECT_FALSE(gui.host().isBlocking() || high.hovered);
}

TEST_F(Core, AFingerWorksTheScaledGui) {
    gui.host().setScale(2);
    auto& button = gui.add<Button>(GUIAligned(ALIGN_TOP_RIGHT), px(40, 40));
    button.anchor(ANCHOR_RIGHT);
    button.onButtonDown = note("down");
    button.onButtonUp = note("up");
    engine.resize(800, 600);
    // At scale 2 the 800 by 600 screen is 400 by 300 for the GUI. The button sits at x 360 to 400,
    // and the touch at (730, 70) becomes (365, 35), inside it.
    ASSERT_TRUE(engine.script().add(R"({"touch": [730, 70]})"
                                    "\n"
                                    R"({"frame": 3, "touch": null})"));
    user.frames(2);
    EXPECT_THAT(heard, ElementsAre("down", "up"));
}

TEST_F(Core, AMoveTakesItsDurationWhileTheStoryIsPaused) {
    auto& box = gui.add<Frame>(px(10, 10), px(50, 50));
    SlideAnimation& animation = box.animatable();
    user.frames();
    engine.time().pause();
    animation.animMove({0, 999}, 1, note("replaced"));
    animation.animMove({100, 0}, 0.5, note("done"));
    user.frames(15);
    // 15 frames of 1/60 second are half of the 0.5 seconds, so half of the 100 has been covered
    // despite the pause.
    EXPECT_THAT(box.getWorldPosition(), isNear(Vector2{60, 10}, 1e-6));
    user.frames(20);
    EXPECT_THAT(box.getWorldPosition(), isNear(Vector2{110, 10}));
    EXPECT_THAT(heard, ElementsAre("done"));

    box.moveTo({500, 300});
    user.frames(2);
    EXPECT_EQ(box.getWorldPosition(), (Vector2{500, 300}));
}

TEST_F(Core, SlidingOutTakesTheNearestSideAndSlidingInComesBack) {
    auto& box = gui.add<Frame>(px(1200, 300), px(50, 50));
    box.animatable().slideOut(0);
    user.frames();
    // The right side is nearest: 1280 - 1250 = 30, against 300 to the top. The box stops just
    // outside the screen.
    EXPECT_EQ(box.getWorldPosition(), (Vector2{1280, 300}));
    box.hide();
    box.animatable().slideIn();
    user.frames(16);
    EXPECT_TRUE(box.isVisible());
    EXPECT_THAT(box.getWorldPosition(), isNear(Vector2{1200, 300}));
    box.animatable().slideOut(0, SlideAnimation::Side::Up);
    user.frames();
    EXPECT_THAT(box.getWorldPosition(), isNear(Vector2{1200, -50}));
}

}  // namespace
}  // namespace storyrt::gui
