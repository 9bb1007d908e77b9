/*
 * Checks a key computed from a value's content: separate tables that hold the same must give the
 * same key, and a small difference anywhere must give another. Values that cannot be walked to the
 * end within the limit give no key.
 */
#include "storyrt/fsm/content_key.hpp"

#include <cmath>

#include <gmock/gmock.h>

#include "storyrt/foundation/table.hpp"

namespace storyrt::test {
namespace {

TEST(ContentKey, IsSharedExactlyByValuesThatHoldTheSame) {
    const auto state = [](Value time, Value text) {
        return Value(Table::record({{"actions", Table::list({Table::record({{"time", time}, {"note", text}})})}}));
    };
    EXPECT_EQ(contentKey(state(1, "ab")), contentKey(state(1, "ab")));

    // Each pair is close enough to be confused: neighbouring doubles, the number 1 and the text
    // "1", nil and false, or "ab", "c" and "a", "bc", which join to the same letters.
    const std::pair<Value, Value> apart[] = {
        {state(1, "ab"), state(std::nextafter(1.0, 2.0), "ab")},
        {state(1, "ab"), state(1, "ab ")},
        {state(1, "ab"), state("1", "ab")},
        {state(1, true), state(1, false)},
        {state(1, Value()), state(1, false)},
        {Value(Table::list({"ab", "c"})), Value(Table::list({"a", "bc"}))},
        {Value(Table::list({1, 2})), Value(Table::record({{1, 1}, {3, 2}}))},
        {Value(Table::list({Table::make()})), Value(Table::list({Table::list({Table::make()})}))},
    };
    for (const auto& [one, other] : apart) {
        ASSERT_TRUE(contentKey(one) && contentKey(other));
        EXPECT_NE(*contentKey(one), *contentKey(other)) << toText(one) << " and " << toText(other);
    }
}

TEST(ContentKey, IsEmptyForTablesThatHoldThemselvesOrNestTooDeeply) {
    const TablePtr cycle = Table::make();
    cycle->set("self", Value(cycle));
    EXPECT_FALSE(contentKey(Value(cycle)));
    // Empties the table so that it no longer holds itself and can be freed.
    cycle->clear();

    Value deep = Table::make();
    // Forty lists around an empty table are past the depth that still gets a key.
    for (int level = 0; level < 40; ++level) deep = Value(Table::list({deep}));
    EXPECT_FALSE(contentKey(deep));
}

}  // namespace
}  // namespace storyrt::test
