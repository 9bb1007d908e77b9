/*
 * Works the toolbox through its gear, its menus and its tools' windows, and checks what is shown,
 * what is persisted and what reaches the engine. Probe stands in for a real tool where a test
 * needs to see the calls that a tool receives. The persisted tables matter throughout: a choice
 * stored there outranks the value given when a tool or option is added. Several tests also compare
 * frame counts, so that closed menus leave nothing behind.
 */
#include "storyrt/foundation/events.hpp"
#include "storyrt/toolbox/player_controls.hpp"
#include "storyrt/toolbox/settings.hpp"
#include "toolbox/toolbox_fixture.hpp"

namespace storyrt::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Probe final : Tool {
    void show() override { shown = true; }
    void hide() override { shown = false; }
    bool onCommand(const Value& command, const std::vector<Value>& arguments) override {
        // Keeps the latest command with its first argument, so "go" with 1 becomes "go1". A
        // command without arguments would throw here.
        heard = toText(command) + toText(arguments.at(0));
        return consumes;
    }

    bool shown = false;
    bool consumes = false;
    std::string heard;
};

struct ToolboxTest : testing::Test, ToolboxStory {
    Probe& addProbe(const std::string& name, std::optional<bool> active = {}) {
        // The cast holds because add hands back the tool that was just passed in.
        return static_cast<Probe&>(toolbox.add(name, std::make_unique<Probe>(), active));
    }
    void openPlayer() {
        toolbox.init({{.name = "Transport", .toolbox = "PlayerControls", .active = true}});
        toolbox.show();
    }
    Vector2 gear() const { return GuiDriver::centre(*toolbox.uitoggle()); }
};

TEST(ToolboxAvailability, NeedsAGuiAndIsOffInAReleaseCandidate) {
    EXPECT_EQ(TestStory("").runtime.toolbox(), nullptr);

    ToolboxStory candidate("", {.settings = {{"candidate", "true"}}});
    // Drops what the start of the story logged, so that the last check covers init and show alone.
    candidate.log.lines.clear();
    candidate.toolbox.init({{.name = "Transport", .toolbox = "PlayerControls", .active = true}});
    candidate.toolbox.show();
    EXPECT_EQ(candidate.user.frameCount(), 0);
    EXPECT_THAT(candidate.toolbox.tools(), IsEmpty());
    EXPECT_THAT(candidate.log.lines, IsEmpty());
}

TEST_F(ToolboxTest, TheGearShowsTheActiveToolsAndHidesThemAll) {
    // A stored false wins over the active = true below, which is why the gear does not bring up
    // the Scene Hierarchy window.
    toolbox.persisted().active["Closed"] = false;
    toolbox.init({{.name = "Transport", .toolbox = "PlayerControls", .active = true},
                  {.name = "Closed", .toolbox = "SceneInspector", .active = true},
                  {.name = "Broken", .toolbox = "Missing"},
                  {.name = "Unset", .toolbox = "SceneInspector"}});
    EXPECT_THAT(log.lines, testing::Contains("Toolbox adding: Transport"));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Missing")));
    // A tool added without an active value gets no stored entry, so nothing is recorded that
    // nobody chose.
    EXPECT_FALSE(toolbox.persisted().active.contains("Unset"));
    EXPECT_THAT(user.texts(), IsEmpty());

    engine.resize(1000, 600);
    // The gear stays at the right edge when the screen changes its width.
    EXPECT_EQ(toolbox.uitoggle()->getWorldRect().right, 1000);
    user.click(gear());
    EXPECT_TRUE(shows("Tools") && shows("Player"));
    EXPECT_FALSE(shows("Scene Hierarchy"));

    // A menu is left open on purpose, because hiding has to take it away along with the tools.
    click("Tools");
    user.click(gear());
    EXPECT_THAT(user.texts(), IsEmpty());
}

TEST_F(ToolboxTest, OneMenuIsOpenAtATimeAndNoneLeavesFramesBehind) {
    openPlayer();
    toolbox.addOption({.name = "Overlay", .globalVar = "debug.overlay"});
    // Taken after the option was added and with both menus closed, so it can be compared with the
    // count at the end.
    const auto framesAtRest = user.frameCount();

    click("Tools");
    EXPECT_TRUE(shows("Transport"));
    EXPECT_FALSE(shows("Menu"));
    // Opening one menu closes the other, and a second click on the same caption closes it again.
    click("Options");
    EXPECT_FALSE(shows("Transport"));
    click("Options");
    EXPECT_FALSE(shows("Overlay"));

    click("Options");
    click("Overlay");
    EXPECT_TRUE(story.debug().overlay);
    EXPECT_TRUE(toolbox.persisted().options.at("Overlay"));
    // Choosing an entry closes the menu as well.
    EXPECT_FALSE(shows("Overlay"));
    frames(3);
    EXPECT_EQ(user.frameCount(), framesAtRest);
}

TEST_F(ToolboxTest, AClosedToolIsInactiveUntilTheMenuBringsItBack) {
    openPlayer();
    // find also accepts a style name, which is how the close button is reached without a caption.
    click("window.closeButton.default");
    EXPECT_FALSE(shows("Player"));
    EXPECT_FALSE(toolbox.persisted().active.at("Transport"));

    click("Tools");
    click("Transport");
    EXPECT_TRUE(shows("Player"));
    EXPECT_TRUE(toolbox.persisted().active.at("Transport"));
}

TEST_F(ToolboxTest, ToolsThatAreAddedDirectlyWorkWithoutInit) {
    auto made = std::make_unique<Probe>();
    // Starts as true so that the false expected below can come from nowhere but the callback.
    std::optional<bool> activeAtClose = true;
    // Set before the tool is added. The toolbox must keep this callback and mark the tool inactive
    // before it runs.
    made->onClose = [&](Tool& tool) { activeAtClose = tool.active; };
    auto& first = static_cast<Probe&>(toolbox.add("a", std::move(made), true));
    Probe& second = addProbe("b");
    EXPECT_TRUE(first.shown && !second.shown);

    toolbox.command("go", {1});
    first.consumes = true;
    toolbox.command("go", {2});
    // The first command goes to both tools, since first does not consume it. The second one stops
    // at first, so second still holds "go1".
    EXPECT_EQ(first.heard + second.heard, "go2go1");

    first.onClose(first);
    EXPECT_EQ(activeAtClose, false);
    // Closing stored "a" as inactive, and that holds for a new tool of the same name even when it
    // asks to be active.
    EXPECT_FALSE(addProbe("a", true).shown);
    toolbox.activateTool("nobody", true);
    EXPECT_FALSE(toolbox.persisted().active.contains("nobody"));
}

TEST_F(ToolboxTest, AnOptionFollowsItsPathAnewAndStartsFromWhatWasPersisted) {
    toolbox.globals().ensure("a").ensure("b");
    toolbox.persisted().options["Deep"] = true;
    // The stored true is written to a.b.c at once, although c did not exist yet.
    toolbox.addOption({.name = "Deep", .globalVar = "a.b.c"});
    const ToolboxOption deep = toolbox.options().at(0);
    EXPECT_EQ(toolbox.globals().field("a")["b"]["c"], true);

    // Replaces the table b. The option walks its path again on each use, so it finds the new table
    // without c and reads false, not the old true.
    toolbox.globals().ensure("a").set("b", Table::make());
    EXPECT_FALSE(deep.get());
    toolbox.globals().clear();
    // With a and b gone there is nowhere to write. The option warns with its path and does not
    // create the tables.
    deep.set(true);
    EXPECT_FALSE(deep.get());
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("a.b.c")));

    bool held = false;
    // The same name adds a second entry and does not replace the first, so Plain sits at 2 and
    // Camera at 3. The stored true for Deep reaches held through the setter.
    toolbox.addOption({.name = "Deep", .accessorFns = {{[&] { return held; }, [&](bool on) { held = on; }}}});
    toolbox.addOption({.name = "Plain", .globalVar = "plain"});
    toolbox.addOption({.name = "Camera", .globalVar = "def.story.camera"});
    // An option with neither a path nor accessors is refused with an error, which keeps the size
    // at 4.
    toolbox.addOption({.name = "Neither"});
    ASSERT_EQ(toolbox.options().size(), 4);
    EXPECT_TRUE(held);
    toolbox.options()[2].set(true);
    EXPECT_EQ(toolbox.globals().field("plain"), true);
    EXPECT_TRUE(toolbox.options()[3].get());
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Neither")));
}

TEST_F(ToolboxTest, TheTransportTellsItsListenersAndShowsTheClocksRealState) {
    openPlayer();
    user.press(user.find("Pause"));
    EXPECT_TRUE(shows("Resume"));
    user.release();
    // Nothing has paused the clock yet, so the caption changes while the button is held and falls
    // back on release.
    EXPECT_TRUE(shows("Pause"));

    std::vector<std::string> heard;
    const auto listener = std::make_shared<gui::Listener>();
    // An event with an operation of its own does not reach onEvent, so the pause is missing from
    // what was heard.
    listener->operations["onPlayerPause"] = [this](gui::Widget&) { engine.time().pause(); };
    listener->onEvent = [&heard](std::string_view event, gui::Widget&) { heard.emplace_back(event); };
    toolbox.listen("Transport", listener);
    for (const char* button : {"Prev", "Pause", "Resume", "Next"}) click(button);
    EXPECT_THAT(heard, ElementsAre("onPlayerPrev", "onPlayerResume", "onPlayerNext"));
    // The Resume click was heard, but no listener resumed the clock, so the button still offers
    // Resume.
    EXPECT_TRUE(shows("Resume"));

    EXPECT_TRUE(shows("Unknown") && shows("[00:00:00]"));
    engine.time().resume();
    // Takes the clock past an hour, so that hours, minutes and seconds all show a digit.
    engine.runFrame(3660);
    runtime.events().send("segmentPlaying", {"intro"});
    update();
    EXPECT_TRUE(shows("[ intro ]") && shows("[ 01:01:01 ]") && shows("Pause"));
}

TEST(ToolboxOnAndroid, IsTwiceAsLargeAndLiftsTheTransport) {
    ToolboxStory test("", {.settings = {{"android", "true"}}});
    test.toolbox.init({{.name = "Transport", .toolbox = "PlayerControls"}});
    // On the 640 by 360 screen the window is centred at x = 165, and its top is at 360 - 120 - 96
    // = 144, which leaves 96 free below it.
    EXPECT_EQ(test.toolbox.find<PlayerControls>("Transport")->window()->getWorldRect(),
              gui::Rect::at({(640 - 310) / 2.0, 360 - 120 - 96}, {310, 120}));
}

TEST_F(ToolboxTest, EachSettingWorksItsSwitch) {
    toolbox.init();
    const auto settings = Settings::create(toolbox);
    const std::pair<const char*, std::function<bool()>> switches[] = {
        {"Show FPS", [this] { return !engine.renderDebug().texts().empty(); }},
        {"Toggle Profiling: Native", [this] { return engine.profiler()->timedSampling; }},
        {"Toggle Profiling: Lua", [this] { return engine.scriptProfiler()->running; }},
        {"Toggle Resource Timing", [this] { return engine.profiler()->resourceTiming; }},
        {"Toggle Draw Sort Order", [this] { return engine.renderDebug().drawSortOrder(); }}};
    for (const auto& [caption, isOn] : switches) {
        // The first click has to turn the switch on and the second off again, as read from the
        // engine and not from the checkbox.
        for (const bool expected : {true, false}) {
            click(caption);
            EXPECT_EQ(isOn(), expected) << caption;
        }
    }

    // With the feature disabled a click still checks the box, and it must not log an error.
    engine.features().disable(devhost::Feature::ScriptProfiler);
    click("Toggle Profiling: Lua");
    EXPECT_TRUE(settings->scriptProfile->checked());
    EXPECT_THAT(log.errors, IsEmpty());
}

}  // namespace
}  // namespace storyrt::test
