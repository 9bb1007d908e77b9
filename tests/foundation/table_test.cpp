/*
 * Exercises a table that keeps values 1, 2, 3 and so on in a list up to the first gap and its
 * other entries under ordered keys. Entries move between the two parts as gaps open and close, and
 * lookups must give the same answer wherever an entry lies. Further checks cover copies, growth
 * past the size of a small row, and the freeing of tables that refer to each other.
 */
#include "storyrt/foundation/table.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/table_watch.hpp"

namespace storyrt {
namespace {

using testing::ElementsAre;

TEST(Table, TheListEndsAtTheFirstGapAndGrowsWhenItIsFilled) {
    const auto table = Table::list({1, 2, Value(), 4});
    EXPECT_THAT(table->items(), ElementsAre(1, 2));
    EXPECT_EQ(table->at(4), 4);

    // Filling position 3 joins both sides: 4 leaves the keyed part and follows it into the list.
    table->set(3, "three");
    EXPECT_THAT(table->items(), ElementsAre(1, 2, "three", 4));
    EXPECT_TRUE(table->keyed().empty());

    // A nil opens a gap at 2, so the list shrinks to one item while 3 stays reachable by its
    // number.
    table->set(2, Value());
    EXPECT_THAT(table->items(), ElementsAre(1));
    EXPECT_EQ(table->at(3), "three");
}

std::vector<Value> keysOf(const Table& table) {
    std::vector<Value> keys;
    for (const auto& [key, value] : table.keyed()) keys.push_back(key);
    return keys;
}

TEST(Table, KeysWalkInOneOrderWhateverOrderTheyCameIn) {
    // The expected order runs by kind first, booleans, numbers, then texts, and by value within a
    // kind.
    const std::vector<Value> ordered{false, true, -1, 2.5, 10, "", "a", "ab", "b"};
    const std::vector<std::vector<std::size_t>> arrivals{
        {0, 1, 2, 3, 4, 5, 6, 7, 8}, {8, 7, 6, 5, 4, 3, 2, 1, 0}, {4, 8, 0, 6, 2, 7, 1, 5, 3}};
    for (const auto& arrival : arrivals) {
        const auto table = Table::make();
        // Each value is the key's place in the ordered list, so "ab" must give 7 and 2.5 must give
        // 3 whatever the order of arrival.
        for (const auto index : arrival) table->set(ordered[index], static_cast<double>(index));
        EXPECT_EQ(keysOf(*table), ordered);
        for (std::size_t index = 0; index < ordered.size(); ++index) {
            EXPECT_EQ(table->get(ordered[index]), static_cast<double>(index));
        }
        EXPECT_EQ(table->field("ab"), 7);
        EXPECT_TRUE(table->field("abc").isNil());
        EXPECT_TRUE(table->get(3).isNil());

        const Table copy = *table;
        table->set(2.5, "again");
        table->set("a", Value());
        // Setting an absent key to nil must not leave an entry behind.
        table->set("zz", Value());
        EXPECT_EQ(table->get(2.5), "again");
        EXPECT_THAT(keysOf(*table), ElementsAre(false, true, -1, 2.5, 10, "", "ab", "b"));
        EXPECT_EQ(keysOf(copy), ordered) << "a copy keeps entries of its own";
        EXPECT_EQ(copy.get(2.5), 3);
    }
}

TEST(Table, TheListHandsItsNumbersToTheKeysAndTakesThemBackInOrder) {
    const auto table = Table::list({1, 2, 3, 4, 5});
    for (const Value& key : {Value(3.5), Value(10), Value("x")}) table->set(key, "kept");
    table->set(2, Value());
    EXPECT_THAT(table->items(), ElementsAre(1));
    // The numbers cut off by the gap merge with the other keys in numeric order, so 3.5 falls
    // between 3 and 4.
    EXPECT_THAT(keysOf(*table), ElementsAre(3, 3.5, 4, 5, 10, "x"));

    table->set(2, "two");
    // With 2 back, 3 to 5 return to the list. The key 10 stays behind because 6 to 9 are absent.
    EXPECT_THAT(table->items(), ElementsAre(1, "two", 3, 4, 5));
    EXPECT_THAT(keysOf(*table), ElementsAre(3.5, 10, "x"));
}

// Few keys lie in a row and many in a tree: the table behaves alike on both sides of the line, and across it.
TEST(Table, KeysKeepTheirOrderAndValuesAsTheTableOutgrowsItsRow) {
    constexpr int count = 3 * Keyed::mostInRow;
    std::vector<Value> ordered;
    // Zero padding makes text order agree with numeric order.
    for (int key = 0; key < count; ++key) ordered.emplace_back(fmt::format("k{:03}", key));
    const auto table = Table::make();
    for (int step = 0; step < count; ++step) {
        const int key = step * 7 % count;  // 7 and the count share no factor: each key comes once, out of order
        table->set(ordered[key], key);
        // The second write to the same key must replace the value without adding an entry.
        table->set(ordered[key], -key);
    }
    EXPECT_EQ(keysOf(*table), ordered);
    EXPECT_EQ(table->field("k042"), -42);

    const Table copy = *table;
    for (int key = 0; key < count; key += 2) table->set(ordered[key], Value());
    ASSERT_EQ(table->keyed().size(), std::size_t{count / 2});
    EXPECT_EQ(table->keyed().begin()->first, "k001");
    // The count is even, so the last key has an odd number and survives the removal of the even
    // ones.
    EXPECT_EQ(table->keyed().rbegin()->first, ordered.back());
    EXPECT_TRUE(table->field("k042").isNil());
    EXPECT_EQ(copy.field("k042"), -42);
    EXPECT_EQ(copy.keyed().size(), std::size_t{count});
}

TEST(Table, DismantlingFreesTablesThatHoldEachOther) {
    auto table = Table::make();
    // The table holds a list that holds the table again, so each keeps the other alive until the
    // ring is broken.
    table->set("inner", Table::list({table}));
    const test::TableWatch watch(*table);
    dismantle(std::move(table));
    EXPECT_TRUE(watch.gone());
}

}  // namespace
}  // namespace storyrt
