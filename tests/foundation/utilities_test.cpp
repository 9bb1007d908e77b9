/*
 * Covers the helpers that content code leans on: copying tables, forcing a value to a kind,
 * numbering constants, read-only views and classes with parents. The tests change a source after
 * taking a copy, view or class from it, to show which results follow the change and which keep
 * what they had.
 */
#include "storyrt/foundation/utilities.hpp"

#include <gmock/gmock.h>

#include "storyrt/foundation/class_info.hpp"
#include "storyrt/foundation/table_text.hpp"
#include "storyrt/foundation/table_views.hpp"

namespace storyrt {
namespace {

TEST(Utilities, OnlyADeepCopyPartsFromNestedTables) {
    const auto inner = Table::list({1});
    const auto key = Table::make();
    const auto source = Table::record({{1, inner}, {key, inner}});
    const Value shallow = shallowcopy(source), deep = *deepcopy(source);
    // The shallow copy shares this inner table and sees the 2; the deep copy has its own and keeps
    // the 1. Clearing the source afterwards touches neither copy's entries.
    inner->set(1, 2);
    source->clear();
    EXPECT_EQ(shallow[1][1], 2);
    EXPECT_EQ(deep[1][1], 1);
    // Tables are found as keys by identity, so the deep copy must keep the original key table for
    // this lookup to work.
    EXPECT_EQ(deep.table()->get(key)[1], 1);
}

TEST(Utilities, FalseAndWrongKindsGiveTheFallback) {
    // A false counts as missing, so the fallback true wins.
    EXPECT_TRUE(enforce_boolean(false, true));
    EXPECT_FALSE(enforce_boolean(1));
    EXPECT_EQ(enforce_number("5", 7), 7);
    EXPECT_EQ(enforce_string(5), "");
    // Each fallback is a new table, so two callers never write into the same one.
    EXPECT_NE(enforce_table(5), enforce_table(5));
    EXPECT_THROW(enforce_type(Value::Kind::Number, "a", "b"), std::invalid_argument);
}

TEST(Utilities, ConstantsAndFlagsShareOneCounter) {
    Table constants;
    Enumerator counter(constants);
    EXPECT_THROW(counter.enumerate("early"), std::logic_error);
    counter.flag("A", 0);
    counter.flag("B");
    counter.enumerate("C");
    counter.flag("D");
    counter.enumerate("E", -1);
    // The numbers fit a counter that goes up by one per call, with a flag worth twice the counter:
    // B is 2 * 1, C is 2, D is 2 * 3.
    EXPECT_EQ(*table_text::tostring(&constants), R"({["A"]=0,["B"]=2,["C"]=2,["D"]=6,["E"]=-1})");
}

TEST(Utilities, AReadOnlyViewFollowsItsTableAndRefusesWrites) {
    const auto table = Table::make();
    const auto view = readonly(table);
    table->ensure("inner").set("x", 1);
    EXPECT_THROW(view.get("inner").set("x", 2), std::logic_error);
    EXPECT_EQ(view.get("inner").get("x").value(), 1);
    // The view does not hand out the table itself, which would open a way round the refusal to
    // write.
    EXPECT_EQ(view.get("inner").value().table(), nullptr);
}

TEST(Utilities, AClassKeepsWhatItFindsInItsFirstParentThatHasIt) {
    const auto first = Table::record({{"a", 1}, {"b", false}}), second = Table::record({{"a", 2}, {"b", 3}, {"c", 4}});
    const auto type = createClass({first, second});
    const auto instance = type.instantiate(Table::record({{"c", false}}));
    EXPECT_EQ(instance.field("a"), 1);
    // The first parent holds false for "b", which counts as not having it, so the second parent's
    // 3 is taken.
    EXPECT_EQ(instance.field("b"), 3);
    EXPECT_EQ(instance.field("c"), false);
    EXPECT_TRUE(instance.field("d").isNil());

    first->set("a", 5);
    first->set("d", 6);
    // The 1 found earlier was kept by the class, so even a new instance does not see the 5. A miss
    // is not kept, which is why "d" turns up below once the parent has it.
    EXPECT_EQ(type.instantiate().field("a"), 1);
    EXPECT_EQ(instance.field("d"), 6);
}

TEST(Utilities, AClassIsOfEveryTypeUpItsChain) {
    const ClassInfo root{"Component"}, middle{"Trigger", &root}, leaf{"LookAtTrigger", &middle};
    EXPECT_TRUE(leaf.isTypeOf(root) && leaf.isTypeOf(leaf));
    // isType wants the very same type, while isTypeOf climbs the parents.
    EXPECT_FALSE(root.isTypeOf(leaf) || leaf.isType(middle));
}

}  // namespace
}  // namespace storyrt
