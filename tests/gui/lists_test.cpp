/*
 * Tests two expandable lists: a property grid of named groups and values, and a tree filled from
 * nested tables. Both can be built by populate() or by single calls, and folding decides which
 * texts are on screen. Removed entries need two frames to go, hence user.frames(2) before
 * counting.
 */
#include "gui/gui_fixture.hpp"
#include "storyrt/foundation/table.hpp"
#include "storyrt/gui/widgets/property_grid.hpp"
#include "storyrt/gui/widgets/tree_list.hpp"

namespace storyrt::gui {
namespace {

class Grid : public GuiTest {
protected:
    using Entry = PropertyGrid::Entry;

    PropertyGrid& grid = gui.add<Frame>(px(0, 0), px(300, 600)).add<PropertyGrid>();
};

TEST_F(Grid, AddingANameAgainUpdatesItAndMakesNoFrames) {
    PropertyGroup* light = grid.addGroup(nullptr, "Light", false);
    grid.addProperty(light, "range", 1);
    grid.addProperty(nullptr, "name", "lamp");
    const std::size_t made = engine.gui()->framesMade();

    // A known group name returns the same group and does not apply the new flag: light stays
    // closed.
    EXPECT_EQ(grid.addGroup(nullptr, "Light", true), light);
    EXPECT_FALSE(light->isVisible());
    EXPECT_EQ(grid.addProperty(light, "range", [] { return 2.5; })->value(), "2.5");
    // Groups and properties share one set of names, so a name held by the other kind gives null. A
    // property value of false is refused with an exception.
    EXPECT_EQ(grid.addGroup(nullptr, "name"), nullptr);
    EXPECT_EQ(grid.addProperty(nullptr, "Light", 1), nullptr);
    EXPECT_THROW(grid.addProperty(nullptr, "off", false), std::invalid_argument);
    EXPECT_EQ(engine.gui()->framesMade(), made);

    grid.clear();
    user.frames(2);
    EXPECT_EQ(grid.getNumChildren(), 0U);
}

TEST_F(Grid, PopulateNestsGroupsUntilTheirEnd) {
    // An entry without a value opens a group, one with false a closed group, and later entries
    // land in it until an end. Surplus ends are ignored, and C needs none. The signs are dropped
    // from the shown names.
    const PropertyGrid::EndGroup end;
    const PropertyGrid::Element elements[] = {Entry{"-A+B"}, Entry{"x", 1},      end,          end,
                                              end,           Entry{"-C", false}, Entry{"y", 2}};
    grid.populate(nullptr, elements);
    EXPECT_THAT(user.texts(), ElementsAre("AB", "x", "1", "C"));
    grid.expand();
    EXPECT_THAT(user.texts(), ElementsAre("AB", "x", "1", "C", "y", "2"));
}

TEST_F(Grid, AToggleFoldsOneLevelOrWithCtrlAllBelow) {
    PropertyGroup* outer = grid.addGroup(nullptr, "outer");
    PropertyGroup* inner = grid.addGroup(outer, "inner");
    // A new group is closed. The first click opens outer alone, the second closes it, and the
    // third, with Ctrl, opens inner too.
    user.click(centre(outer->button()));
    EXPECT_TRUE(outer->isVisible() && !inner->isVisible());
    EXPECT_EQ(inner->button().getWorldPosition(), (Vector2{16, 33}));

    user.click(centre(outer->button()));
    user.holdCtrl(true);
    user.click(centre(outer->button()));
    EXPECT_TRUE(inner->isVisible());
    EXPECT_EQ(inner->button().state(), true);
}

class Tree : public GuiTest {
protected:
    Tree() {
        const auto told = [this](const char* what) {
            return [this, what](TreeList&, TreeItem& item) { heard.push_back(what + item.name()); };
        };
        tree.onItemSelected = told("select ");
        tree.onItemDeselected = told("deselect ");
        tree.onItemClick = told("click ");
        tree.onItemDblClick = told("double ");
        tree.populate(*node("A", node("B")));
        tree.expand();
        user.frames();
    }

    static TablePtr node(const char* name, TablePtr children = Table::make()) {
        return Table::record({{name, children}});
    }

    TreeList& tree = gui.add<Frame>(px(0, 0), px(300, 600)).add<TreeList>();
};

TEST_F(Tree, PopulatePrunesOnlyBelowTheTopLevel) {
    EXPECT_TRUE(tree.find("A")->button().isVisible());
    EXPECT_FALSE(tree.find("A")->sublist().find("B")->button().isVisible());
    user.click(user.find("B"));

    // B is missing below A in the new table and is pruned, which clears the selection. A is
    // missing in the second table but stays, being at the top level.
    tree.populate(*node("A"));
    tree.populate(*node("D"));
    user.frames(2);
    EXPECT_THAT(user.texts(), ElementsAre("A", "D"));
    EXPECT_EQ(tree.selected(), nullptr);
}

TEST_F(Tree, ATableIsNotFollowedIntoItself) {
    const TablePtr loop = Table::make();
    // The table contains itself twice, so populate() would never end if it followed such entries.
    loop->set("left", loop);
    loop->set("right", loop);
    tree.populate(*loop);
    EXPECT_EQ(tree.find("right")->sublist().numItems(), 0U);
    dismantle(loop);
}

TEST_F(Tree, ClicksToggleTheSelection) {
    user.click(user.find("A"));
    user.click(user.find("A"));
    EXPECT_THAT(taken(), ElementsAre("select A", "click A", "deselect A", "click A"));
    user.doubleClick(user.find("B"));
    EXPECT_EQ(taken().back(), "double B");
    EXPECT_EQ(tree.selected()->getStyle(), "treelist.item_selected");

    user.doubleClick(centre(tree.find("A")->button()));
    EXPECT_THAT(taken(), ElementsAre("deselect B", "select A"));
    tree.select("A");
    // The name is looked up at the top level, where there is no B, so the selection is just
    // cleared.
    tree.select("B");
    EXPECT_THAT(heard, ElementsAre("deselect A", "select A", "deselect A"));
}

TEST_F(Tree, ACallbackMayClearTheTree) {
    tree.select(tree.find("A")->sublist().find("B"));
    tree.onItemSelected = [](TreeList& self, TreeItem&) { self.clear(); };
    tree.addNode(nullptr, "Z");
    // Folding hides the selected B and passes the selection to A, so the callback clears the tree
    // while collapse() is still at work.
    tree.collapse(true);
    user.frames(2);
    EXPECT_EQ(tree.getNumChildren(), 0U);
}

}  // namespace
}  // namespace storyrt::gui
