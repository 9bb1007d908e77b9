/*
 * Drives single widgets through a simulated pointer and checks the styles, sizes, values and
 * callbacks that follow. A test has its own page frame at (100, 100), so world positions of
 * widgets placed in it are offset by that much. Callbacks append short words to the fixture's
 * heard list; taken() returns and empties it, so an expectation covers just what was heard since
 * the previous taken().
 */
#include <set>

#include "gui/gui_fixture.hpp"
#include "storyrt/gui/widgets/alert.hpp"
#include "storyrt/gui/widgets/check_box.hpp"
#include "storyrt/gui/widgets/menu.hpp"
#include "storyrt/gui/widgets/panels.hpp"
#include "storyrt/gui/widgets/progress_bar.hpp"
#include "storyrt/gui/widgets/slider.hpp"

namespace storyrt::gui {
namespace {

class Controls : public GuiTest {
protected:
    Frame& page = gui.add<Frame>(px(100, 100), px(400, 400));
};

TEST_F(Controls, AButtonShowsItsStateAndIgnoresEverythingWhileDisabled) {
    auto& button = page.add<Button>(DEFAULT, DEFAULT, "Go");
    button.onButtonDown = note("down");
    button.onButtonUp = note("up");
    EXPECT_EQ(button.getSize(), (Vector2{48, 32}));

    user.hover(centre(button));
    EXPECT_EQ(button.getStyle(), "button.hovered");
    user.press(centre(button));
    EXPECT_EQ(button.getStyle(), "button.pressed");
    // Leaving the button while it is held drops the pressed style, yet the release at (0, 0) still
    // reaches it: up is heard because the press began there.
    user.hover({0, 0});
    EXPECT_EQ(button.getStyle(), "button.default");
    user.release();
    EXPECT_THAT(taken(), ElementsAre("down", "up"));

    button.disable();
    user.click(centre(button));
    button.spoof();
    EXPECT_EQ(button.getStyle(), "button.disabled");
    button.enable();
    button.spoof();
    // One down from a click and two spoof() calls shows that the disabled phase was silent.
    // spoof() sends no up, so the button counts as pressed afterwards.
    EXPECT_THAT(heard, ElementsAre("down"));
    EXPECT_TRUE(button.pressed());
}

TEST_F(Controls, AMinimizerTellsBeforeItRecords) {
    auto& toggle = page.add<Minimizer>(px(0, 0));
    // The callback runs before the new state is stored, so state() still tests false here and the
    // first click gives unknown.
    toggle.onMaximize = [this](Minimizer& self) { heard.emplace_back(self.state() ? "known" : "unknown"); };
    toggle.onMinimize = note("minimize");
    user.click(centre(toggle));
    EXPECT_EQ(toggle.getStyle(), "minus.hovered");
    toggle.maximize();
    user.click(centre(toggle));
    EXPECT_THAT(heard, ElementsAre("unknown", "minimize"));
    EXPECT_EQ(toggle.state(), false);
}

TEST_F(Controls, ExactlyOneOfAGroupIsChecked) {
    auto& a = page.add<Radio>(px(0, 0), GUIAutoSize(), false, "A");
    auto& b = page.add<Radio>(px(0, 40), px(300, 30), true, "B");
    EXPECT_EQ(a.getSize(), (Vector2{32 + gui.host().textSize("A", "radio.text").x, 32}));
    EXPECT_EQ(b.getSize(), (Vector2{300, 30}));
    a.onclick =
        b.onclick = [this](CheckBox& box) { heard.push_back(box.label().getText() + (box.checked() ? "+" : "-")); };

    // b starts out checked. Grouping checks the radio that group() is called on, so A+ is reported
    // first and B- after it.
    a.group({&b});
    EXPECT_THAT(taken(), ElementsAre("A+", "B-"));
    user.click(centre(b));
    // Clicking or unchecking the radio that is already checked changes nothing and is not
    // reported, so the group can't be left with none checked.
    user.click(centre(b));
    b.uncheck();
    EXPECT_THAT(taken(), ElementsAre("A-", "B+"));
    EXPECT_EQ(b.image().getStyle(), "radio.state.checked");

    b.destroy();
    user.frames(2);
    a.check();
    EXPECT_THAT(heard, ElementsAre("A+"));
}

TEST_F(Controls, ADropDownChoosesTheRowUnderTheRelease) {
    auto& menu = page.add<DropDownMenu>(px(0, 0), std::vector<std::string>{"one", "two", "three"}, 3);
    menu.onItemDeselected = [this](DropDownMenu&, const auto& item) { heard.push_back("-" + item.name); };
    menu.onItemSelected = [this](DropDownMenu&, const auto& item) { heard.push_back("+" + item.name); };
    // The press opens the list, and a row can be looked up by its text only while it is shown, so
    // the order of these steps matters.
    const auto choose = [&](std::string_view name) {
        user.press(centre(menu));
        user.hover(user.find(name));
        user.release();
    };

    user.click(centre(menu));
    choose("three");
    EXPECT_THAT(heard, IsEmpty());
    choose("two");
    EXPECT_THAT(taken(), ElementsAre("-three", "+two"));
    EXPECT_THAT(user.texts(), ElementsAre("two"));

    menu.addItem("four");
    // Removing a row above the selection shifts it: two was number 2 and becomes number 1. Number
    // 9 and the name none match no row and are ignored.
    menu.removeItem("one");
    menu.removeItem(9);
    menu.selectItem("none");
    EXPECT_EQ(menu.selected(), 1);
    choose("four");
    // By now the rows are two, three, four, counted from 1. Selecting in code reports just the new
    // row: +three is heard but no -four.
    menu.selectItem(2);
    EXPECT_THAT(heard, ElementsAre("-two", "+four", "+three"));
}

TEST_F(Controls, ADropDownThatIsHiddenWhileHeldChoosesNothing) {
    auto& menu = page.add<DropDownMenu>(px(0, 0), std::vector<std::string>{"one", "two"});
    user.press(centre(menu));
    user.hover(user.find("two"));
    page.hide();
    // The open list is hidden along with the page, so the release finds no row and the selection
    // stays at its initial 1.
    user.release();
    EXPECT_EQ(menu.selected(), 1);
    EXPECT_THAT(user.texts(), IsEmpty());
}

TEST_F(Controls, APopupGoesWithItsDropDown) {
    user.press(centre(page.add<DropDownMenu>(px(0, 0), std::vector<std::string>{"one", "two"})));
    page.destroy();
    user.frames();
    EXPECT_THAT(user.texts(), IsEmpty());
    user.frames(3);
    EXPECT_EQ(user.frameCount(), 0U);
}

TEST_F(Controls, ASliderSnapsToMultiplesOfItsStep) {
    struct Case {
        double min, max, share, result;
    };
    // With 4 steps the range 0 to 100 has a step of 25, so 60 snaps to 50 and 63 to 75. For 1 to
    // 11 the step is 2.5 and its multiples count from 0, not from the minimum: at the right end 11
    // / 2.5 rounds to 4 and gives 10, at the left end 0 is raised to 1.
    for (const Case& each : {Case{0, 100, 0.6, 50}, {0, 100, 0.63, 75}, {1, 11, -1, 1}, {1, 11, 2, 10}}) {
        auto& slider = page.add<Slider>(px(0, 0), 232, "Gain", 5, each.min, each.max, 4);
        user.press(centre(slider.grip()));
        user.hover({slider.track().getWorldPosition().x + 200 * each.share, 0});
        user.release();
        EXPECT_EQ(slider.value(), each.result);
        slider.destroy();
    }
}

TEST_F(Controls, ASliderReportsChangesAndNeedsARange) {
    auto& slider = page.add<Slider>(px(0, 0), 232, "Gain");
    slider.onValueChanged = [this](Slider&, double value, double previous) {
        heard.push_back(toText(previous) + ">" + toText(value));
    };
    // Four calls yield one report: setting the current 0 is silent, NaN is not taken over, and no
    // value above 100 gets through.
    for (const double value : {0.0, 1000.0, 100.0, std::nan("")}) slider.setValue(value);
    user.frames();
    EXPECT_THAT(heard, ElementsAre("0>100"));
    EXPECT_EQ(slider.label().getText(), "Gain: 100.00");
    EXPECT_EQ(centre(slider.grip()).x, slider.track().getWorldRect().right);

    const std::size_t before = user.frameCount();
    EXPECT_THROW(page.add<Slider>(px(0, 0), 100, "", 0, 1, 1), std::invalid_argument);
    EXPECT_EQ(user.frameCount(), before);
    // A width of 32 leaves a track of length 0, so no position can be scaled; the result is the
    // minimum 3.
    EXPECT_EQ(page.add<Slider>(px(0, 0), 32, "No track", 0, 3, 9).posToValue(116), 3);
}

TEST_F(Controls, AProgressBarIsClampedAtThePassiveUpdate) {
    auto& bar = page.add<ProgressBar>(px(0, 0), 200, "Loading");
    EXPECT_EQ(bar.fill().getWidth(), 0);
    user.frames();
    // The width is set in the passive update, and even a progress of 0 fills 14 of the 200.
    EXPECT_EQ(bar.fill().getWidth(), 14);
    EXPECT_FALSE(bar.advance(0.6));
    EXPECT_TRUE(bar.advance(0.6));
    bar.setProgress(2);
    EXPECT_EQ(bar.progress(), 2);
    user.frames();
    EXPECT_EQ(bar.fill().getWidth(), 200);
}

TEST_F(Controls, AnAlertIsCaptionedByItsKindAndCanBeDragged) {
    EXPECT_EQ(gui.add<Alert>(px(600, 0), px(200, 100), "fatal").caption(), "INFO");
    auto& alert = gui.add<Alert>(px(600, 0), px(200, 100), "success", DEFAULT, "Saved");
    EXPECT_EQ(alert.caption(), "SUCCESS!");
    user.drag(centre(alert), {10, 20});
    user.frames();
    EXPECT_EQ(alert.getWorldPosition(), (Vector2{610, 20}));
    EXPECT_EQ(alert.getStyle(), "alert.hovered");
}

TEST_F(Controls, TheTransportWidgetPassesOnItsButtons) {
    auto& transport = gui.add<ControlWidget>(px(600, 100), DEFAULT, "Clip");
    transport.onPlay = [this](ControlWidget& self) {
        // isPlaying() must still be false while onPlay runs, otherwise late is heard.
        heard.emplace_back(self.playButton().isPlaying() ? "late" : "play");
    };
    transport.onPause = note("pause");
    transport.onStepBackward = note("back");
    transport.onStepForward = note("forward");
    EXPECT_EQ(transport.getSize(), (Vector2{224, 155}));

    const Vector2 play = centre(transport.playButton());
    user.click(play);
    EXPECT_EQ(transport.playButton().getStyle(), "controlWidget.pause.hovered");
    for (const double offset : {0, -48, 48}) user.click(play + Vector2{offset, 0});
    EXPECT_THAT(heard, ElementsAre("play", "pause", "back", "forward"));
}

TEST_F(Controls, StatesCanBeToldApartInThePicture) {
    engine.renderManager().resize(48, 48);
    page.moveTo({0, 0});
    page.resize({48, 48});
    std::set<std::vector<devhost::Image::Pixel>> pictures;
    const auto styles = {"",
                         "button.default",
                         "button.hovered",
                         "button.pressed",
                         "button.disabled",
                         "plus.default",
                         "minus.default",
                         "checkbox.state.default",
                         "checkbox.state.checked",
                         "radio.state.default",
                         "radio.state.checked",
                         "gear.state.default",
                         "gear.state.checked",
                         "controlWidget.play.default",
                         "controlWidget.pause.default"};
    for (const char* name : styles) {
        page.setStyle(name);
        // insert() reports false for a picture already in the set, so a style that looks like an
        // earlier one fails under its own name.
        EXPECT_TRUE(pictures.insert(engine.picture().photograph({48, 48})->pixels).second) << name;
    }
}

}  // namespace
}  // namespace storyrt::gui
