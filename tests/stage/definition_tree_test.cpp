/*
 * Checks how names are looked up in a tree of definitions, and how long the tree keeps tables
 * alive. The lookup tests write to the tree, through its categories or straight into the tables,
 * and compare the path found. The lifetime tests cut off tables that hold themselves or nest very
 * deep, then count holders or watch for the moment a table goes.
 */
#include "storyrt/stage/definition_tree.hpp"

#include <gmock/gmock.h>

#include "storyrt/foundation/table.hpp"
#include "support/recorded_log.hpp"
#include "support/table_watch.hpp"

namespace storyrt::test {
namespace {

TablePtr definition(std::string_view type = "Transform") {
    return Table::record({{"type", type}});
}

struct Tree {
    explicit Tree(const TablePtr& root) { tree.replace({.def = root, .debug = Table::make()}); }

    /// Where the definition of that name was found; empty when it was not.
    std::string where(std::string_view name) {
        const auto found = tree.findDef(name);
        return found ? found.path() : "";
    }

    // The order matters: the log refers to the sink and the tree to the log, so each must exist
    // before the next.
    RecordedLog sink;
    Log log{sink};
    DefinitionTree tree{log};
};

TEST(DefinitionTree, FindsANameInTheFirstEntryThatHoldsItAsARecord) {
    Tree test(Table::record({{"cameras", Table::record({{"hero", definition()}, {"cam", definition("Camera")}})},
                             {"actors", Table::record({{"hero", definition()}, {"flag", true}})},
                             {"Main", Table::record({{"states", Table::make()}})},
                             {"story", Table::record({{"camera", "cam"}})},
                             {"notes", "not a category"}}));
    // Entries are searched in the order of their names, not as written, so actors comes before
    // cameras.
    EXPECT_EQ(test.where("hero"), "def.actors.hero");
    EXPECT_EQ(test.where("cam"), "def.cameras.cam");
    EXPECT_EQ(test.where("states"), "def.Main.states");
    // None of these leads to a record inside an entry: flag is a boolean, camera a text, and notes
    // a text at the top level.
    for (const auto* name : {"flag", "camera", "notes", "nobody", ""}) EXPECT_EQ(test.where(name), "") << name;
}

TEST(DefinitionTree, FollowsTheTreeAsItChanges) {
    Tree test(Table::record({{"cameras", Table::record({{"cam", definition("Camera")}})}}));
    EXPECT_EQ(test.where("cam"), "def.cameras.cam");

    test.tree.category("aardvarks").set("cam", definition());
    EXPECT_EQ(test.where("cam"), "def.aardvarks.cam") << "a category earlier in order now holds it";

    test.tree.root()["aardvarks"].table()->set("cam", true);
    EXPECT_EQ(test.where("cam"), "def.cameras.cam") << "written past the category";

    test.tree.category("cameras").set(
        "choice", Table::record({{"type", "Selector"}, {"switch", "pick"}, {"case", Table::list({"x", "cam"})}}));
    test.tree.addSwitch("pick", [] { return 2; });
    // The switch gives 2, which counts from 1 and picks "cam" from the cases; the path is that of
    // the chosen definition, not of the selector.
    EXPECT_EQ(test.where("choice"), "def.cameras.cam");

    test.tree.replace({.def = Table::record({{"lights", Table::record({{"sun", definition()}})}}), .debug = {}});
    EXPECT_EQ(test.where("cam"), "");
    EXPECT_EQ(test.where("sun"), "def.lights.sun");
}

TEST(DefinitionTree, KeepsWhatAWriteCutsOffUntilItGoesItself) {
    const auto loop = Table::make();
    loop->set("self", loop);
    {
        Tree test(Table::record({{"loops", Table::record({{"loop", loop}})}}));
        test.tree.root()["loops"].table()->set("loop", {});
        // Adds a second cycle after the cut, so the tree must still empty the table as it is at
        // the end, not as it was when cut off.
        loop->set("extra", Table::list({loop}));
        EXPECT_GT(loop.holderCount(), 1);
    }
    EXPECT_EQ(loop.holderCount(), 1) << "only the test's own";
    EXPECT_TRUE(loop->empty()) << "emptied, and so free of itself";
}

TablePtr chainOf(int depth) {
    auto chain = Table::make();
    for (int level = 0; level < depth; ++level) chain = Table::record({{"next", chain}});
    return chain;
}

TEST(DefinitionTree, FreesADeepChainThatAWriteCutsOffWithoutRecursingThroughIt) {
    // Deep enough that destructors nested once per level would be likely to exhaust the stack.
    constexpr int depth = 200'000;
    auto chain = chainOf(depth);
    const TableWatch top(*chain);
    // Raw pointers add no holder, so the walk to the innermost table keeps no level alive.
    Table* last = chain.get();
    while (Table* next = last->field("next").table()) last = next;
    const TableWatch bottom(*last);
    {
        Tree test(Table::record({{"chains", Table::record({{"deep", chain}})}}));
        // Leaves the tree as the last holder; otherwise the top would outlive the write below.
        chain.reset();
        test.tree.root()["chains"].table()->set("deep", {});
        EXPECT_TRUE(top.gone()) << "the levels above the first that is held go at once";
        EXPECT_FALSE(bottom.gone()) << "what lies deeper is held";
    }
    EXPECT_TRUE(bottom.gone());

    // The modules' debug globals are read once and let go.
    auto debug = chainOf(depth);
    const TableWatch debugTop(*debug);
    RecordedLog sink;
    Log log{sink};
    DefinitionTree tree{log};
    tree.replace({.def = Table::make(), .debug = debug});
    debug.reset();
    EXPECT_TRUE(debugTop.gone());
}

}  // namespace
}  // namespace storyrt::test
