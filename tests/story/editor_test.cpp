/*
 * Sends the editor's JSON commands to a running story and checks what they change: the light
 * definitions, the scene nodes, the debug settings, the clock and the override file. An edit goes
 * into the definitions in memory and is then written as a Lua module, which the tests load into a
 * second story to see that it says the same. Refused commands are told apart by the log: an error
 * for a malformed one, a warning for one that is ignored.
 */
#include <cmath>
#include <filesystem>

#include <gmock/gmock.h>

#include "nlohmann/json.hpp"
#include "storyrt/foundation/table_text.hpp"
#include "storyrt/math/scalar.hpp"
#include "support/near.hpp"
#include "support/test_story.hpp"

namespace storyrt::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// Tests cut this text at the first "machine" to keep the machine and drop the light, so that word
// must not occur earlier.
constexpr std::string_view litStory = R"(
    def.lights.sun = {type = "PointLight", wrap = 0.5}
    machine("Main", {start = {active = {"sun"}, actions = {segment}}, other = {}}))";

constexpr std::string_view overrideFile = "test/scripts/data/override.lua";

// The second story gets its light from the written module alone, so a value that the module left
// out would be missing there. No command asks for the file; the edits by themselves cause it to be
// written.
TEST(EditorLink, LightEditsAreWrittenBackAsAModule) {
    TestStory test(litStory);
    for (const auto* command : {R"({"cmd": "setWrap", "name": "sun", "values": [0.25]})",
                                R"({"cmd": "setLightColor", "name": "sun", "color": [1, 0.5, 0]})",
                                R"({"cmd": "setSpotAngles", "name": "sun", "values": [1, 2]})",
                                R"({"cmd": "setRange", "name": "sun", "values": [3, 4]})",
                                R"({"cmd": "setType", "name": "sun", "type": "Quillmere", "id": 2})",
                                R"({"cmd": "setPos", "name": "sun", "values": [5, 6, 7]})",
                                R"({"cmd": "setDir", "name": "sun", "values": [0, 1, 0, 0]})"}) {
        test.engine.command(command);
    }
    EXPECT_EQ(test.node("sun").getPosition(), (Vector3{5, 6, 7}));

    const auto module = test.folder.read(overrideFile);
    // data() is good for a C string here because the view reaches to the end of a literal, which
    // ends in a zero.
    TestStory edited(module + litStory.substr(litStory.find("machine")).data());
    const auto sun = edited.story.definitions()["lights"]["sun"];
    EXPECT_EQ(sun["type"].text(""), "Quillmere");
    EXPECT_EQ(sun["wrap"].number(), 0.25);
    EXPECT_EQ(sun["diffuse"].vector3(), (Vector3{1, 0.5, 0}));
    EXPECT_EQ(sun["spotAngle"].vector2(), (Vector2{1, 2}));
    EXPECT_EQ(sun["range"].vector2(), (Vector2{3, 4}));
    // The local transform covers setPos and setDir together, which the definitions checked above
    // do not show.
    EXPECT_EQ(edited.node("sun").getLocal(), test.node("sun").getLocal());
}

// The edit is made to sun, yet the module must carry the other light too. Its name holds a
// carriage return, and its numbers are infinite or not a number, for which Lua has no literals.
TEST(EditorLink, TheOverrideFileLoadsBackWhatNoNumberOrTextCanSay) {
    const std::string odd = R"(def.lights["odd\rname"] = {type = "PointLight", range = {1, math.huge}, wrap = 0/0,
                                                       spotAngle = {-math.huge, 0}})";
    TestStory test(odd + litStory.data());
    test.engine.command(R"({"cmd": "setWrap", "name": "sun", "values": [0.25]})");
    EXPECT_FALSE(test.story.hasUnwrittenOutput());

    const auto module = test.folder.read(overrideFile);
    TestStory edited(module + litStory.substr(litStory.find("machine")).data());
    const auto light = edited.story.definitions()["lights"]["odd\rname"];
    EXPECT_EQ(light["range"].vector2(), (Vector2{1, math::infinity}));
    EXPECT_EQ(light["spotAngle"].vector2(), (Vector2{-math::infinity, 0}));
    // NaN equals nothing, itself included, so it needs isnan. The fallback of 0 would show up as a
    // failure if the field held no number.
    EXPECT_TRUE(std::isnan(light["wrap"].number(0)));
}

TEST(EditorLink, AnOverrideFileThatCannotBeWrittenIsAWarningThatTheStoryRemembers) {
    TestStory test(litStory);
    // A folder in the place of the file makes it impossible to open for writing.
    std::filesystem::create_directories(test.folder / overrideFile);
    test.engine.command(R"({"cmd": "setWrap", "name": "sun", "values": [0.25]})");
    EXPECT_THAT(test.log.warnings, ElementsAre(HasSubstr("override.lua")));
    EXPECT_TRUE(test.story.hasUnwrittenOutput());
    // The edit still holds in memory; just the file is missing.
    EXPECT_EQ(test.story.definitions()["lights"]["sun"]["wrap"].number(), 0.25);
}

TEST(EditorLink, BadCommandsAreErrorsAndChangeNothing) {
    TestStory test(litStory);
    // The definitions as text, so that one comparison before and after covers each field of the
    // lights.
    const auto lights = [&] { return *table_text::val_to_str(test.story.definitions()["lights"].value()); };
    const auto before = lights();
    // Each of these must give exactly one error. They range from wrong counts and types of values
    // to a command nested 50,000 brackets deep, which must be refused without exhausting the
    // stack.
    const std::string refused[] = {
        R"({"cmd": "serialize", "name": "sun"})",
        R"({"cmd": "setWrap", "name": "sun", "values": []})",
        R"({"cmd": "setWrap", "name": "sun", "values": [1, null, 2]})",
        R"({"cmd": "setRange", "name": "sun", "values": [1, 2, 3]})",
        R"({"cmd": "setPos", "name": "sun", "values": [1, "2", 3]})",
        R"({"cmd": "setDir", "name": "sun", "values": 7})",
        R"({"cmd": "setType", "name": "sun", "type": "PointLight"})",
        R"({"cmd": "setWrap", "name": 3, "values": [1]})",
        R"({"cmd": "setDebugColor", "name": "textcolor", "color": [1, 0, 0]})",
        R"({"cmd": "setDebugFlag"})",
        R"({"cmd": "createParticleEmitter", "name": "a", "parentName": [], "uri": "b"})",
        R"({"cmd": )" + std::string(50'000, '[') + std::string(50'000, ']') + "}",
        R"({"cmd": "fly"})",
        R"({"name": "sun"})",
    };
    for (const auto& command : refused) {
        test.log.errors.clear();
        test.engine.command(command);
        EXPECT_THAT(test.log.errors, SizeIs(1)) << command.substr(0, 80);
    }
    // The log was cleared before each command, so this is the error of the last one, which has no
    // cmd.
    EXPECT_THAT(test.log.errors, ElementsAre("Unknown RPC command: nil"));

    // What is not a JSON object, or names something that is no light, gives a warning instead.
    for (const auto* ignored : {"", "[1]", "{", R"({"cmd": "setWrap", "name": "MainCamera", "values": [1]})",
                                R"({"cmd": "setWrap", "name": "moon", "values": [1]})"}) {
        test.log.warnings.clear();
        test.engine.command(ignored);
        EXPECT_THAT(test.log.warnings, SizeIs(1)) << ignored;
    }
    EXPECT_THAT(test.log.warnings, ElementsAre(R"(RPCCMD.setWrap: there is no light "moon")"));
    // This is still the error left by the loop above, so the ignored commands added none.
    EXPECT_THAT(test.log.errors, SizeIs(1));
    EXPECT_EQ(lights(), before);
    // Reading throws because none of the commands caused the file to be written.
    EXPECT_ANY_THROW(test.folder.read(overrideFile));
    EXPECT_FALSE(test.runtime.failed());
}

TEST(EditorLink, PausesStepsAndResumesTheStory) {
    TestStory test(litStory, {.fps = 4});
    const auto& state = *test.story.machines().findFSM("Main")->currstate();
    // The cases build on each other at 0.25 s a frame. Four frames after the pause add nothing, a
    // step lets one of four through (0.25), and resuming lets through all four (1.25).
    for (const auto& [command, time] : {std::pair{"pauseMovie", 0.0}, {"stepMovie", 0.25}, {"resumeMovie", 1.25}}) {
        test.engine.command(nlohmann::json{{"cmd", command}}.dump());
        test.frames(4);
        EXPECT_EQ(state.totalTime(), time) << command;
    }
}

TEST(EditorLink, SetsDebugFlagsWithinBounds) {
    TestStory test(litStory);
    const auto& debug = test.story.debug();
    test.engine.command(R"({"cmd": "setDebugFlag", "flagName": "overlay", "flagValue": false})");
    EXPECT_TRUE(debug.overlay) << "only the number 0 clears a flag";
    test.engine.command(R"({"cmd": "setDebugFlag", "flagName": "overlay", "flagValue": 0})");
    EXPECT_FALSE(debug.overlay);

    // Text that reads as a number counts as one, and numbers are held between 1 and 200. Text that
    // does not gives 14, not the 1 that the case before left behind.
    for (const auto& [value, size] : {std::pair{"\"20\"", 20}, {"1e300", 200}, {"-5", 1}, {"\"big\"", 14}}) {
        test.engine.command(R"({"cmd": "setDebugInt", "name": "fontsize", "value": )" + std::string(value) + "}");
        EXPECT_EQ(debug.fontsize, size) << value;
    }
    test.engine.command(R"({"cmd": "setDebugColor", "name": "textcolor", "color": [1, 0, 0, 1]})");
    EXPECT_EQ(debug.textcolor, Color::red);
}

TEST(EditorLink, CreatesEmittersAndAnswersDirectCalls) {
    TestStory test(litStory);
    test.engine.command(
        R"({"cmd": "createParticleEmitter", "name": "sparks", "parentName": "sun", "uri": "test:a.vkp"})");
    // The emitter is a node in the scene below the light's node but no object of the story, so the
    // story's own lookup does not find it.
    EXPECT_EQ(test.story.scene()->find("sparks")->getParent(), test.story.find("sun")->node());
    EXPECT_FALSE(test.story.find("sparks"));

    auto& rpc = test.story.rpc();
    // The machine has a state preload_sync that the script does not define, and the order of the
    // names is left open.
    EXPECT_THAT(nlohmann::json::parse(rpc.getAllStatesAsJson())["Main"].get<std::vector<std::string>>(),
                testing::UnorderedElementsAre("start", "other", "preload_sync"));
    EXPECT_EQ(rpc.getAudioEmitter("sun"), "");
    EXPECT_NE(rpc.getAudioEmitter("GlobalSurroundEmitter"), "");
    // The answer is JSON text, which is why the name comes with its quotes.
    EXPECT_EQ(rpc.quickSave(), "\"quicksave_1\"");
    EXPECT_TRUE(rpc.quickLoad());
    EXPECT_FALSE(rpc.restoreCheckpoint("../saves/quicksave_1"));
    EXPECT_THAT(test.log.errors.back(), HasSubstr("path separator"));
}

}  // namespace
}  // namespace storyrt::test
