/*
 * Checks how scripted commands and conditions read, change and interpolate story variables, both
 * the locals of a machine and the globals of the story. Most tests hand a list of Lua entries to
 * prepare, set variables from C++, trigger an entry by its position and read the result back.
 * Values pass through the same argument handling as in a story, including text that reads as a
 * number and references that begin with @. Time moves in frames of a quarter second, which the
 * interpolation tests rely on.
 */
#include <set>

#include <fmt/core.h>

#include "storyrt/foundation/table.hpp"
#include "support/machine_fixture.hpp"

namespace storyrt::test {
namespace {

// Builds a story with one machine, Main, and addresses its actions by index: run(2) broadcasts
// case2, which sets off the third entry. The accessors fetch the variables anew at each call, so
// they can also be used after a restart.
class VariablesTest : public MachineFixture {
protected:
    /// Plays a state that has one action for each entry, which `run` sets off by its position from 0.
    void prepare(const std::vector<std::string>& entries) {
        std::string actions;
        for (std::size_t index = 0; index < entries.size(); ++index) {
            // Doubled braces are literal braces to fmt, so the entry "command = x" at position 0
            // becomes {onevent = 'case0', command = x}, with a comma after it.
            actions += fmt::format("{{onevent = 'case{}', {}}},", index, entries[index]);
        }
        // State b is empty; it is the place to go when a test has to leave start while work begun
        // there is still running.
        play("machine('Main', {b = {}, start = {transitions = {go('leave', 'b')}, actions = {" + actions + "}}})");
    }
    void run(std::size_t index) { broadcast(fmt::format("case{}", index)); }

    Variables& locals() { return machine().vars; }
    Variables& globals() { return story().vars(); }
};

TEST_F(VariablesTest, OperatorsChangeOnlyWhatTheyDefine) {
    struct Case {
        Value before;
        std::string arguments;
        Value after;
    };
    // Text that reads as a number becomes one, so ' 0x10 ' sets 16, while 'true' stays text. An @
    // before a valid name is a reference and gives nil if nothing has that name, but '@' and '@no
    // name' are plain text. Arithmetic with an unfit operand, an unknown operator, and a Random
    // limit below 1 or without bound leave the variable as it was.
    const std::vector<Case> cases{
        {{}, "'Set', ' 0x10 '", 16}, {{}, "'Set', 'true'", "true"}, {1, "'Set', ''", ""},
        {1, "'Set', false", false},  {1, "'Set', '@nowhere'", {}},  {1, "'Set', '@no name'", "@no name"},
        {1, "'Set', '@'", "@"},      {{}, "'Add', 1", {}},          {0, "'Add', '1'", 1},
        {2, "'Add', '@v'", 4},       {2, "'Add', 'abc'", 2},        {true, "'Add', 1", true},
        {5, "'Subtract', 7", -2},    {5, "'Multiply', 7", 35},      {1, "'Divide', 0", unlimited},
        {3, "'Negate'", -3},         {"abc", "'Negate'", "abc"},    {false, "'Toggle'", true},
        {1, "'Toggle'", 1},          {false, "'Undefine'", {}},     {{}, "'Random', 6", {}},
        {"abc", "'Random', 1", 1},   {9, "'Random', 0.5", 9},       {9, "'Random', 1/0", 9},
        {9, "'Increment', 1", 9},
    };
    std::vector<std::string> entries;
    for (const Case& one : cases) entries.push_back("command = {'setLocalVariableOp', {'v', " + one.arguments + "}}");
    prepare(entries);
    for (std::size_t index = 0; index < cases.size(); ++index) {
        locals().set("v", cases[index].before);
        run(index);
        EXPECT_EQ(locals().get("v"), cases[index].after) << cases[index].arguments;
    }
    // The local operator must not write to the globals along the way.
    EXPECT_TRUE(globals().list().empty());
}

TEST_F(VariablesTest, RandomDrawsEveryWholeNumberFromOne) {
    prepare({"command = {'setGlobalVariableOp', {'die', 'Random', 6}}"});
    // Random leaves an undefined variable undefined, so without this start value the loop would
    // find no number to read.
    globals().set("die", 0);
    std::set<double> drawn;
    // If all faces are equally likely, a given one is missing after 300 draws with probability
    // (5/6)^300, about 2e-24, so a failure points to the range and not to chance.
    for (int round = 0; round < 300; ++round) {
        run(0);
        drawn.insert(globals().get("die").number().value());
    }
    EXPECT_THAT(drawn, ::testing::ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST_F(VariablesTest, ComparisonsHoldOnlyBetweenLikeKinds) {
    struct Case {
        Value variable;
        std::string arguments;
        bool holds;
    };
    // The argument is converted but the variable is not: the number 5 equals '5', whereas the text
    // "5" does not. NaN, made here by unlimited - unlimited, differs even from NaN. An ordering
    // between unlike kinds, a missing argument and an unknown operator all count as false.
    const std::vector<Case> cases{
        {5, "'Equals', '5'", true},
        {true, "'Equals', 'true'", false},
        {{}, "'Equals', '@nowhere'", true},
        {"5", "'Equals', '5'", false},
        {5, "'NotEquals', 'abc'", true},
        {false, "'Defined'", true},
        {false, "'Undefined'", false},
        {{}, "'Undefined'", true},
        {9, "'LessThan', 10", true},
        {10, "'LessThan', 10", false},
        {10, "'LessThanOrEquals', 10", true},
        {10, "'GreaterThan', 10", false},
        {"b", "'GreaterThan', 'B'", true},
        {1, "'GreaterThanOrEquals', 1", true},
        {1, "'LessThan', 'abc'", false},
        {{}, "'LessThanOrEquals'", false},
        {1, "'GreaterThanOrEquals', 0/0", false},
        {unlimited - unlimited, "'NotEquals', 0/0", true},
        {unlimited - unlimited, "'Equals', 0/0", false},
        {5, "'Defined'", true},
        {5, "'Undefined'", false},
        {5, "'NotEquals', 6", true},
        {1, "'Same', 1", false},
    };
    std::vector<std::string> entries;
    for (const Case& one : cases) {
        entries.push_back("command = note('held'), condition = {'compareGlobalVariableOp', {'v', " + one.arguments +
                          "}}");
    }
    prepare(entries);
    for (std::size_t index = 0; index < cases.size(); ++index) {
        globals().set("v", cases[index].variable);
        run(index);
        // The note shows that the condition let its command run. Taking the notes must also empty
        // them, or a case that held would show through in a later one that does not.
        EXPECT_EQ(takeNotes() == "held", cases[index].holds) << cases[index].arguments;
    }
}

TEST_F(VariablesTest, AReferenceTakesTheLocalVariableUnlessItIsFalse) {
    prepare({"command = {'setGlobalVariableOp', {'copy', 'Set', '@flag'}}"});
    // A false local counts as missing and lets the global decide, while 0 is a value like others.
    // With false on both sides the reference gives nil, so copy ends up undefined.
    for (const auto& [local, global, expected] :
         {std::tuple<Value, Value, Value>{0, 2, 0}, {false, true, true}, {{}, "", ""}, {false, false, {}}}) {
        locals().set("flag", local);
        globals().set("flag", global);
        run(0);
        EXPECT_EQ(globals().get("copy"), expected);
    }
}

TEST_F(VariablesTest, MachinesThatShareStatesKeepTheirOwnLocalsAndGlobalsOutliveThem) {
    play(R"(local states = {start = {actions = {on("begin", {"setLocalVariableOp", {"n", "Set", 0}}),
                on("update", {"setLocalVariableOp", {"n", "Add", 1}}, {"setGlobalVariableOp", {"sum", "Add", "@n"}})}}}
            machine("Main", states)
            machine("Other", states))");
    // The sum needs a number to begin with, because Add does nothing to an undefined variable.
    globals().assign(*Table::record({{"sum", 0}, {"other", "x"}}));
    machine("Other").mute();
    frames(3);
    // Main adds 1, 2 and 3 in its three updates, which makes the sum 6. Other is muted before them
    // and keeps the 0 of its begin action, although both machines are built from the same Lua
    // table.
    EXPECT_EQ(locals().get("n"), 3);
    EXPECT_EQ(machine("Other").vars.get("n"), 0);

    story().restart();
    EXPECT_TRUE(locals().list().empty());
    EXPECT_THAT(globals().list(), ::testing::ElementsAre(::testing::Pair("other", "x"), ::testing::Pair("sum", 6)));
}

TEST_F(VariablesTest, AnInterpolationOutlastsItsStateAndEndsExactlyOnTheGoal) {
    prepare({"command = {'interpolateGlobalVariable', {'g', '@goal', 1, 'linear'}}",
             "command = {'interpolateLocalVariable', {'l', 0.3, 0.5, 'expoInOut'}}"});
    globals().set("g", 0);
    globals().set("goal", 10);
    locals().set("l", 1e9);
    // Taken before the interpolations start, so the last check can show that their tasks are gone.
    const auto idle = story().scheduler().taskCount();
    run(0);
    run(1);
    broadcast("leave");
    // From 0 to 10 in 1 s is 2.5 for each quarter second. The fifth frame shows that the value
    // rests at the goal.
    for (const double expected : {2.5, 5.0, 7.5, 10.0, 10.0}) {
        frames(1);
        EXPECT_EQ(globals().get("g"), expected);
    }
    // Doubles near 1e9 lie about 1.2e-7 apart, so 1e9 + (0.3 - 1e9) misses 0.3. Exact equality
    // needs the goal itself to be stored at the end.
    EXPECT_EQ(locals().get("l"), 0.3);
    EXPECT_EQ(story().scheduler().taskCount(), idle);
}

TEST_F(VariablesTest, AnInterpolationThatCannotRunNeverFailsTheStory) {
    prepare({"command = {'interpolateLocalVariable', {'v', 4, 1}}",
             "command = {'interpolateLocalVariable', {'v', 2, ''}}"});
    // At this point v is undefined, so there is no number to start from; that is logged once and v
    // stays undefined.
    run(0);
    frames(2);
    EXPECT_TRUE(locals().get("v").isNil());
    EXPECT_EQ(logged("must both be numbers"), 1);
    run(1);
    EXPECT_EQ(locals().get("v"), 2) << "without a duration it is set at once";

    // Now v is 2, so the interpolation can start. Clearing the machines removes the owner of the
    // local while the task still has time to run.
    run(0);
    story().machines().clear();
    frames(2);
    EXPECT_FALSE(failed());
}

TEST_F(VariablesTest, ProxyResolvesItsArgumentsAtEachCallAndNestsOnlySoDeep) {
    prepare({"command = {'proxy', {'setGlobalVariableOp', '@which', 'Add', '@bonus'}}",
             "command = {'proxy', {'noSuchWork'}}",
             "command = {'proxy', {'proxy', 'proxy', 'proxy', 'proxy', 'proxy', 'note', 'too deep'}}"});
    globals().assign(*Table::record({{"x", 1}, {"y", 10}, {"bonus", 5}}));
    // The same command runs twice and just the variable which changes, giving 1 + 5 = 6 and 10 + 5
    // = 15. Arguments resolved once in advance would change the same variable both times.
    for (const auto* which : {"x", "y"}) {
        locals().set("which", which);
        run(0);
    }
    EXPECT_EQ(globals().get("x"), 6);
    EXPECT_EQ(globals().get("y"), 15);
    run(1);
    EXPECT_EQ(logged("Malformed or unsupported function encountered: noSuchWork"), 1);
    // The command and its five nested names make six proxies, which is over the limit, so note is
    // not reached.
    run(2);
    EXPECT_EQ(takeNotes(), "");
    EXPECT_EQ(logged("proxies nest more than"), 1);
}

}  // namespace
}  // namespace storyrt::test
