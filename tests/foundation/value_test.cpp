/*
 * Tests single values and the layers that read them: conversion from and to text, copying,
 * equality, vectors and poses, and content definitions with fallbacks. Most inputs are written as
 * table text and parsed, so these tests also depend on the reader. The definition tests share a
 * fixture whose log is recorded, because a silent fallback and a warned one return the same value
 * and differ only in the log.
 */
#include <climits>
#include <cmath>

#include <gmock/gmock.h>

#include "storyrt/foundation/definition.hpp"
#include "storyrt/foundation/table.hpp"
#include "storyrt/foundation/table_text.hpp"
#include "storyrt/foundation/value_math.hpp"
#include "storyrt/foundation/version.hpp"
#include "storyrt/math/scalar.hpp"
#include "support/recorded_log.hpp"

namespace storyrt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The result is unpacked unchecked, so the text must be valid table text.
Value parsed(std::string_view text) {
    return *table_text::read(text);
}

TEST(Value, OnlyAWholeNumeralIsANumber) {
    // Blanks around a numeral, a sign and hexadecimal digits are accepted. Numbers too large or
    // too small for a double become infinity or 0 instead of failing.
    const std::pair<const char*, double> numerals[] = {{" 12\n", 12}, {"-.5", -0.5},  {"+1e2", 100},
                                                       {"5.", 5},     {"-0x1F", -31}, {"1e999", math::infinity},
                                                       {"1e-999", 0}};
    for (const auto& [text, number] : numerals) EXPECT_EQ(toNumber(text), number) << text;
    // The whole text has to be a numeral: "12px" is not cut to 12, and the words inf and nan are
    // refused.
    for (const char* text : {"", " ", "-", ".", "--1", "- 1", "1 2", "1e", "12px", "0x", "0x-1", "inf", "nan"}) {
        EXPECT_EQ(toNumber(text), std::nullopt) << text;
    }
    EXPECT_EQ(toNumber(true), std::nullopt);
}

TEST(Value, NumbersBecomeTextsAndIntegersHarmlessly) {
    // The sum is really 0.30000000000000004; rounding to 14 significant digits hides the error.
    // For the same reason 1e14, which has 15 digits, comes out with an exponent.
    EXPECT_EQ(toText(Value(0.1 + 0.2)), "0.3");
    EXPECT_EQ(toText(Value(1e14)), "1e+14");
    EXPECT_EQ(toText(Value(false)), "false");
    // The fraction is cut off towards zero. Numbers beyond the range of an int stop at its ends,
    // and NaN gives 0.
    EXPECT_EQ(toInt(-2.9), -2);
    EXPECT_EQ(toInt(1e300), INT_MAX);
    EXPECT_EQ(toInt(-math::infinity), INT_MIN);
    EXPECT_EQ(toInt(std::nan("")), 0);
}

TEST(Value, CopiesAndAssignmentsBetweenEveryKindKeepTheContent) {
    const auto table = Table::make();
    // Texts on both sides of the longest that a value holds in itself, and one with a zero byte.
    const std::string texts[] = {"", std::string("a\0b", 3), std::string(15, 'y'), std::string(16, 'z'),
                                 std::string(100, 'x')};
    // NaN is among the values and is not equal to itself, so the checks below compare kinds and
    // texts.
    std::vector<Value> all{Value(), false, true, 0.5, std::nan(""), table};
    all.insert(all.end(), std::begin(texts), std::end(texts));
    for (const Value& from : all) {
        for (const Value& to : all) {
            // The target starts as a copy of each value in turn, so each kind of old content has
            // to give way to each kind of new content.
            Value copied = to;
            copied = from;
            EXPECT_EQ(copied.kind(), from.kind());
            EXPECT_EQ(toText(copied), toText(from));
            Value moved = to;
            Value source = from;
            moved = std::move(source);
            EXPECT_EQ(toText(moved), toText(from));
            // What is left behind is still a whole value: a table kind always has its table.
            Value constructed(std::move(moved));
            EXPECT_EQ(toText(constructed), toText(from));
            // A moved-from value may be nil or still hold its content, but nothing in between.
            for (const Value* left : {&source, &moved}) {
                EXPECT_TRUE(left->isNil() || toText(*left) == toText(from));
                EXPECT_EQ(left->kind() == Value::Kind::Table, left->table() != nullptr);
            }
        }
        Value self = from;
        // An assignment that freed its old content first would then copy from what it had just
        // freed.
        self = *&self;
        EXPECT_EQ(toText(self), toText(from));
    }
    EXPECT_EQ(Value(table).table(), table.get());
    // A null table pointer becomes nil, which keeps the rule that a value of the table kind has a
    // table.
    EXPECT_EQ(Value(TablePtr()), Value());
}

TEST(Value, EqualityWantsTheSameKindAndContent) {
    const auto table = Table::make();
    EXPECT_EQ(Value(), Value());
    EXPECT_EQ(Value(2), Value(2.0));
    EXPECT_NE(Value(std::nan("")), Value(std::nan("")));
    EXPECT_NE(Value(1), Value("1"));
    EXPECT_NE(Value(false), Value());
    EXPECT_EQ(Value(std::string(40, 'a')), Value(std::string(40, 'a')));
    // One text is at the longest length held inside the value and the other just beyond it.
    EXPECT_NE(Value(std::string(15, 'a')), Value(std::string(16, 'a')));
    // The length counts, so a zero byte does not end the comparison.
    EXPECT_NE(Value(std::string("a\0b", 3)), Value("a"));
    EXPECT_EQ(Value(table), Value(table));
    // Both tables are empty, yet they differ: tables are compared by identity, not by content.
    EXPECT_NE(Value(table), Value(Table::make()));
}

TEST(Value, ComponentsComeFromTheirPositionThenTheirName) {
    // Position 1 wins over the name "x". Position 2 holds a text, so y becomes 0 and the name "y"
    // is not tried. Position 3 is absent, so z comes from its name and is 9.
    EXPECT_EQ(toVector3(parsed(R"({1,"2",["x"]=7,["y"]=8,["z"]=9})")), (Vector3{1, 0, 9}));
    EXPECT_EQ(toVector4(parsed("{1}")), (Vector4{1, 0, 0, 0}));
    // A missing fourth component becomes 1, not 0, so three zeros give the identity rotation.
    EXPECT_EQ(toQuaternion(parsed("{0,0,0}")), Quaternion::identity);
    EXPECT_EQ(toColor(parsed(R"({["g"]=1})")), Color::green);
    EXPECT_EQ(toSRT(parsed("{}")), SRT{});
    EXPECT_EQ(toVector2(5), std::nullopt);
}

TEST(Value, ValueTypesSurviveTableText) {
    // The rotation's last component is a real 0. If it were lost or taken for missing, it would
    // come back as 1.
    const SRT pose{{1, 2, 3}, {4, 5, 6, 0}, {7, 8, 9}};
    const Color color{0.1, 0.2, 0.3, 0};
    EXPECT_EQ(toSRT(parsed(*table_text::val_to_str(toValue(pose)))), pose);
    EXPECT_EQ(toColor(parsed(*table_text::val_to_str(toValue(color)))), color);
    EXPECT_EQ(*table_text::val_to_str(toValue(Vector2{1, 2})), R"({["x"]=1,["y"]=2})");
}

struct Content : testing::Test {
    // Parses the text and gives it the path "def", with which the warnings in these tests begin.
    Definition def(std::string_view text) const { return {parsed(text), "def", log}; }

    test::RecordedLog recorded;
    // Must be declared after the recorder, because members are built in order and the log is built
    // from it.
    Log log{recorded};
};

TEST_F(Content, WhatIsMissingOrFalseGivesTheFallbackSilently) {
    const auto story = def(R"({["off"]=false,["zero"]=0,["time"]="2.5",[7]=1})");
    // Stepping through a missing entry gives another missing one, so a long chain needs no checks
    // on the way.
    EXPECT_EQ(story["missing"]["deeper"][3].number(4), 4);
    EXPECT_EQ(story["off"].vector3(Vector3::up), Vector3::up);
    EXPECT_EQ(story["off"].orElse(story["time"]).number(), 2.5);
    // Zero is a value, unlike false, so it is turned into text and the fallback is not used.
    EXPECT_EQ(story["zero"].text("none"), "0");
    EXPECT_TRUE(story["missing"].flag(true) && !story["off"].flag(true));
    // The entry under the number 7 is left out. The rest come in key order, off, time, zero, which
    // puts "time" at index 1.
    ASSERT_EQ(story.fields().size(), 3U);
    EXPECT_EQ(story.fields()[1].key(), "time");
    EXPECT_THAT(recorded.lines, IsEmpty());
}

TEST_F(Content, AWrongKindWarnsOnceWithItsPath) {
    const auto story = def(R"({["actions"]={"a",{["time"]="soon"}},["pose"]={["position"]={1,"up"},["scale"]=2}})");
    EXPECT_EQ(story["actions"][2]["time"].number(4), 4);
    EXPECT_THAT(story["actions"].texts(), ElementsAre("a"));
    // The text at position 2 gives 0 with a warning and the absent third component gives 0 without
    // one. The scale is no table, so the default scale stays.
    EXPECT_EQ(story["pose"].pose(), (SRT{{1, 0, 0}}));
    EXPECT_THAT(recorded.warnings,
                ElementsAre("def.actions[2].time: expected a number, found a string; using 4 (the default)",
                            "def.actions[2]: expected a string, found a table; ignoring it",
                            "def.pose.position[2]: expected a number, found a string; using 0",
                            "def.pose.scale: expected a table, found a number; ignoring it"));
}

TEST_F(Content, OnlyABooleanIsATruthValue) {
    const auto story = def(R"({["yes"]=true,["no"]=false,["word"]="false",["one"]=1,["zero"]=0,["list"]={}})");
    struct Case {
        const char* key;
        bool fallback;
        bool read;
        // Null means that the read must leave no warning.
        const char* warning;
    };
    for (const Case& given : {
             Case{"yes", false, true, nullptr},
             Case{"no", true, false, nullptr},
             Case{"missing", true, true, nullptr},
             Case{"word", false, false, "def.word: expected a boolean, found a string; using false (the default)"},
             Case{"word", true, true, "def.word: expected a boolean, found a string; using true (the default)"},
             Case{"one", false, false, "def.one: expected a boolean, found a number; using false (the default)"},
             Case{"zero", true, true, "def.zero: expected a boolean, found a number; using true (the default)"},
             Case{"list", false, false, "def.list: expected a boolean, found a table; using false (the default)"},
         }) {
        EXPECT_EQ(story[given.key].flag(given.fallback), given.read) << given.key;
        // Takes the warnings out and leaves the list empty, so each case sees only its own.
        const auto warnings = std::exchange(recorded.warnings, {});
        if (given.warning) {
            EXPECT_THAT(warnings, ElementsAre(given.warning));
        } else {
            EXPECT_THAT(warnings, IsEmpty()) << given.key;
        }
    }
}

TEST_F(Content, AVersionIsExactlyThreeGroupsOfDigits) {
    // The leading zero is dropped from the number 3 but kept in the version string.
    EXPECT_EQ(*table_text::val_to_str(toValue(version("2.03.45", log))),
              R"({["majorVersion"]=2,["minorVersion"]=3,["patchVersion"]=45,["versionString"]="2.03.45"})");
    EXPECT_THAT(recorded.lines, IsEmpty());
    for (const std::string text : {"", "2.3", "2.3.4.5", " 2.3.4", "2.3.4b", "2..4", "2.-3.4"}) {
        // One malformed group spoils the whole: "2.3" gives major version 0, not 2.
        EXPECT_EQ(version(text, log).majorVersion, 0);
        EXPECT_THAT(std::exchange(recorded.warnings, {}),
                    ElementsAre("Malformed version string passed to version(): " + text));
    }
}

}  // namespace
}  // namespace storyrt
