/*
 * Types into a console and into text fields and compares the text that results. Keys go to the
 * widget that was clicked last, which is why openConsole() clicks the page. The console runs an
 * entered line as a script, then appends its result, if there is one, and a new prompt.
 */
#include "gui/gui_fixture.hpp"
#include "storyrt/foundation/table.hpp"
#include "storyrt/gui/widgets/console.hpp"
#include "storyrt/gui/widgets/text_field.hpp"

namespace storyrt::gui {
namespace {

using testing::EndsWith;
using testing::MatchesRegex;

class Typing : public GuiTest {
protected:
    Console& openConsole(TablePtr sandbox = {}) {
        auto& console = page.add<Console>(px(0, 0), nx(1, 1), std::move(sandbox));
        user.click(centre(page));
        return console;
    }

    /// What typing that adds to the console's text.
    std::string answer(const Console& console, std::string_view typed) {
        const std::size_t before = console.text().getText().size();
        user.type(typed);
        return console.text().getText().substr(before);
    }

    Frame& page = gui.add<Frame>(px(0, 0), px(400, 100));
};

TEST_F(Typing, TheConsoleEchoesLinesAndTheirResults) {
    const Console& console = openConsole();
    // The cases run in order on one console: return x needs the x of the first. That first case
    // also shows that backspace can't eat the prompt, that it takes back é as one character, and
    // that a carriage return ends a line. An error at run time is shown as a result, one in the
    // syntax as an error.
    const std::pair<const char*, const char*> cases[] = {
        {"\b\bx = 2é\b\r", "x = 2\n> "},
        {"return x\n", "return x\nresult: 2\n> "},
        {"\n", "\n> "},
        {"return false\n", ".*\nresult: false\n> "},
        {"return {}\n", ".*\nresult: table\n> "},
        {"return '%d'\n", ".*\nresult: %d\n> "},
        {"return print\n", ".*\nresult: function.*\n> "},
        {"error('no')\n", ".*\nresult: line:1: no\n> "},
        {"x =\n", "x =\nerror: line:1: [^\n]*\n> "},
    };
    for (const auto& [typed, expected] : cases) EXPECT_THAT(answer(console, typed), MatchesRegex(expected));
    EXPECT_EQ(console.history().size(), std::size(cases));
    EXPECT_EQ(console.history().front(), "x = 2");

    user.frames();
    // The text is taller than the page, so it rests on the bottom edge and the oldest lines run
    // out above the top.
    EXPECT_EQ(console.text().getWorldRect().bottom, page.getWorldRect().bottom);
    EXPECT_LT(console.text().getWorldRect().top, 0);
}

TEST_F(Typing, ALineThatNeverEndsIsStoppedAndTheConsoleGoesOn) {
    const Console& console = openConsole();
    // If pcall() could swallow the stop like an ordinary error, the outer loop would go on for
    // ever.
    EXPECT_THAT(answer(console, "while true do pcall(function() while true do end end) end\n"),
                EndsWith("the script runs too long\n> "));
    EXPECT_THAT(answer(console, "return 1 + 1\n"), EndsWith("result: 2\n> "));
}

TEST_F(Typing, ASandboxTableTakesThePlaceOfTheGlobals) {
    const TablePtr sandbox = Table::record({{"given", 20}});
    Console& console = openConsole(sandbox);
    EXPECT_EQ(console.docommand("made = given + 1; given = nil; return math"), Value());
    // The failing call to missing() neither throws nor undoes the assignment before it: 21 * 2 =
    // 42 stays.
    console.docommand("made = made * 2; missing()");
    EXPECT_EQ(sandbox->field("made"), Value(42));
    EXPECT_TRUE(sandbox->field("given").isNil());
    EXPECT_EQ(*gui.host().console().run("return made", nullptr), Value());
}

TEST_F(Typing, ScriptedTextGoesToTheFieldWithTheFocus) {
    auto& first = page.add<TextField>(px(0, 0), px(200, 30), "a");
    auto& second = page.add<TextField>(px(0, 50), px(200, 30), "");
    user.type("lost");
    user.click(centre(first));
    ASSERT_TRUE(engine.script().add(R"({"text": "bü\b\rc"})"));
    user.frames();
    // The backspace removes the two bytes of ü together, and the carriage return becomes a line
    // break.
    EXPECT_EQ(first.getText(), "ab\nc");
    EXPECT_EQ(first.getStyle(), "textfield.focused");

    user.click(centre(second));
    user.type("\bd");
    EXPECT_EQ(second.getText(), "d");
    EXPECT_EQ(first.getStyle(), "textfield.default");
}

}  // namespace
}  // namespace storyrt::gui
