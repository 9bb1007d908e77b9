/*
 * Checks that a variable can be reached by its slot as well as by its name, and that slots stay
 * usable when values are copied, replaced as a whole or cleared. A slot is asked for by name once
 * and then serves set() and get(), also on a copy of the object.
 */
#include "storyrt/fsm/variables.hpp"

#include <gmock/gmock.h>

#include "storyrt/foundation/table.hpp"

namespace storyrt {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

/// More names than the object keeps in itself, so that the slots beyond them are used as well.
const std::vector<std::string> names{"a", "b", "c", "d", "e", "f", "g"};

TEST(Variables, EverySlotKeepsItsValueInCopiesAndAfterAnAssignment) {
    Variables variables;
    std::vector<Variables::Slot> slots;
    for (const std::string& name : names) slots.push_back(variables.slot(name));
    for (std::size_t index = 0; index < slots.size(); ++index) variables.set(slots[index], static_cast<int>(index));

    Variables copy = variables;
    copy.set(slots.front(), "changed");
    copy.set(slots.back(), "changed");
    for (std::size_t index = 0; index < slots.size(); ++index) {
        EXPECT_EQ(variables.get(names[index]), static_cast<int>(index)) << names[index];
    }
    EXPECT_EQ(copy.get(slots.back()), "changed");

    // The record replaces the whole content: "a" is missing from it, so its old slot reads nil,
    // while "new" gets a place.
    const auto table = Table::record({{"b", true}, {"g", "last"}, {"new", 1}});
    variables.assign(*table);
    EXPECT_THAT(variables.list(), ElementsAre(Pair("b", true), Pair("g", "last"), Pair("new", 1)));
    EXPECT_EQ(variables.get(slots.front()), Value());
}

TEST(Variables, ASlotGivenOutLaterReadsNilUntilItIsSet) {
    Variables variables;
    variables.makeRoom();
    for (const std::string& name : names) {
        const auto slot = variables.slot(name);
        EXPECT_EQ(variables.get(slot), Value()) << name;
        variables.set(slot, name);
        variables.set(slot, Value());
    }
    EXPECT_TRUE(variables.list().empty());
    // Setting nil empties the list but gives no slot back.
    EXPECT_EQ(variables.slotCount(), names.size());
}

}  // namespace
}  // namespace storyrt
