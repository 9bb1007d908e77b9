/*
 * Runs the player as a separate process on a small story package and checks its exit status,
 * messages, trace and files. The fixture writes the package into a temporary folder,
 * writePackage() appends Lua to change the story, play() runs it from that folder, and trace()
 * adds --trace and parses one JSON object per frame. Status 0 stands for success, 1 for a failure
 * while working and 2 for wrong usage. Entries of a parsed trace count from zero, while frame
 * numbers in the input and the trace count from one.
 */
#include <filesystem>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "support/process.hpp"

namespace storyrt::test {
namespace {

using nlohmann::json;
using testing::ContainsRegex;
using testing::HasSubstr;
using Arguments = std::vector<std::string>;

// The state "first" loops until "other" is reported as installed; "last" then launches it, which
// ends the run. The table states is a Lua global and the two helper functions are locals of the
// same chunk, so text appended by writePackage() can use all of them. The position of 1 / 3 shows
// whether the trace keeps the full precision of a number.
constexpr const char* story = R"(
local function global(name, operator, value) return {"setGlobalVariableOp", {name, operator, value}} end
local function onBegin(...) return {{onevent = "begin", command = {"startSegment"}}, {onevent = "begin", commands = {...}}} end

def.cameras = {Eye = {type = "Camera", transform = {position = Vector3(0, 1.5, 0)}, proj = persp(48.7955, 1, 100)},
               MainCameraRig = {type = "Transform"}}
def.atmospherics = {DefaultAtmospherics = {type = "Atmospherics"}}
def.actors = {box = {type = "Transform", transform = {position = Vector3(1 / 3, 2, 3)}}}
def.renderviews = {view = {scale = 1}}
def.rgraph = {defaultrg = {name = "defaultrg", mainview = "view", debugview = "view", rendergraph = {}}}
states = {
    first = {duration = 1, looping = true, active = {"box"},
             actions = onBegin(global("score", "Set", Platform.score or 3), global("luck", "Set", 0),
                               global("luck", "Random", 100)),
             transitions = {{onevent = "update", dest = "last", interrupt = true,
                             conditions = {{"launcherInstallStatus", {"other", "Installed"}}}}}},
    last = {duration = 1, actions = onBegin({"launchStory", {"other"}})},
}
def.story = {camera = "Eye", statemachines = {{"Main", states, "first"}}}
)";

struct Play : testing::Test {
    Play() { writePackage(""); }

    void writePackage(const std::string& changes) { folder.write("pack/scripts/data/package.lua", story + changes); }

    Process::Outcome play(Arguments arguments) {
        arguments.insert(arguments.begin(), {"play", "pack"});
        return runPlayer(arguments, folder.path());
    }

    // A failed run marks the test as failed but still goes on to parse. Each call writes the same
    // file, so a test that compares two runs has to read it in between.
    std::vector<json> trace(Arguments arguments) {
        arguments.insert(arguments.end(), {"--trace", "trace"});
        const Process::Outcome outcome = play(arguments);
        EXPECT_EQ(outcome.status, 0) << outcome.errors;
        return parseTrace(folder.read("trace"));
    }

    TempFolder folder;
};

TEST_F(Play, TheToolboxPausesAndResumesTheClockAcrossARestartButNotInACandidate) {
    // The press in frame 10 stops the clock and the one in frame 20 starts it again. Ten of the 25
    // frames do not count, which leaves 15 / 8 seconds at 8 frames a second.
    folder.write("input", R"({"frame": 5, "button": "MENU", "down": true}
                             {"frame": 10, "mouse": [640, 690], "down": true}
                             {"frame": 11, "down": false}
                             {"frame": 20, "down": true})");
    Arguments arguments{"--toolbox", "--frames", "25", "--fps", "8", "--input", "input"};
    const auto frames = trace(arguments);
    ASSERT_EQ(frames.size(), 25);
    EXPECT_EQ(frames[9]["time"], frames[19]["time"]);
    EXPECT_EQ(frames[24]["time"], 15 / 8.0);

    arguments.insert(arguments.end(), {"--set", "candidate=true"});
    EXPECT_EQ(trace(arguments).back()["time"], 25 / 8.0);
}

TEST_F(Play, TracesAStoryUntilItLaunchesAnother) {
    folder.write("input", R"({"frame": 10, "withhold": "Main:last"}
                             {"frame": 20, "install": "other"}
                             {"frame": 30, "deliver": "Main:last"})");
    // No --frames is given, since the story ends the run itself. The install in frame 20 sends it
    // to "last", which is withheld until frame 30, so the launch comes there and the trace has 30
    // entries.
    const auto frames = trace({"--headless", "--fps", "8", "--input", "input", "--set", "score=7.5"});
    ASSERT_EQ(frames.size(), 30);

    const json& playing = frames[14];
    EXPECT_EQ(playing["frame"], 15);
    EXPECT_EQ(playing["time"], 1.875);
    EXPECT_EQ(playing["buffering"], false);
    EXPECT_EQ(playing["states"], json::parse(R"({"Main": "first"})"));
    EXPECT_EQ(playing["vars"]["score"], 7.5);
    EXPECT_EQ(playing["camera"], json::parse(R"({"position": [0, 1.5, 0], "rotation": [0, 0, 0, 1], "fov": 48.7955})"));
    EXPECT_EQ(playing["objects"]["box"]["position"], json({1.0 / 3, 2, 3}));
    EXPECT_EQ(playing["objects"]["DefaultAtmospherics"], json::object());
    EXPECT_EQ(playing["sounds"], json::array());

    // While the withheld state is awaited the clock stands still.
    EXPECT_EQ(frames[25]["buffering"], true);
    EXPECT_EQ(frames[25]["time"], frames[22]["time"]);

    json calls = json::array();
    for (const json& frame : frames) calls.insert(calls.end(), frame["calls"].begin(), frame["calls"].end());
    EXPECT_EQ(calls, json::parse(R"([["sendEvent", "STORY_STATE_READY_FOR_DISPLAY", ""], ["launchStory", "other"]])"));
}

TEST_F(Play, TheSameInputGivesTheSameTrace) {
    // In stock Lua the order of pairs() and the text of a table key can change from run to run.
    // The last action to run sets the variable, so a differing order would show up in the trace.
    writePackage(R"(for key in pairs {a = 1, b = 2, c = 3, d = 4, [{}] = 5} do
        table.insert(states.first.actions, {time = 0, commands = {global("last", "Set", tostring(key))}})
    end)");
    // Without the variable in it, two equal traces would prove nothing about the order.
    EXPECT_TRUE(trace({"--frames", "20"}).back()["vars"].contains("last"));
    const std::string first = folder.read("trace");
    trace({"--frames", "20"});
    EXPECT_EQ(folder.read("trace"), first);
}

TEST_F(Play, TheTraceIsJsonWhateverTheStoryHolds) {
    // JSON cannot hold some of these values: the infinity and the table inside itself become null,
    // and bytes that are not UTF-8 become U+FFFD. The quote, newline and zero byte are escaped
    // instead.
    writePackage(R"(local loop = {n = 1}; loop.loop = loop
        states.first.actions = onBegin(global("huge", "Set", math.huge), global("bytes\xff", "Set", "\"\n\0\xc3"),
                                       global("loop", "Set", loop)))");
    EXPECT_EQ(trace({"--frames", "10"}).back()["vars"],
              json::parse(R"({"huge": null, "bytes\ufffd": "\"\n\u0000\ufffd", "loop": {"n": 1, "loop": null}})"));
}

TEST_F(Play, StandardInputDoesNotHoldUpFrames) {
    EXPECT_EQ(trace({"--input", "-", "--frames", "5"}).size(), 5);

    Process player({playerPath(), "play", "pack", "--input", "-"}, folder.path());
    // One line sent in two parts: the player has to put them together before it reads the JSON.
    player.send(R"({"install": )");
    player.send("\"other\"}\n");
    const Process::Outcome outcome = player.wait();
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.errors, HasSubstr("Launch story: other\n"));
    EXPECT_THAT(outcome.errors, testing::ContainsRegex("(^|\n)Headless without --frames or an input file: playing "
                                                       "until the story exits or launches another; stop it with "
                                                       "Ctrl-C, or give --frames N\n"));
    EXPECT_THAT(play({"--frames", "1"}).errors, testing::Not(HasSubstr("--frames")));
}

TEST_F(Play, StandardInputHoldsABoundedNumberOfLinesAndTakesLittleOfEachFrame) {
    // More lines for a later frame than may wait, then one that ends the story: it is read once they have applied.
    // Standard input is a file here, so that the frames read it alike in every run.
    std::string lines;
    // 12000 lines are more than the 10000 that the player lets wait. Those beyond are read after
    // the waiting ones have applied in frame 61, and so is the install line at the end.
    for (int line = 0; line < 12000; ++line)
        lines += R"({"frame": 61, "network": true})"
                 "\n";
    folder.write("lines", lines + R"({"install": "other"})"
                                  "\n");
    // The argument after the script becomes $0, which here is the path of the player.
    const char* script = R"("$0" play pack --input - --fps 8 --trace trace <lines)";
    const Process::Outcome outcome = Process({"/bin/sh", "-c", script, playerPath()}, folder.path()).wait();
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    const std::string warning =
        "warning: standard input: 10000 lines wait for their frame; the rest is read as they "
        "apply\n";
    EXPECT_THAT(outcome.errors, HasSubstr(warning));
    EXPECT_EQ(outcome.errors.find(warning), outcome.errors.rfind(warning));
    const auto frames = parseTrace(folder.read("trace"));
    ASSERT_GT(frames.size(), 61);
    // Entry 60 is frame 61: had the install line been read too early, the story would have left
    // this state.
    EXPECT_EQ(frames[60]["states"]["Main"], "first");
    EXPECT_EQ(frames.back()["calls"], json::parse(R"([["launchStory", "other"]])"));
}

TEST_F(Play, TextOfTheStoryNeverStartsALineOfItsOwn) {
    // A state name, a log message, an exit text and the name of an editor command each carry a
    // line that looks like an error of the player. They have to come out with the line break
    // written as an escape, as listed below. Lua reads \27 as decimal, so it is the escape
    // character, printed as \x1b.
    writePackage(R"(local odd = "odd\nerror: state\r"
        states[odd] = {actions = onBegin({"logMessage", {"log\nerror: message\27[2K"}}, {"exit", {"exit\nerror: text"}})}
        states.first.transitions = {{onevent = "begin", dest = odd, interrupt = true}})");
    folder.write("input", R"({"editor": "{\"cmd\": \"none\\nerror: editor\"}"})");
    const Process::Outcome outcome = play({"--frames", "30", "--input", "input"});
    EXPECT_THAT(outcome.errors, testing::Not(ContainsRegex("(^|\n)error: (state|message|text|editor)")));
    for (const char* line : {"[first]->[odd\\nerror: state\\r]\n", "\nlog\\nerror: message\\x1b[2K\n",
                             "\nExit: exit\\nerror: text\n", "error: Unknown RPC command: none\\nerror: editor\n"}) {
        EXPECT_THAT(outcome.errors, HasSubstr(line));
    }
}

TEST_F(Play, ABadPackageFailsWithAClearError) {
    // Each change is paired with a pattern for its message. The endless loop and the table that
    // grows by 4 MB a step have to be stopped by limits on time and memory; io is not available to
    // a story, and require may not leave the package.
    const std::pair<const char*, const char*> cases[] = {
        {"def = = 1", "pack/scripts/data/package.lua:[0-9]+: unexpected"},
        {"while true do end", "package.lua:[0-9]+: .*too long"},
        {"local t = {} while true do t[#t + 1] = ('x'):rep(4e6) end", "package.lua:[0-9]+: .*memory"},
        {"io.open('secret')", "package.lua:[0-9]+: .*'io'"},
        {"require '../../../secret'", "package.lua:[0-9]+: .*secret"},
        {"def.story = nil", "def.story"},
        {"def = 1", "def.story"},
        {"def.rgraph = {}", "defaultrg"},
    };
    for (const auto& [changes, error] : cases) {
        writePackage(changes);
        const Process::Outcome outcome = play({"--frames", "1"});
        EXPECT_EQ(outcome.status, 1) << changes;
        EXPECT_THAT(outcome.errors, ContainsRegex(std::string("error: .*") + error));
    }
}

TEST_F(Play, FilesThatCannotBeReadOrWrittenFail) {
    // The second line has a key that the player refuses, and the error has to name that line. The
    // file also serves below as a parent that cannot hold a working folder.
    folder.write("malformed", "{}\n{\"key\": 5}\n");
    // Opening a pipe that nobody writes or reads would wait for ever.
    for (const char* pipe : {"pipe", "pipe.png"}) ASSERT_EQ(mkfifo((folder / pipe).c_str(), 0666), 0);
    // /dev/full opens normally and refuses each write, so that case covers errors that show after
    // opening.
    const std::pair<Arguments, const char*> cases[] = {
        {{"play", "missing"}, "missing"},
        {{"play", "pack/scripts"}, "package.lua"},
        {{"play", "pack", "--input", "missing"}, "missing"},
        {{"play", "pack", "--input", "pack"}, "pack"},
        {{"play", "pack", "--input", "malformed"}, "malformed:2: "},
        {{"play", "pack", "--input", "pipe"}, "pipe: not a regular file"},
        {{"play", "pack", "--trace", "pipe"}, "pipe: not a regular file"},
        {{"play", "pack", "--frames", "1", "--screenshot", "pipe.png"}, "pipe.png: not a regular file"},
        {{"play", "pack", "--trace", "missing/trace"}, "missing/trace"},
        {{"play", "pack", "--trace", "/dev/full"}, "/dev/full"},
        // A setting that names a file opens it as the options do; /usr/bin/timeout ends a player that waits.
        {{"play", "pack", "--frames", "1", "--set", "record=pipe"}, "pipe: not a regular file"},
        {{"play", "pack", "--frames", "1", "--set", "replay=pipe"}, "pipe: not a regular file"},
        {{"play", "pack", "--workdir", "malformed/work"}, "malformed/work"},
    };
    // Copied, because the wrapper is put in front. timeout exits with 124 when it has to stop the
    // player, so a run that hangs cannot pass for status 1.
    for (auto [arguments, error] : cases) {
        arguments.insert(arguments.begin(), {"/usr/bin/timeout", "60", playerPath()});
        const Process::Outcome outcome = Process(arguments, folder.path()).wait();
        EXPECT_EQ(outcome.status, 1) << error;
        EXPECT_THAT(outcome.errors, ContainsRegex(std::string("error: .*") + error));
    }
}

TEST_F(Play, ASaveThatCannotBeWrittenOrAStartThatCannotBeLoadedFails) {
    const auto count = [](const std::string& text, const std::string& part) {
        std::size_t found = 0;
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
        return found;
    };
    std::filesystem::create_directories(folder / "linked");
    std::filesystem::create_directory(folder / "outside");
    // The save folder is a link that leads out of the working folder, so both presses of F5 are
    // refused with a warning, and the run ends with status 1.
    std::filesystem::create_symlink(folder / "outside", folder / "linked/saves");
    folder.write("keys", "{\"frame\": 2, \"key\": \"F5\"}\n{\"frame\": 3, \"key\": \"F5\"}\n");
    const Process::Outcome linked = play({"--frames", "4", "--workdir", "linked", "--input", "keys"});
    EXPECT_EQ(linked.status, 1);
    EXPECT_EQ(count(linked.errors, "warning: Cannot save 'quicksave_1': "), 2) << linked.errors;
    EXPECT_EQ(count(linked.errors, "error: "), 0) << linked.errors;
    EXPECT_EQ(count(linked.errors, "Cannot restore"), 0) << linked.errors;

    folder.write("damaged/saves/bad.dat", "{");
    const Process::Outcome damaged = play({"--frames", "4", "--workdir", "damaged", "--set", "loadFile=bad"});
    EXPECT_EQ(damaged.status, 1);
    EXPECT_THAT(damaged.errors, HasSubstr("error: Cannot restore 'bad': "));
    // The damaged save does not matter as long as no setting asks for it.
    EXPECT_EQ(play({"--frames", "4", "--workdir", "damaged"}).status, 0);

    const Process::Outcome unread = play({"--frames", "4", "--set", "autosave=true", "--set", "autosaveInterval=abc"});
    EXPECT_EQ(unread.status, 0);
    EXPECT_THAT(unread.errors, HasSubstr("warning: The setting autosaveInterval is \"abc\""));
}

TEST_F(Play, AnOutputToAPipeOrBeyondASizeLimitIsAFailureAndNoSignal) {
    // In the first script true exits without reading, so the trace goes to a closed pipe; the
    // status travels through descriptor 3 because the pipeline reports that of true. The second
    // limits the size of files. By default either condition ends a process by a signal, which
    // would not show as status 1.
    for (const char* script :
         {R"(("$0" play pack --trace /dev/stdout; echo $? >&3) 3>status | true; exit $(cat status))",
          R"(ulimit -f 16; "$0" play pack --trace trace)"}) {
        EXPECT_EQ(Process({"/bin/sh", "-c", script, playerPath()}, folder.path()).wait().status, 1) << script;
    }
}

TEST_F(Play, WrongUsageHasItsOwnStatus) {
    for (const Arguments& arguments : {Arguments{}, {"dance"}, {"play"}}) {
        EXPECT_EQ(runPlayer(arguments, folder.path()).status, 2);
    }
    // Each argument follows an otherwise correct call, so the status of 2 comes from it alone.
    // Among them are an option without its value, a second package and a screenshot with an ending
    // but no name.
    for (const char* argument :
         {"--loud", "second", "--frames", "--frames=-1", "--frames=1.5", "--fps=0", "--fps=nan", "--size=640",
          "--size=0x480", "--display=wall", "--set=autosave", "--screenshot=shot.jpg", "--screenshot=.png"}) {
        const Process::Outcome outcome = play({"--frames=1", argument});
        EXPECT_EQ(outcome.status, 2) << argument;
        EXPECT_THAT(outcome.errors, testing::StartsWith("error: "));
    }
    for (const char* option : {"--frames", "--fps", "--size", "--display"}) {
        const std::string errors = play({std::string(option) + "=x"}).errors;
        EXPECT_EQ(errors.find(option), errors.rfind(option)) << errors;
    }
    const Process::Outcome help = play({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.output, HasSubstr("--trace FILE"));
}

TEST_F(Play, MachinesOfOneNameHaveKeysOfTheirOwnInTheTrace) {
    // The second machine named Main gets the key Main#2. The third really bears that name, finds
    // it taken and becomes Main#2#2.
    writePackage(R"(def.story.statemachines[2] = {"Main", {idle = {}}, "idle"}
                    def.story.statemachines[3] = {"Main#2", {rest = {}}, "rest"})");
    EXPECT_EQ(trace({"--frames", "10"}).back()["states"],
              json::parse(R"({"Main": "first", "Main#2": "idle", "Main#2#2": "rest"})"));
}

TEST_F(Play, TheManifestSaysOnceWhyItIsNotWritten) {
    const Process::Outcome outcome = runPlayer({"manifest", "pack", "--workdir", "work"}, folder.path());
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.errors, ContainsRegex("(^|\n)error: Unable to create asset file:[^\n]*streaming-assets.xml: "));
    EXPECT_EQ(outcome.errors.find("streaming-assets"), outcome.errors.rfind("streaming-assets")) << outcome.errors;
}

TEST_F(Play, WarningsAreMarkedAndOutputsGoToTheWorkingFolder) {
    writePackage("states.first.duration = {}");
    // Options may stand before and after the package, which may end in a slash. The working folder
    // does not exist yet and is created together with its parent.
    const Process::Outcome outcome =
        runPlayer({"play", "--set", "stats=true", "pack/", "--workdir", "new/work", "--frames", "10"}, folder.path());
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.errors, ContainsRegex("(^|\n)warning: [^\n]*first.duration"));
    EXPECT_EQ(outcome.output, "");
    EXPECT_THAT(folder.names(), testing::ElementsAre("new", "pack"));
    EXPECT_FALSE(std::filesystem::is_empty(folder / "new/work"));
}

}  // namespace
}  // namespace storyrt::test
