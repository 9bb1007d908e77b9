/*
 * Checks the text form of values in both directions: what the writer gives, what the reader takes,
 * and where both give up. Round trips compare texts rather than values, since NaN differs from
 * itself and tables are equal only to themselves. The failure cases cover broken grammar, too much
 * nesting, too many entries and tables that contain themselves.
 */
#include "storyrt/foundation/table_text.hpp"

#include <gmock/gmock.h>

#include "storyrt/foundation/ancestry.hpp"
#include "storyrt/foundation/utilities.hpp"
#include "storyrt/math/scalar.hpp"

namespace storyrt {
namespace {

using table_text::read;
using table_text::val_to_str;

// Wraps the number 1 in as many single-item lists as depth says; a depth of 0 gives the bare
// number.
Value nested(std::size_t depth) {
    Value value = 1;
    for (std::size_t level = 0; level < depth; ++level) value = Table::list({value});
    return value;
}

TEST(TableText, WritesAndReadsEachForm) {
    // Control bytes are written with three digits, so the byte 1 followed by the character 7
    // becomes \0017 and the 7 is not read as part of the escape. Texts with double quotes but no
    // single ones go in single quotes; a text with both needs escapes.
    const std::pair<Value, std::string> cases[] = {
        {Value(), "nil"},
        {Table::make(), "{}"},
        {Table::list({1, 2, Value(), 4}), "{1,2,[4]=4}"},
        {Table::record({{1, 10}, {"name", "x"}, {2.5, false}, {true, Table::make()}}),
         R"({10,[true]={},[2.5]=false,["name"]="x"})"},
        {Table::list({-1.5, 1e20, 1e-7, 1.0 / 3}), "{-1.5,1e+20,1e-07,0.33333333333333}"},
        {Table::list({math::infinity, -math::infinity, -std::nan("")}), "{math.huge,-math.huge,0/0}"},
        {R"(say "hi")", R"('say "hi"')"},
        {"it's", R"("it's")"},
        {R"("it's")", R"("\"it's\"")"},
        {"a\nb\\n\r\t\x01"
         "7\x7f",
         R"("a\nb\\n\013\009\0017\127")"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(*val_to_str(value), text);
        EXPECT_EQ(*val_to_str(*read(text)), text);
    }
    EXPECT_EQ(*table_text::tostring(nullptr), "nil");
    EXPECT_EQ(*table_text::key_to_str("a \"b\""), R"(['a "b"'])");
}

TEST(TableText, EveryShortTextOfAwkwardBytesReadsBackUnchanged) {
    std::vector<std::string> texts{""};
    // The list grows while it is walked, shorter texts first, so the loop ends at the first text
    // of four bytes. Nine bytes give 1 + 9 + 81 + 729 + 6561 = 7381 texts.
    for (std::size_t next = 0; texts[next].size() < 4; ++next) {
        for (const char c : {'\\', 'n', '\n', '\r', '"', '\'', '\0', '1', '\xff'}) texts.push_back(texts[next] + c);
    }
    for (const auto& text : texts) {
        // The text serves as key and as value, so both places have to survive the round trip.
        const auto back = read(*val_to_str(Table::record({{text, text}})));
        ASSERT_TRUE(back) << text;
        ASSERT_EQ((*back)[text], text);
    }
}

TEST(TableText, ReadsWhatItWouldNotWrite) {
    // A backslash before a letter that forms no escape stays in the text.
    EXPECT_EQ(*read(R"("C:\temp")"), "C:\\temp");
    // Inside single quotes a backslash is an ordinary character, so the last one does not escape
    // the closing quote.
    EXPECT_EQ(*read(R"('a\"\')"), "a\\\"\\");
    EXPECT_EQ(*read("-1e999"), -math::infinity);
    // Older files: numbers the writer no longer gives, control characters as they are, and a backslash before digits.
    EXPECT_EQ(*val_to_str(*read("{inf,-inf,nan}")), "{math.huge,-math.huge,0/0}");
    // The pair of backslashes becomes one, and the digits after it stay digits instead of turning
    // into the byte 1.
    EXPECT_EQ(*read("\"a\rb\\\\001\""), "a\rb\\001");
    EXPECT_EQ(*read("1E-999"), 0);
    // The key 3 arrives before positions 1 and 2 are filled, and still ends up in the list behind
    // them.
    EXPECT_EQ(*val_to_str(*read("{[3]=3,1,2}")), "{1,2,3}");
}

TEST(TableText, RefusesAnythingOutsideTheGrammar) {
    for (const char* text :
         {"",   "{1, 2}", "{1,}", "{,}", "{nil}", "{a=1}", "{[1]}",  "{[1]=}",    "{[nan]=1}", "{}\n",   "{}{}",
          "1.", ".5",     "+1",   "1e",  "0x10",  "1+1",   "truely", "os.exit()", "'a\"",      "\"a\\\""}) {
        EXPECT_FALSE(read(text)) << text;
    }
    // Bytes are counted from 0: the semicolon comes after {, 1, the comma and 2.
    EXPECT_EQ(read("{1,2;3}").failure().message, "expected ',' or '}' at byte 4");

    const std::string whole = R"({1.5e3,["a"]={'"',true},[-inf]="\\"})";
    EXPECT_TRUE(read(whole));
    // Cutting the text anywhere, even just before the last brace, must fail rather than give a
    // partial value.
    for (std::size_t size = 0; size < whole.size(); ++size) EXPECT_FALSE(read(whole.substr(0, size))) << size;
}

TEST(TableText, ReaderWriterAndCopyShareOneDepthLimit) {
    const auto deepest = val_to_str(nested(Ancestry::maxDepth));
    EXPECT_TRUE(read(*deepest));
    EXPECT_TRUE(deepcopy(nested(Ancestry::maxDepth)));

    // One more pair of braces makes the text one level deeper than the limit.
    EXPECT_FALSE(read('{' + *deepest + '}'));
    EXPECT_FALSE(val_to_str(nested(Ancestry::maxDepth + 1)));
    EXPECT_FALSE(deepcopy(nested(Ancestry::maxDepth + 1)));

    // Tables opened in key position nest as well. The reader has to answer with a failure here and
    // not exhaust the stack.
    std::string keys;
    for (int level = 0; level < 100'000; ++level) keys += "{[";
    EXPECT_FALSE(read(keys));
}

TEST(TableText, ReaderAndWriterShareOneLimitOnEntries) {
    const auto list = Table::make();
    for (std::size_t entry = 0; entry < Ancestry::maxWeight; ++entry) list->append(0);
    const auto largest = val_to_str(list);
    ASSERT_TRUE(largest);
    EXPECT_TRUE(read(*largest));

    // Replacing the opening brace with "{0," puts one entry in front of a text that is already at
    // the limit.
    EXPECT_THAT(read("{0," + largest->substr(1)).failure().message, testing::HasSubstr("too many entries"));
    list->append(0);
    EXPECT_FALSE(val_to_str(list));
}

// Written from the last key to the first: each goes before all the others that the table holds.
TEST(TableText, AMillionKeysInReverseOrderAreReadWithoutQuadraticTime) {
    constexpr int count = 1'000'000;
    std::string text = "{";
    // The keys run -1, -2, -3 and so on, each smaller than the last. Shifting a sorted row for
    // each insertion would move about 500 billion entries in all.
    for (int key = 1; key <= count; ++key) text += "[-" + std::to_string(key) + "]=" + std::to_string(key) + ",";
    // Turns the last comma into the closing brace, as the reader refuses a trailing comma.
    text.back() = '}';
    const auto table = read(text);
    ASSERT_TRUE(table) << table.failure().message;
    const auto& keyed = table->table()->keyed();
    ASSERT_EQ(keyed.size(), std::size_t{count});
    EXPECT_EQ(keyed.begin()->first, -count);
    EXPECT_EQ(keyed.rbegin()->first, -1);
    EXPECT_EQ(table->table()->get(-12345), 12345);
}

TEST(TableText, ACycleIsReportedButASharedTableIsWrittenTwice) {
    const auto inner = Table::list({1});
    // The same table twice side by side is no cycle; only a table found inside itself is.
    const auto outer = Table::list({inner, inner});
    EXPECT_EQ(*val_to_str(outer), "{{1},{1}}");

    inner->set("parent", outer);
    EXPECT_EQ(val_to_str(outer).failure().message, "a table holds itself");
    EXPECT_EQ(deepcopy(outer).failure().message, "a table holds itself");
    // The two tables now hold each other, so the ring must be broken for them to be freed.
    dismantle(outer);
}

}  // namespace
}  // namespace storyrt
