/*
 * Checks a budget of entries that several readers of content draw on in turn. A reader takes what
 * it returns from the shared count, and the first request that does not fit gets nothing, logs the
 * one error and closes the budget for good.
 */
#include "storyrt/fsm/content_budget.hpp"

#include <gmock/gmock.h>

#include "storyrt/foundation/table.hpp"
#include "support/recorded_log.hpp"

namespace storyrt::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(ContentBudget, ReadersTakeTheirEntriesUntilItIsSpentAndThenGiveNothing) {
    RecordedLog sink;
    const Log log(sink);
    ContentBudget budget(log, "the actors", 10);
    const Definition names(Table::list({"a", "b", 3}), "def.names", log);
    const Definition record(Table::record({{"x", Table::list({1, 2})}, {"y", 1}}), "def.record", log);

    EXPECT_THAT(budget.texts(names), ElementsAre("a", "b", "3"));
    EXPECT_EQ(budget.fields(record).size(), 2u);
    // Three texts and two fields are paid for. The two numbers nested in "x" are not counted.
    EXPECT_EQ(budget.left(), 5u);
    EXPECT_EQ(budget.items(names).size(), 3u);
    EXPECT_FALSE(budget.spent());
    EXPECT_TRUE(budget.afford(names, 0));

    // Only 2 entries are left for 3 items, so none are given, not even the first two.
    EXPECT_THAT(budget.items(names), IsEmpty());
    EXPECT_TRUE(budget.spent());
    EXPECT_THAT(budget.fields(record), IsEmpty());
    // A single entry would have fitted into the remaining 2, but a spent budget stays spent.
    EXPECT_FALSE(budget.afford(record, 1));
    EXPECT_THAT(sink.errors, ElementsAre("def.names: the actors have more than 10 entries; the rest is left out"));
}

}  // namespace
}  // namespace storyrt::test
