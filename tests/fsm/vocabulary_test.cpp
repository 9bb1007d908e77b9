/*
 * Checks how commands and conditions are declared, how their declarations are turned into rows for
 * a user interface, and how arguments are read when an action runs. Declared parameters guard a
 * call before its function runs; without them the function reads arguments itself and names a
 * fallback.
 */
#include "storyrt/foundation/table.hpp"
#include "support/machine_fixture.hpp"

namespace storyrt::test {
namespace {

using namespace parameters;
using VocabularyTest = MachineFixture;

/// "key=value" for each field, in key order.
std::string fieldsOf(const Value& row) {
    // A nested table is written out in place after its key, without a semicolon of its own:
    // "validation=showif=A==B;".
    std::string all;
    for (const auto& [key, value] : row.table()->keyed()) {
        all += toText(key) + "=" + (value.table() ? fieldsOf(value) : toText(value) + ";");
    }
    return all;
}

TEST(Vocabulary, GivesExactlyTheDeclaredRowsAndFields) {
    Commands commands;
    commands.add("pan", {.label = "Pan", .category = Category::Sound, .experimental = true},
                 {frames("Time", 2).range(-1, 1).required(), number("Step", {}, noHelp).preset("16").showIf("A==B")},
                 [](const Call&) {});
    commands.add("hidden", {}, {}, [](const Call&) {});
    commands.alias("balance", "pan");

    const Value& ui = commands.find("balance")->ui();
    EXPECT_EQ(fieldsOf(ui[1]), "category=Sound;isExperimental=true;label=Pan;");
    EXPECT_EQ(fieldsOf(ui[2]), "default=2;help=;max=1;min=-1;name=Time;type=float;units=frames;");
    // An empty default and noHelp leave their fields out, whereas "Time" has an empty help.
    EXPECT_EQ(fieldsOf(ui[3]), "name=Step;type=float;validation=showif=A==B;value=16;");
    EXPECT_TRUE(commands.find("hidden")->ui().table()->empty());
}

TEST_F(VocabularyTest, ArgumentsOfTheWrongKindGiveTheFallbackAndOneWarning) {
    declare = [this](Vocabulary& vocabulary) {
        vocabulary.commands.add("read", {}, {}, [this](const Call& call) {
            note(toText(call.number(0, -1)) + " " + std::string(call.text(1, "none")));
        });
    };
    play(R"(machine("Main", {start = {actions = {on("update",
        {"read", {"0x10", 2.5}}, {"read"}, {"read", {nil, "gap"}}, {"read", {"", false}}, {"read", {"abc", {}}})}}}))");
    frames(1);
    takeNotes();
    // "0x10" reads as 16. A missing argument, an empty string read as a number and false read as
    // text give the fallback without a warning; only "abc" and the table warn, once each.
    EXPECT_EQ(notesOver(1), "16 2.5, -1 none, -1 gap, -1 none, -1 none");
    EXPECT_EQ(logged("commands[5]: read: expected a number as argument 1, found a string"), 1);
    EXPECT_EQ(logged("commands[5]: read: expected a string as argument 2, found a table"), 1);
    EXPECT_EQ(logged(": read: "), 2);
}

// The condition's function returns true, so the absent "held" shows that it does not decide here.
// The text "3" passes as a number; the other two commands and the condition make the three
// warnings.
TEST_F(VocabularyTest, WithoutARequiredArgumentACommandDoesNothingAndAConditionIsFalse) {
    declare = [this](Vocabulary& vocabulary) {
        const std::vector rows{text("Name"), number("Count", 0).required()};
        vocabulary.commands.add("work", {}, rows, [this](const Call& call) { note(call.text(0)); });
        vocabulary.conditions.add("test", {}, rows, [](const Call&) { return true; });
    };
    play(R"(machine("Main", {start = {actions = {
        {commands = {{"work", {"missing"}}, {"work", {"wrong", "many"}}, {"work", {"given", "3"}}}},
        {condition = {"test"}, command = note("held")}}}}))");
    EXPECT_EQ(notesOver(1), "given");
    EXPECT_EQ(logged("expected a number as argument 2"), 3);
}

}  // namespace
}  // namespace storyrt::test
