/*
 * Runs a small story with the scene inspector open, works it with a simulated pointer and reads
 * the results back as the texts of property rows. Double clicks in the tree open inspector
 * windows, whose grids the tests search by group and row labels. Between the steps, update runs
 * story frames and then the toolbox, which is when the views catch up with changed, moved or
 * destroyed objects. The last tests feed views directly, without going through the tree.
 */
#include "storyrt/toolbox/object_views.hpp"
#include "storyrt/toolbox/scene_inspector.hpp"
#include "toolbox/toolbox_fixture.hpp"

namespace storyrt::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The machine's start state activates cart and bulb, and wheel comes along as a child of cart.
// Side, spot and hero are mere definitions until a test creates them.
constexpr std::string_view scenery = R"(
def.cameras.Side = {type = "Camera", proj = persp(60, 0.1, 1000)}
def.actors = {
    cart = {type = "Transform", transform = {position = Vector3(1, 2.5, -3)},
            components = {{name = "spin", type = "Spinner", speed = 4}},
            children = {{name = "wheel", type = "Transform"}}},
    bulb = {type = "PointLight", range = {1, 20}, diffuse = Vector3(1, 0.5, 0)},
    spot = {params = {type = LT_SPOT, spotAngle = {20, 45}}},
    hero = {model = "test:hero.vkd", animation = {default = {"test:walk.vkn", 0, 47, true}, wave = {"test:walk.vkn", 0, 9}}},
}
machine("Main", {start = {duration = 100, active = {"cart", "bulb"}, actions = {segment}}})
)";

// The bone carries a namespace so that the skeleton view can be seen to drop it: rig:root is shown
// as root.
constexpr std::string_view heroModel = R"({"bones": {"rig:root": {}}})";

/// The text of the row at the end of a path of labels.
std::string shown(const gui::PropertyLevel& top, const std::vector<std::string>& path) {
    const gui::PropertyLevel* level = &top;
    // All labels but the last name groups. A missing group makes level null and ends the walk, so
    // it reads as "no row" just as a missing row does. The path must hold at least one label,
    // because back() is taken from it.
    for (std::size_t step = 0; level && step + 1 < path.size(); ++step) level = level->findGroup(path[step]);
    const auto* row = level ? level->findRow(path.back()) : nullptr;
    return row ? row->value() : "no row";
}

struct InspectorTest : testing::Test, ToolboxStory {
    InspectorTest() : ToolboxStory(scenery, {.files = {{"hero.vkd", std::string(heroModel)}}}) {
        update(2);
        // init creates the tool that inspector() looks up and dereferences, so it has to come
        // before initWindow.
        toolbox.init({{.name = "Scene", .toolbox = "SceneInspector", .active = true}});
        toolbox.show();
        inspector().initWindow(*story.scene());
        update();
    }

    SceneInspector& inspector() const { return *toolbox.find<SceneInspector>("Scene"); }
    // The name must have a row, since the result of find is dereferenced. Tests that expect a row
    // to be gone call find on the tree themselves.
    gui::TreeItem& item(std::string_view name) const { return *inspector().treelist()->find(name); }
    void open(std::string_view name) { user.doubleClick(GuiDriver::centre(item(name))); }
    std::vector<std::string> openNames() const {
        std::vector<std::string> names;
        for (const auto& entry : inspector().inspectors()) names.push_back(entry.name);
        return names;
    }
    gui::Window& window(std::size_t index) const { return *inspector().inspectors().at(index).inspector->window(); }
    // Takes the last inspector in the list, which is the one opened latest when several are open.
    // At least one must be open.
    const gui::PropertyGrid& grid() const { return inspector().inspectors().back().inspector->pgrid(); }
    // Looks the name up in def.actors, so that a test can create an object which the machine does
    // not activate.
    ObjectContext context(const std::string& name) { return {story, name, story.definitions().root()["actors"][name]}; }
};

TEST_F(InspectorTest, ADoubleClickOpensAnInspectorThatRefreshesWithoutNewFrames) {
    EXPECT_TRUE(shows("wheel"));
    open("cart");
    EXPECT_EQ(window(0).title(), "cart");
    EXPECT_EQ(shown(grid(), {"World Transform", "position"}), "1.00, 2.50, -3.00");
    EXPECT_EQ(shown(grid(), {"Components", "spin", "object"}), "cart");
    EXPECT_EQ(shown(grid(), {"Components", "spin", "active"}), "true");
    EXPECT_EQ(shown(grid(), {"Node", "parent"}), "nil");
    EXPECT_EQ(shown(grid(), {"Object", "basename"}), "Object");

    // Counts the GUI frames made so far. The refresh below has to change the text of existing
    // rows, because a grid that was rebuilt on update would raise this number.
    const auto made = engine.gui()->framesMade();
    node("cart").setVisibility(false);
    update(5);
    EXPECT_EQ(shown(grid(), {"Node", "visible"}), "false");
    EXPECT_EQ(engine.gui()->framesMade(), made);
}

TEST_F(InspectorTest, AWindowIsReusedUnderItsNewNameUnlessCtrlIsHeld) {
    open("cart");
    open("bulb");
    // Without Ctrl the second double click turns the existing window over to bulb, so the list
    // still has one entry, under the new name.
    EXPECT_THAT(openNames(), ElementsAre("bulb"));
    // The cart had a component and bulb has none, so a group left over from the previous object
    // would show up here.
    EXPECT_EQ(grid().findGroup("Components"), nullptr);

    user.holdCtrl(true);
    open("cart");
    open("bulb");
    EXPECT_THAT(openNames(), ElementsAre("bulb", "cart"));
    // A further window opens 32 below the one before it, which keeps both title bars in reach.
    EXPECT_EQ(window(1).getWorldPosition(), window(0).getWorldPosition() + Vector2(0, 32));
    // The index counts from 1: cart is the second entry, at position 1 of the vector, and yields
    // 2.
    EXPECT_EQ(inspector().findInspectorIndex("cart"), 2);

    // Only in front of the other one can the first window be hit there.
    user.drag(window(1).getWorldPosition() + Vector2{100, 32}, {400, 0});
    EXPECT_EQ(window(1).getWorldPosition().x, 300);
    user.click(GuiDriver::centre(window(0).closeButton()));
    EXPECT_THAT(openNames(), ElementsAre("cart"));

    toolbox.hide();
    EXPECT_THAT(user.texts(), IsEmpty());
    // A name that the scene does not know opens no window and is reported as an error.
    inspector().addInspector(*story.scene(), "ghost");
    EXPECT_THAT(log.errors, ElementsAre("SceneInspector: could not find object: ghost"));
}

TEST_F(InspectorTest, InspectorsOfDestroyedObjectsAllCloseInOneUpdate) {
    user.holdCtrl(true);
    // Ctrl is held, so the three names get a window each, with MainCamera last, where grid() finds
    // it.
    for (const char* name : {"cart", "bulb", "MainCamera"}) open(name);
    story.destroy("cart");
    story.destroy("bulb");
    node("MainCamera").setPosition({7, 0, 0});
    // One toolbox update without story frames has to do all the work. The two dead objects are
    // neighbours in the list, so a loop that skipped the entry after a removed one would leave
    // bulb open.
    toolbox.update();
    EXPECT_THAT(openNames(), ElementsAre("MainCamera"));
    EXPECT_EQ(shown(grid(), {"Local Transform", "position"}), "7.00, 0.00, 0.00");
    EXPECT_EQ(shown(grid(), {"Object", "classname"}), "Camera");
}

TEST_F(InspectorTest, ItSurvivesRestartsAndQuickLoadsWithAnInspectorOpen) {
    // F5 makes the quick save that F9 loads further down, so it has to come first.
    input(R"({"key": "F5"})");
    update(3);
    // Taken with no inspector open, as the number to which the GUI must return after each reload.
    const auto framesAtRest = user.frameCount();
    const std::function<void()> reloads[] = {[this] { story.restart(); }, [this] { input(R"({"key": "F9"})"); }};
    for (const auto& reload : reloads) {
        open("cart");
        ASSERT_THAT(openNames(), ElementsAre("cart"));
        // Both reloads replace the objects, so an inspector of the old cart has to close even
        // though a new cart appears under the same name.
        reload();
        update(20);
        EXPECT_THAT(openNames(), IsEmpty());
        EXPECT_EQ(user.frameCount(), framesAtRest);
    }
    open("bulb");
    EXPECT_THAT(openNames(), ElementsAre("bulb"));

    story.terminate();
    update(2);
    // The row of bulb can still be clicked after the story has ended, but it opens nothing and
    // logs no error.
    open("bulb");
    EXPECT_THAT(openNames(), IsEmpty());
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(InspectorTest, TheTreeLosesTheRowsOfDestroyedObjectsAtTheTopLevelToo) {
    story.destroy("cart");
    update();
    EXPECT_EQ(inspector().treelist()->find("cart"), nullptr);
    // wheel hung below cart, so its row has to vanish along with that of its parent.
    EXPECT_FALSE(shows("cart") || shows("wheel"));
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(InspectorTest, TheTreeFollowsANodeToItsNewParentAndBack) {
    const auto placeOf = [this] {
        const auto* cart = inspector().treelist()->find("cart");
        // The place below cart is tested first, so "top" means that bulb is in the tree but not
        // under cart.
        if (cart && cart->sublist().find("bulb")) return "below cart";
        return inspector().treelist()->find("bulb") ? "top" : "nowhere";
    };
    node("cart").addChild(node("bulb"));
    update();
    // placeOf returns C strings, which STREQ compares by content and not by address.
    EXPECT_STREQ(placeOf(), "below cart");
    node("cart").removeChild(node("bulb"));
    update();
    EXPECT_STREQ(placeOf(), "top");
}

TEST_F(InspectorTest, TheSelectedObjectIsMarked) {
    const auto marked = [this](const char* name) { return devhost::Node::of(node(name)).renderDebug(); };
    click("cart");
    EXPECT_TRUE(marked("cart"));
    click("bulb");
    // Selecting another object also has to take the mark off the previous one.
    EXPECT_TRUE(marked("bulb") && !marked("cart"));
}

TEST_F(InspectorTest, ChoosingACameraActivatesItWithOrWithoutAMainView) {
    const auto choose = [this](std::string_view name) {
        engine.runFrame(1);
        // The press lands on the box 120 to the right of its label and opens the list. The name is
        // looked up after that, and the release over it makes the choice.
        user.press(user.find("Camera:") + Vector2{120, 0});
        user.hover(user.find(name));
        user.release();
    };
    // Side is in no state of the machine, so it is created by hand before the window is set up
    // again.
    story.findOrCreate("Side");
    inspector().initWindow(*story.scene());
    update(3);
    choose("MainCamera");
    EXPECT_FALSE(node("Side").isActive());
    // The matcher accepts other lines and any order. It asks that the old camera was switched off
    // and the chosen one switched on.
    EXPECT_THAT(log.lines, testing::IsSupersetOf({"deactivate: Side", "activate: MainCamera"}));

    // From here on there is a main view, and a choice must also put the camera into that view.
    toolbox.mainView = engine.renderManager().getMainRenderview();
    choose("Side");
    EXPECT_TRUE(node("Side").isActive() && !node("MainCamera").isActive());
    EXPECT_EQ(toolbox.mainView.as<devhost::RenderView>()->camera()->getName(), "Side");

    // The new scene has no cameras. Opening its list must neither offer Side from the previous
    // scene nor log an error.
    inspector().initWindow(*engine.createScene());
    update(3);
    click("Camera:");
    user.click(user.find("Camera:") + Vector2{120, 0});
    EXPECT_FALSE(shows("Side"));
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(InspectorTest, OnlyASpotLightShowsItsAngles) {
    open("bulb");
    EXPECT_EQ(shown(grid(), {"Light", "type"}), "point");
    // The definition gives three components, and the colour is shown with a fourth, an alpha of 1.
    EXPECT_EQ(shown(grid(), {"Light", "diffuse"}), "1.00, 0.50, 0.00, 1.00");
    EXPECT_EQ(shown(grid(), {"Light", "rangeMax"}), "20");
    // For a point light the row is left out altogether and not shown with an empty value.
    EXPECT_EQ(shown(grid(), {"Light", "spotAngleMax"}), "no row");
    EXPECT_EQ(shown(grid(), {"Object", "classname"}), "Light");
    EXPECT_EQ(shown(grid(), {"Object", "basename"}), "Transform");

    story.factory().helpers().createLight(context("spot"));
    update();
    open("spot");
    EXPECT_EQ(shown(grid(), {"Light", "spotAngleMax"}), "45");
}

TEST_F(InspectorTest, AnActorFillsOnlyTheGroupsThatAreExpanded) {
    const auto hero = story.factory().helpers().createActor(context("hero"));
    // The pause must not show: wave is still expected to read "inactive" below, while default
    // reads "playing".
    hero->animation.at("wave").clip->setPaused(true);
    update();
    open("hero");
    EXPECT_EQ(shown(grid(), {"Actor", "model"}), "test:hero.vkd");
    for (const char* name : {"Animation", "Skeleton"}) {
        gui::PropertyGroup& group = *grid().findGroup("Actor")->findGroup(name);
        // A collapsed group holds no items. A plain expand followed by an update fills this one
        // level, and the groups inside it stay empty until expand(true) opens them as well.
        EXPECT_EQ(group.numItems(), 0);
        group.expand();
        update();
        EXPECT_EQ(group.findGroup(name == std::string("Skeleton") ? "bone[1]" : "wave")->numItems(), 0);
        group.expand(true);
    }
    update();
    EXPECT_EQ(shown(grid(), {"Actor", "Animation", "default", "anim"}), "test:walk.vkn");
    // The clip runs from frame 0 to 47 with both ends counted, which makes 48.
    EXPECT_EQ(shown(grid(), {"Actor", "Animation", "default", "clipLength"}), "48");
    EXPECT_EQ(shown(grid(), {"Actor", "Animation", "default", "state"}), "playing");
    EXPECT_EQ(shown(grid(), {"Actor", "Animation", "wave", "state"}), "inactive");
    EXPECT_EQ(shown(grid(), {"Actor", "Skeleton", "bone[1]", "name"}), "root");
    EXPECT_EQ(shown(grid(), {"Actor", "Skeleton", "bone[1]", "scale"}), "1.00, 1.00, 1.00");
}

TEST_F(InspectorTest, ValuesAndTablesThatHoldThemselvesHaveViews) {
    auto& pgrid = toolbox.gui().add<gui::PropertyGrid>();
    const Properties top(pgrid);
    const auto table = Table::list({10, 20});
    table->set("off", false);
    // The table now contains itself, so a view that followed its contents without end would never
    // return. The group "self" is expected to exist with no items.
    table->set("self", table);
    table->ensure("inner").set("x", "text");
    inspect(top, *table);
    inspect(top.group("tint"), Color{0.25, 0, 0, 1});
    inspect(top.group("frame"), *inspector().window());
    // This group has the same label as the row for the table's "off" entry, and the two must not
    // hide each other.
    inspect(top.group("off"), Vector2{1, 2});
    // The expectations below still read the rows afterwards, so the grid does not depend on the
    // table's contents staying in place.
    dismantle(table);

    // List entries are labelled from 1, so index[2] is the 20.
    EXPECT_EQ(shown(pgrid, {"index[2]"}), "20");
    EXPECT_EQ(shown(pgrid, {"off"}), "false");
    EXPECT_EQ(shown(pgrid, {"inner", "x"}), "text");
    // x lies in the group "inner", and a search for a row at the top does not reach into groups.
    EXPECT_EQ(shown(pgrid, {"x"}), "no row");
    EXPECT_EQ(pgrid.findGroup("self")->numItems(), 0);
    EXPECT_EQ(shown(pgrid, {"tint", "r"}), "0.25");
    EXPECT_EQ(shown(pgrid, {"frame", "World Rectangle", "bottom"}), "512");
    EXPECT_EQ(shown(pgrid, {"frame", "Dimensions", "width"}), "300");
}

// The part before the first bar is kept, then what follows its last colon:
// "rig:head|rig:neck|root" gives "rig:head" and then "head". The odd ":x|" and the empty path come
// back unchanged.
TEST(BoneNames, LoseTheirNamespacesAndTheRestOfTheirPath) {
    const std::pair<const char*, const char*> cases[] = {
        {"rig:head|rig:neck|root", "head"}, {"a:b:c", "c"}, {"left_arm|body", "left_arm"}, {":x|", ":x|"}, {"", ""}};
    for (const auto& [path, name] : cases) EXPECT_EQ(shortBoneName(path), name);
}

}  // namespace
}  // namespace storyrt::test
