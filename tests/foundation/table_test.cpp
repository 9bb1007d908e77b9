#include "storyrt/foundation/table.hpp"

#include <gmock/gmock.h>

namespace storyrt {
namespace {

using testing::ElementsAre;

TEST(Table, TheListEndsAtTheFirstGapAndGrowsWhenItIsFilled) {
    const auto table = Table::list({1, 2, Value(), 4});
    EXPECT_THAT(table->items(), ElementsAre(1, 2));
    EXPECT_EQ(table->at(4), 4);

    table->set(3, "three");
    EXPECT_THAT(table->items(), ElementsAre(1, 2, "three", 4));
    EXPECT_TRUE(table->keyed().empty());

    table->set(2, Value());
    EXPECT_THAT(table->items(), ElementsAre(1));
    EXPECT_EQ(table->at(3), "three");
}

TEST(Table, DismantlingFreesTablesThatHoldEachOther) {
    auto table = Table::make();
    table->set("inner", Table::list({table}));
    const std::weak_ptr<Table> watched = table;
    dismantle(std::move(table));
    EXPECT_TRUE(watched.expired());
}

}  // namespace
}  // namespace storyrt
