/*
 * Looks at the command and condition vocabulary as a whole, not at single keys. One test pins the
 * number of keys per category, so adding or moving a command means adjusting its table. Another
 * runs all registered keys with unfit arguments and checks that the story still responds, and the
 * last covers how AND and OR evaluate their predicates.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "storyrt/commands/combinators.hpp"
#include "storyrt/foundation/table.hpp"
#include "support/test_story.hpp"

namespace storyrt::test {
namespace {

using testing::IsEmpty;

TEST(Vocabulary, EveryKeyIsInItsCategory) {
    TestStory test("", {.until = StoryOptions::Until::Loaded});
    const auto& vocabulary = test.runtime.environment().vocabulary;
    std::map<std::string, int> categories;
    int experimental = 0;
    for (const auto& [key, command] : vocabulary.commands.all()) {
        // A command without a category is counted under the text "nil", which is where that entry
        // of the table comes from.
        ++categories[toText(command->ui()[1]["category"])];
        experimental += command->ui()[1]["isExperimental"].present();
    }
    const std::map<std::string, int> expected{{"Story", 21},        {"Util", 14},          {"Sound", 13},
                                              {"Camera", 15},       {"CameraPlatform", 2}, {"Display", 2},
                                              {"Experimental", 11}, {"Video", 1},          {"nil", 2}};
    EXPECT_EQ(categories, expected);
    // The flag is independent of the category: 20 keys carry it but 11 are in Experimental, so at
    // least nine flagged keys belong elsewhere.
    EXPECT_EQ(experimental, 20);
    EXPECT_EQ(vocabulary.conditions.all().size(), 24u);
}

TEST(Vocabulary, NoKeyFailsOnMissingOrWrongArguments) {
    // Serves to list the keys; the keys themselves run in a fresh story for each argument below.
    TestStory reference("", {.until = StoryOptions::Until::Loaded});
    const auto& vocabulary = reference.runtime.environment().vocabulary;
    std::string actions;
    for (const auto& [key, command] : vocabulary.commands.all())
        actions += fmt::format(R"(on("run", {{"{}", arguments}}),)", key);
    for (const auto& [key, condition] : vocabulary.conditions.all()) {
        actions += fmt::format(R"({{onevent = "run", condition = {{"{}", arguments}}}},)", key);
    }

    for (const auto* argument :
         {"nil", "true", "false", "{}", "'nonsense'", "''", "'MainCamera'", "-1", "0", "1e308", "1/0", "0/0"}) {
        SCOPED_TRACE(argument);
        // Assigning nil leaves the table empty, which covers missing arguments. Witness is a
        // machine of its own, so it can show that the story still reacts whatever the commands do
        // to Main.
        TestStory test(fmt::format(R"(
            local arguments = {{}}
            for i = 1, 16 do arguments[i] = {} end
            machine("Main", {{start = {{actions = {{at(0, {{"broadcastEvent", {{"run"}}}}), {}}}}}}})
            machine("Witness", {{start = {{transitions = {{go("check", "alive")}}}}, alive = {{}}}}))",
                                   argument, actions));
        test.frames(3);
        // Some command may have paused or scaled time, which would hold up Witness without being a
        // failure.
        test.engine.time().resume();
        test.engine.time().setTimeScale(1);
        test.story.broadcast("check");
        test.frames(5);
        EXPECT_EQ(test.state("Witness"), "alive");
        EXPECT_FALSE(test.runtime.failed()) << testing::PrintToString(test.log.errors);
    }
}

TEST(Vocabulary, CombinatorsStopAtTheFirstDecisiveAnswer) {
    TestStory test(R"(machine("Main", {start = {}}))");
    const auto& state = *test.story.machines().findFSM("Main")->currstate();
    int asked = 0;
    const auto answer = [&asked](bool holds) -> Predicate {
        return [&asked, holds](const FSMState&) { return ++asked, holds; };
    };

    EXPECT_FALSE(AND({answer(true), answer(false), answer(true)})(state));
    EXPECT_TRUE(OR({answer(false), answer(true), answer(false)})(state));
    // AND stops at its second answer and OR at its second, so 4 of the 6 predicates are asked.
    EXPECT_EQ(asked, 4);
    EXPECT_TRUE(AND({})(state));
    EXPECT_FALSE(OR({})(state));
    EXPECT_THAT(test.log.errors, IsEmpty());
}

}  // namespace
}  // namespace storyrt::test
