/*
 * Feeds small stories values of the wrong kind and checks two things: what the story does in their
 * place, and the exact warning that names the path and the fallback. The first test runs one table
 * of values through several readers of flags, each given as a lambda that builds a fresh story.
 * The second covers numbers, action times and command arguments.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/audio_story.hpp"
#include "support/test_story.hpp"

namespace storyrt {
namespace {

using test::AudioStory;
using test::TestStory;

/// A value for a truth-valued key, what it counts as, and the kind that its warning names.
struct FlagCase {
    // Source text that is pasted into the script as it stands, so the inner quotes of "\"false\""
    // make it a string there.
    const char* value;
    bool on;
    const char* wrongKind;  ///< Null where no warning is due.
};

// Lua itself takes all values but nil and false as true, so "true", 1, 0 and an empty table would
// switch a flag on if a reader relied on that.
constexpr FlagCase flagCases[] = {
    {"true", true, nullptr}, {"false", false, nullptr}, {"\"false\"", false, "string"}, {"\"true\"", false, "string"},
    {"1", false, "number"},  {"0", false, "number"},    {"{}", false, "table"}};

// Only for cases with a `wrongKind`, since a null one cannot be formatted.
std::string wrongFlag(std::string_view path, const FlagCase& given) {
    return fmt::format("{}: expected a boolean, found a {}; using false (the default)", path, given.wrongKind);
}

/// Each reader counts a flag as on only when it is true, and warns once of any other value, saying what it uses.
template <class Read>
void expectFlags(std::string_view path, const Read& read) {
    for (const FlagCase& given : flagCases) {
        // `read` points this at the log of the story that it has just built. That story must still
        // be alive after the call, so the callers keep it outside the lambda.
        test::RecordedLog* log = nullptr;
        EXPECT_EQ(read(given.value, log), given.on) << path << " = " << given.value;
        ASSERT_TRUE(log);
        // Counts the complaints about any path, so a second one from elsewhere fails too. The next
        // check ties the single one to this path.
        EXPECT_EQ(log->count("expected a boolean"), given.wrongKind ? 1 : 0) << path << " = " << given.value;
        if (given.wrongKind) {
            EXPECT_EQ(log->count(wrongFlag(path, given)), 1) << path << " = " << given.value;
        }
    }
}

TEST(ContentMistakes, OnlyTrueSwitchesAFlagOn) {
    std::optional<TestStory> story;
    std::optional<AudioStory> sounds;

    // The state lasts 0.05 seconds. If it does not loop, it ends within the 12 frames and "done"
    // leads to "next", so still being in "start" shows that the flag was on.
    expectFlags("def.Main.states.start.looping", [&](const char* value, test::RecordedLog*& log) {
        story.emplace(fmt::format(R"(machine("Main", {{start = {{duration = 0.05, looping = {},
                                      transitions = {{{{onevent = "done", dest = "next"}}}}}}, next = {{}}}}))",
                                  value));
        story->frames(12);
        log = &story->log;
        return story->state() == "start";
    });
    // With a duration of 100 the state cannot end in 3 frames, so "next" is reached only if the
    // transition may interrupt.
    expectFlags("def.Main.states.start.transitions[1].interrupt", [&](const char* value, test::RecordedLog*& log) {
        story.emplace(fmt::format(R"(machine("Main", {{start = {{duration = 100,
                                      transitions = {{{{onevent = "go", dest = "next", interrupt = {}}}}}}}, next = {{}}}}))",
                                  value));
        story->story.broadcast("go");
        story->frames(3);
        log = &story->log;
        return story->state() == "next";
    });
    // Read from the sound's playhead, with no need to run frames.
    expectFlags("def.audioclips.music.looping", [&](const char* value, test::RecordedLog*& log) {
        sounds.emplace("", fmt::format("def.audioclips.music.looping = {}", value));
        log = &sounds->log;
        return sounds->sound("music").playhead.looping;
    });
}

TEST(ContentMistakes, AWrongValueSaysWhatIsUsedInstead) {
    // A wrong value has one of several outcomes: -1 is used as it is, a string for a duration is
    // ignored, a wrong third argument of `setPan` counts as left out, and a wrong first argument
    // of `cameraSetFOV` stops the command. Positions in the paths count from 1, as in Lua.
    const struct {
        const char* state;
        const char* warning;
    } cases[] = {
        {"duration = -1", "def.Main.states.start.duration: expected seconds, 0 or more, found -1; using it as it is"},
        {"duration = \"long\"", "def.Main.states.start.duration: expected a number, found a string; ignoring it"},
        {"actions = {{time = {}, commands = {}}}",
         "def.Main.states.start.actions[1].time: expected a number, found a table; ignoring it"},
        {"actions = {{time = 0, commands = {{\"setGlobalVariableOp\", {\"x\", {}, 1}}}}}",
         "def.Main.states.start.actions[1].commands[1]: setGlobalVariableOp: expected a string as argument 2, found a "
         "table; not running it (a condition then fails)"},
        {"actions = {{time = 0, commands = {{\"setPan\", {\"music\", 0.5, \"soon\"}}}}}",
         "def.Main.states.start.actions[1].commands[1]: setPan: expected a number as argument 3, found a string; "
         "taking it as left out"},
        {"actions = {{time = 0, commands = {{\"cameraSetFOV\", {\"wide\"}}}}}",
         "def.Main.states.start.actions[1].commands[1]: cameraSetFOV: expected a number as argument 1, found a string; "
         "not running it (a condition then fails)"},
    };
    for (const auto& given : cases) {
        // The state is an argument and not part of the format, so its own braces are not doubled.
        // Two frames are enough for actions at time 0 to run and warn.
        TestStory test(fmt::format(R"(machine("Main", {{start = {{{}}}}}))", given.state));
        test.frames(2);
        EXPECT_EQ(test.log.count(given.warning), 1) << given.state << testing::PrintToString(test.log.warnings);
    }
}

}  // namespace
}  // namespace storyrt
