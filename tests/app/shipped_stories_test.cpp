/*
 * Checks the shipped launcher and tour from outside, mostly by running the real player in a
 * temporary folder and reading the trace it writes, frame by frame. Scripted input files decide
 * what happens at which frame, and the tests compare the sequence of machine states and samples of
 * single frames. Saves are carried from one process to another, also after a kill in the middle of
 * writing. Where the player gives too little insight, an engine and a runtime are set up in
 * process instead.
 */
#include <filesystem>
#include <random>
#include <thread>

#include <gmock/gmock.h>

#include "nlohmann/json.hpp"
#include "support/process.hpp"
#include "support/shipped_story.hpp"

namespace storyrt::test {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// The trace of a run of the real player, which must end well and without a complaint.
std::vector<json> traceOf(const TempFolder& folder, const std::string& package, std::vector<std::string> options) {
    // The fixed arguments go in front of the caller's. The trace has the same name on every call,
    // so a second run in one folder replaces the first one's.
    options.insert(options.begin(), {"play", package, "--headless", "--trace", "trace"});
    const auto outcome = runPlayer(options, folder.path());
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.errors, Not(testing::ContainsRegex("warning: |error: ")));
    return parseTrace(folder.read("trace"));
}

// Folds repeated states into one entry: frames in a, a, b, a give a, b, a. The machine must be
// present in every frame, because reading an absent key of a const json is undefined.
std::vector<std::string> statesOf(const std::vector<json>& trace, const std::string& machine) {
    std::vector<std::string> states;
    for (const auto& frame : trace) {
        if (states.empty() || states.back() != frame["states"][machine]) states.push_back(frame["states"][machine]);
    }
    return states;
}

TEST(Launcher, WaitsGoesOfflineAndLaunches) {
    TempFolder folder;
    const auto trace = traceOf(folder, launcher, {"--input", launcher + "/demo.jsonl"});
    EXPECT_THAT(statesOf(trace, "Main"),
                ElementsAre("preload", "preload_sync", "start", "progress", "no_network", "progress", "launch"));
    EXPECT_EQ(trace.back()["calls"], json::parse(R"([["launchStory", "sennaway_launcher"]])"));

    // Two samples from the middle of the run, one while "progress" shows its icon and one after
    // "no_network" has replaced it.
    const auto& waiting = trace[60];
    const auto& offline = trace[120];
    EXPECT_EQ(waiting["camera"]["fov"], 48.7955);
    EXPECT_TRUE(waiting["objects"].contains("progressicon") && !waiting["objects"].contains("no_networkicon"));
    EXPECT_TRUE(offline["objects"].contains("no_networkicon") && !offline["objects"].contains("progressicon"));
    EXPECT_FALSE(trace.back()["objects"].contains("MainCameraRig"));
}

TEST(Launcher, KeepsItsIconInViewAndPrefersLaunchingToGoingOffline) {
    TempFolder folder;
    // The sensor value is a unit quaternion about the y axis, as 0.6² + 0.8² = 1. At frame 60 the
    // loss of the network and the install arrive together, and the expected states pass straight
    // from "progress" to "launch".
    folder.write("input", R"({"frame": 30, "sensor": [0, 0.6, 0, 0.8]}
                             {"frame": 60, "network": false, "install": "sennaway_launcher"})");
    const auto trace = traceOf(folder, launcher, {"--input", "input", "--display", "headset"});
    EXPECT_THAT(statesOf(trace, "Main"), ElementsAre("preload", "preload_sync", "start", "progress", "launch"));
    // Ten frames after the sensor turned, the camera and the icon must both have the new rotation,
    // which keeps the icon in view.
    for (const auto& turned : {trace[40]["camera"], trace[40]["objects"]["progressicon"]}) {
        EXPECT_NEAR(turned["rotation"][1], 0.6, 1e-9);
    }
}

TEST(Launcher, HasItsOwnEntry) {
    // Both packages have the same definitions and differ only in the folder's name, so the
    // differing expectations below come from that name alone.
    for (const std::string name : {"hearthway", "other"}) {
        TempFolder folder;
        folder.write(
            name + "/scripts/data/package.lua",
            R"(def.story, def.filters = {}, {"blur", "grain"} def.rgraph.defaultrg = {rendergraph = {{name = "mainview"}}})");
        RecordedLog log;
        devhost::Engine engine({.log = log, .packageFolder = folder / name});
        Runtime runtime(engine);
        ASSERT_TRUE(runtime.load() && engine.initialize(runtime.application()));
        EXPECT_EQ(engine.time().errorCorrectionRate().has_value(), name == "other");
        // The second pass follows a restart and must find the same number of effects: still 2 for
        // "hearthway", neither lost nor doubled to 4.
        for (int run = 0; run < 2; ++run) {
            engine.resize(10, 10);
            engine.runFrames(2);
            EXPECT_EQ(engine.renderManager().mainView()->state.postEffects.size(), name == "other" ? 0u : 2u);
            runtime.story().restart();
        }
    }
}

TEST(Tour, TheGateOpensOnlyAfterTheLantern) {
    TempFolder folder;
    const auto trace = traceOf(folder, tour, {"--input", tour + "/walk.jsonl"});
    EXPECT_THAT(statesOf(trace, "Main"),
                ElementsAre("preload", "preload_sync", "welcome", "explore", "admire", "explore", "farewell"));
    EXPECT_THAT(statesOf(trace, "Guide"), ElementsAre("preload", "preload_sync", "lantern", "gate"));

    const auto& admiring = trace[190];
    EXPECT_EQ(admiring["vars"]["visits"], 1);
    EXPECT_EQ(admiring["camera"]["fov"], 40);
    EXPECT_EQ(admiring["sounds"][0]["uri"], "tour:sound/chime.json");
    EXPECT_EQ(trace.back()["calls"], json::parse(R"([["exit", "Thank you for coming."]])"));

    // Kept before the second run overwrites the file. The comparison stands inside EXPECT_TRUE so
    // that a difference does not print two whole traces.
    const auto first = folder.read("trace");
    traceOf(folder, tour, {"--input", tour + "/walk.jsonl"});
    EXPECT_TRUE(folder.read("trace") == first) << "the same input must give the same trace";
}

TEST(Tour, GoesOnInANewProcessFromWhereItWasSaved) {
    TempFolder folder;
    // The key at frame 110 makes the quick save that the second run loads, and the first run goes
    // on for 60 more frames, to 170.
    folder.write("input", R"({"frame": 80, "sensor": [0, 0.2298, 0, 0.9732]}
                             {"frame": 110, "key": "F5"})");
    const auto original = traceOf(folder, tour, {"--input", "input", "--frames", "170"});
    folder.write("input", R"({"sensor": [0, 0.2298, 0, 0.9732]})");
    // 66 frames are the 60 played after the save and 6 more for the wait at the barrier. The sound
    // does not wait, so its position is compared with a tolerance of 100 ms.
    const auto resumed = traceOf(folder, tour, {"--input", "input", "--frames", "66", "--set", "loadFile=quicksave_1"});

    // A restored story spends its first frames at the preload barrier, while its sounds and its camera already run.
    const auto& expected = original.back();
    const auto& actual = resumed.back();
    for (const auto* key : {"states", "vars", "camera"}) EXPECT_EQ(actual[key], expected[key]) << key;
    ASSERT_EQ(expected["sounds"].size(), 1u);
    ASSERT_EQ(actual["sounds"].size(), 1u);
    EXPECT_NEAR(actual["sounds"][0]["ms"], expected["sounds"][0]["ms"], 100);
    EXPECT_EQ(actual["sounds"][0]["volume"], 0.8);
}

TEST(Tour, KilledWhileAutosavingItLeavesOnlyWholeSaves) {
    // The fixed seed repeats the same choices in every test run, though the moment of the kill
    // still depends on how fast the player is.
    std::mt19937 random(1);
    for (int run = 0; run < 8; ++run) {
        TempFolder folder;
        RecordedLog log;
        // Works in the player's folder, so it can list the saves while the other process is still
        // writing them.
        devhost::Engine engine({.log = log, .packageFolder = tour, .workingFolder = folder.path()});
        const auto saves = [&] { return engine.fileSystem().getFilesInDirectory("saves", "dat"); };

        Process player({playerPath(), "play", tour, "--size", "8x8", "--set", "autosave=true"}, folder.path());
        // Between 1 and 10 saves must exist before the kill.
        const auto enough = 1 + random() % 10;
        while (saves().size() < enough) std::this_thread::yield();
        // From 0 to 99 extra listings serve as a short delay of varying length, so the kill falls
        // at different points of a save.
        for (auto spin = random() % 100; spin > 0; --spin) saves();
        player.kill();
        // The process must be gone before its files are read, or they could still change.
        player.wait();

        Runtime runtime(engine);
        ASSERT_TRUE(runtime.load() && engine.initialize(runtime.application()));
        // Every file listed as a save has to load, so a partly written one must never appear under
        // the "dat" extension. The stem turns the path into the name that restore takes.
        for (const auto& path : saves()) {
            EXPECT_TRUE(runtime.story().saves().restore(std::filesystem::path(path).stem())) << path;
        }
    }
}

TEST(Player, PrintsTheVocabularyAndWritesTheManifest) {
    TempFolder folder;
    const auto vocabulary = json::parse(runPlayer({"vocabulary"}, folder.path()).output);
    EXPECT_EQ(vocabulary["commands"].size(), 81u);
    EXPECT_EQ(vocabulary["conditions"]["AND"], json::array());
    // Compared as parsed JSON, so spacing and the order of keys do not matter, but the value must
    // stay the string "16" and not become a number.
    EXPECT_EQ(vocabulary["commands"]["renderToDisk"][4], json::parse(R"({
        "type": "float", "name": "Custom Time Step", "value": "16", "help": "Set Custom Time Step in milliseconds",
        "validation": {"showif": "Fixed Time Step==Set Custom Time Step"}})"));
    EXPECT_EQ(vocabulary["commands"]["renderToDisk"][9]["validation"]["showif"], "SetPlayBlast==nill");
    EXPECT_EQ(vocabulary["commands"]["renderToDisk"][10]["validation"]["showif"], "SetDefaultEvent==nill");

    // Without the file under "raw" the command ends with status 1. Once it exists, the same
    // command succeeds and the file lists the package's resources.
    EXPECT_EQ(runPlayer({"manifest", launcher, "--workdir", "work"}, folder.path()).status, 1);
    folder.write("raw/streaming-assets.xml", "old");
    EXPECT_EQ(runPlayer({"manifest", launcher, "--workdir", "work"}, folder.path()).status, 0);
    EXPECT_THAT(folder.read("raw/streaming-assets.xml"),
                HasSubstr(R"(<Resource Name="hearthway/models/progressicon.vkd"/>)"));
}

}  // namespace
}  // namespace storyrt::test
