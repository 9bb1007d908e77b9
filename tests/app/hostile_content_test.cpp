/*
 * Runs stories whose short scripts ask for enormous work or for writes to places they must not
 * touch. The first group checks that a budget cuts the work short, usually with a single warning,
 * and that ordinary content just below it still runs. The later tests cover saving and freeing
 * extreme values, and files that links or capture paths could reach. Most build a story in memory,
 * while one runs the player as a process to see its exit status and its files.
 */
#include <filesystem>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "storyrt/camera/rig/camera_rig_controller.hpp"
#include "support/process.hpp"
#include "support/test_story.hpp"

namespace storyrt {
namespace {

namespace fs = std::filesystem;
using test::StoryOptions;
using test::TestStory;

/// `times(n, value)` is a list that shares one value, as content does to describe much with little.
std::string hostile(std::string_view module) {
    // The helper goes in front of the module, so the module can call it at once. In Lua a list of
    // n equal tables holds n references to one table, so the script stays small while a reader
    // that visits each entry does the work n times.
    return "function times(n, value) local list = {} for i = 1, n do list[i] = value end return list end\n" +
           std::string(module);
}

// One round of the loop sends 1000 pings, and each ping runs 1000 additions: 1000 * 1000 =
// 1,000,000. A state of 1e-9 seconds could go round without end within a frame, so the total has
// to stop by 3,000,000. Being cut short here is a warning and not a failure.
TEST(HostileContent, LoopsEventsAndSharedListsDoNotMultiplyInAFrame) {
    TestStory test(hostile(R"(
        local count = {"setGlobalVariableOp", {"calls", "Add", 1}}
        machine("Main", {start = {duration = 1e-9, looping = true, actions = {
            on("begin", {"setGlobalVariableOp", {"calls", "Set", 0}}),
            {onevent = "end_loop", commands = times(1000, {"broadcastEvent", {"ping"}})}}}})
        machine("Side", {start = {actions = {{onevent = "ping", commands = times(1000, count)}}}}))"));
    test.frames(2);
    EXPECT_THAT(test.var("calls").number(), testing::Optional(testing::AllOf(testing::Gt(1e6), testing::Le(3e6))));
    EXPECT_EQ(test.log.count("steps in a frame"), 1);
    EXPECT_FALSE(test.runtime.failed());
}

// Each update asks for 40,000 interpolations of 1e9 seconds, none of which ends during the test.
// Only 25,000 tasks may exist at a time, and unlike the cut in the test above, refusing the others
// marks the run as failed.
TEST(HostileContent, TasksThatNeverEndStopPilingUp) {
    TestStory test(hostile(R"(
        machine("Main", {start = {actions = {
            on("begin", {"setGlobalVariableOp", {"x", "Set", 0}}),
            {onevent = "update", commands = times(40000, {"interpolateGlobalVariable", {"x", 1, 1e9}})}}}}))"));
    test.frames();
    EXPECT_LE(test.story.scheduler().taskCount(), 25'000U);
    EXPECT_EQ(test.log.count("too many tasks"), 1);
    EXPECT_TRUE(test.runtime.failed()) << "what was asked for was not done";
}

// The first case has 20,000 machines that share one table of states. The second has one machine
// with 600,000 actions that are numbers and not tables. Every machine must reach "start" in both.
TEST(HostileContent, EveryMachineThatTheContentAdmitsStarts) {
    const std::pair<const char*, std::size_t> cases[] = {
        {R"(local states = {start = {}}
            for i = 1, 20000 do def.story.statemachines[i] = {"m" .. i, states, "start"} end)",
         20'000},
        {R"(machine("Main", {start = {actions = times(600000, 0)}}))", 1},
    };
    for (const auto& [module, count] : cases) {
        TestStory test(hostile(module), {.until = StoryOptions::Until::Initialized});
        test.passPreloadBarrier();
        const auto& machines = test.story.machines().list();
        EXPECT_EQ(machines.size(), count);
        EXPECT_TRUE(std::ranges::all_of(machines, [](const FSM* one) { return one->currentStateName() == "start"; }));
        EXPECT_EQ(test.log.count("too many tasks"), 0);
        // The count doubles as the mark of the second case: only its long list is left partly
        // unread.
        EXPECT_EQ(test.story.hasUnreadInput(), count == 1) << "a story that the budget cuts short is a failure";
    }
}

// One action asks for 5000 checkpoints at time 0, and the log must show exactly 100 of them.
TEST(HostileContent, AFloodOfCheckpointsWritesFewFiles) {
    TestStory test(hostile(R"(
        machine("Main", {start = {actions = {{time = 0, commands = times(5000, {"checkpoint", {"again"}})}}}}))"));
    test.engine.resize(8, 8);
    test.frames(3);
    EXPECT_EQ(test.log.count("Checkpoint: 'again'"), 100);
}

// A thousand actors share one mesh of 100,000 vertices. Built separately they would hold 1000 *
// 100,000 = 100,000,000, so the building stops somewhere before the twentieth copy.
TEST(HostileContent, SharedDefinitionsMakeOnlySoManyObjects) {
    TestStory test(hostile(R"(
        local mesh = {type = "Mesh", name = "mesh", vertices = times(100000, {0, 0, 0})}
        local names = {}
        for i = 1, 1000 do
            names[i] = "copy" .. i
            def.actors[names[i]] = {type = "Transform", components = {mesh}}
        end
        machine("Main", {start = {active = names, actions = {segment}, transitions = {go("next", "small")}},
                         small = {active = {}, actions = {segment}, transitions = {go("update", "last")}},
                         last = {active = {"copy1000"}, actions = {segment}}}))"));
    EXPECT_TRUE(test.story.find("copy1"));
    EXPECT_FALSE(test.story.find("copy20"));
    EXPECT_EQ(test.log.count("too many objects"), 1);

    // "small" has no active objects, so passing through it lets go of the first copies. That
    // "copy1000" can then be made shows that the limit is on what exists, not on what was ever
    // made.
    test.story.broadcast("next");
    test.frames(4);
    EXPECT_TRUE(test.story.find("copy1000"));
}

// The first three scripts refer 1000 times to one text of 1,000,000 characters, in log commands,
// in destinations and in active lists, which makes 1,000,000,000 characters if each is read anew.
// The last shares 2000 commands among 1000 machines, or 2,000,000 reads. Each must end in a single
// warning.
TEST(HostileContent, SharedTextsAndStatesAreReadOnlySoOften) {
    for (const char* module : {
             R"(machine("Main", {start = {actions = times(1000, on("never", {"logMessage", {long}}))}}))",
             R"(machine("Main", {start = {transitions = times(1000, go("never", long))}}))",
             R"(local states, state = {}, {active = {long}}
                for i = 1, 1000 do states["s" .. i] = state end
                machine("Main", states))",
             R"(local calls = {}
                for i = 1, 2000 do calls[i] = {"setLocalVariableOp", {"v" .. i, "Set", 1}} end
                def.story.statemachines = times(1000, {"Main", {start = {actions = {{commands = calls}}}}, "start"}))",
         }) {
        // `long` is a global that is set ahead of the module, so each script can use it without
        // defining it.
        TestStory test(hostile("long = ('x'):rep(1000000)\n" + std::string(module)),
                       {.until = StoryOptions::Until::Initialized});
        EXPECT_EQ(test.log.count("the rest is left out"), 1) << module;
    }
}

// Each case is small as a script but large as a product. A chain of 258 links has 258 * 257 / 2 =
// 33,153 pairs of link and ancestor, and 30,000 uses of a table of 30,000 clips make 900,000,000
// sounds. The last has only 200 commands, but each copies 1,000,000 characters, so the length of a
// value has to count as steps too.
TEST(HostileContent, WorkThatGrowsWithTheSquareIsCutShort) {
    const std::pair<const char*, const char*> cases[] = {
        {"too many ancestors", R"(
            local names, links = {}, {}
            for i = 1, 258 do
                names[i] = "link" .. i
                def.actors[names[i]] = {type = "Transform"}
                if i > 1 then links[i - 1] = {"attach", {names[i], names[i - 1]}} end
            end
            machine("Main", {start = {active = names, actions = {segment, {onevent = "begin", commands = links}}}}))"},
        {"too many sounds", R"(
            def.audio.band = {type = "AudioTable", clips = times(30000, {uri = "test:a.wav"})}
            machine("Main", {start = {active = times(30000, "band")}}))"},
        {"triggers in a frame", R"(
            def.actors.zone = {type = "Transform", components = {
                {type = "TriggerComponent", name = "zone", triggers = times(10001, {type = "sphere", layers = 1})}}}
            machine("Main", {start = {active = {"zone"}, actions = {segment}}}))"},
        {"steps in a frame", R"(
            machine("Main", {start = {actions = {
                on("begin", {"setGlobalVariableOp", {"long", "Set", ("x"):rep(1000000)}}),
                {onevent = "begin", commands = times(200, {"proxy", {"setLocalVariableOp", "copy", "Set", "@long"}})}}}}))"},
    };
    for (const auto& [message, module] : cases) {
        TestStory test(hostile(module));
        EXPECT_EQ(test.log.count(message), 1) << message;
    }
}

// Ten thousand graphs share a list of 10,000 nodes, 100,000,000 in all. This is refused by an
// exception while the story is being built, so the construction itself is what the test calls.
TEST(HostileContent, SharedRenderGraphsAreRefused) {
    const auto module = hostile(R"(
        local nodes = times(10000, {name = "node"})
        for i = 1, 10000 do def.rgraph["graph" .. i] = {rendergraph = nodes} end)");
    EXPECT_THAT([&] { TestStory test(module); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("too large")));
}

TEST(HostileContent, FlipbooksEndWithTheStory) {
    TestStory test(R"(
        def.actors.book = {type = "Flipbook", flipbook = {start = {"test:pages.dds", 0, 9, true}}}
        machine("Main", {start = {active = {"book"}, actions = {segment}}}))");
    // Makes sure that the flipbook was running, since the count of zero after `terminate` would
    // otherwise prove nothing.
    ASSERT_EQ(test.engine.textureAnimationManager().flipbooks().size(), 1U);
    test.engine.terminate();
    EXPECT_EQ(test.engine.liveObjects(), 0U);
}

// The texts are Lua expressions for minus infinity, infinity, not-a-number and a negative
// duration. The load is tried only if the save succeeded, so one expectation covers the round
// trip.
TEST(HostileContent, ASaveOfAnyDurationCanBeRestored) {
    for (const std::string duration : {"-math.huge", "math.huge", "0/0", "-1"}) {
        TestStory test("machine('Main', {start = {duration = " + duration + "}})");
        test.frames(2);
        EXPECT_TRUE(test.story.saves().quickSave() && test.story.saves().quickLoad()) << duration;
    }
}

// Each level refers twice to the one below, so 61 tables in memory unfold to about 2^60 entries
// when written out. The save must give up with one warning and return false.
TEST(HostileContent, ATableThatUnfoldsWithoutEndIsNotSaved) {
    TestStory test(R"(
        local bomb = {}
        for i = 1, 60 do bomb = {bomb, bomb} end
        machine("Main", {start = {actions = {on("begin", {"setGlobalVariableOp", {"bomb", "Set", bomb}})}}}))");
    EXPECT_FALSE(test.story.saves().quickSave());
    EXPECT_EQ(test.log.count("unfold to too many entries"), 1);
}

// 200,000 tables lie inside each other where a number belongs. Handling or freeing them with one
// nested call per level could exhaust the stack, so reaching the check at all is part of the test.
TEST(HostileContent, ADeepTableSurvivesBeingOverwritten) {
    TestStory test(R"(
        local deep = {}
        for i = 1, 200000 do deep = {deep} end
        def.renderviews.view.scale = deep
        def.story.settings.posteffects = {})");
    EXPECT_TRUE(test.story.definitions()["renderviews"]["view"]["scale"].number());
}

TEST(HostileContent, NoOutputFollowsALinkOutOfTheWorkingFolder) {
    TestStory test(R"(
        machine("Main", {start = {actions = {
            at(0, {"checkpoint", {"here"}}, {"renderToDisk", {"on", "shots/a.tga"}}, {"renderToDisk", {"on", "../outside/a.tga"}})}}}))",
                   {.until = StoryOptions::Until::Loaded, .settings = {{"record", "path.txt"}}});
    // The story is only loaded so far, so the links are in place before its first output. The
    // links to files point at names that do not exist yet, and a write that followed one would
    // create its target in `outside`.
    const fs::path outside = test.folder / "outside";
    const fs::path work = test.workingFolder();
    fs::create_directory(outside);
    for (const char* folder : {"saves", "shots"}) fs::create_directory_symlink(outside, work / folder);
    for (const char* file : {"path.txt", "CameraSensorLog.txt"}) fs::create_symlink(outside / file, work / file);

    test.initialize();
    test.passPreloadBarrier();
    // Switches on one more writer, which goes to the linked CameraSensorLog.txt.
    test.story.cameras().maincamerarigcontroller->doSensorLogging = true;
    test.frames(30);
    // An empty folder proves that nothing got through, and the warnings prove that each writer did
    // try.
    EXPECT_TRUE(fs::is_empty(outside));
    for (const char* refused : {"checkpoint_1.dat: not a path", "shots/a.tga: not a path", "outside/a.tga: not a path",
                                "Cannot record the camera", "CameraSensorLog.txt: not a path"}) {
        EXPECT_GE(test.log.count(refused), 1) << refused;
    }
    EXPECT_TRUE(test.story.hasUnwrittenOutput());
}

TEST(HostileContent, NoPictureReplacesASaveOrAFileOfThePlayer) {
    test::TempFolder folder;
    // Files that exist before the run and must still read "mine" after it.
    const std::vector<std::string> kept = {"saves/quicksave_1.dat", "saves/quicksave_1.tga", "_cp_1.tga",
                                           "pack/scripts/data/override.lua"};
    // Each path leads to a file that is already spoken for, some of them by a detour: "pics" is a
    // link to "saves", "./saves" is the same folder spelled otherwise, and "link" points to the
    // trace that the player is writing. The order matters, because the place in this list is the
    // command's number in the warnings.
    const std::vector<std::string> refused = {"saves/quicksave_1.dat",
                                              "pics/quicksave_[#].dat",
                                              "_cp_[#].tga",
                                              "./saves/quicksave_1.tga",
                                              "trace",
                                              "input",
                                              "link",
                                              "pack/scripts/data/override.lua"};
    // The refused captures come first and a permitted one last, so the permitted one also shows
    // that a refusal does not stop the commands after it.
    std::string captures;
    for (const auto& path : refused) captures += fmt::format(R"({{"renderToDisk", {{"on", "{}"}}}}, )", path);
    folder.write("pack/scripts/data/package.lua", fmt::format(R"(
        def.cameras = {{Eye = {{type = "Camera", proj = persp(60, 1, 100)}}, MainCameraRig = {{type = "Transform"}}}}
        def.renderviews = {{view = {{scale = 1}}}}
        def.rgraph = {{defaultrg = {{name = "defaultrg", mainview = "view", rendergraph = {{}}}}}}
        def.atmospherics = {{DefaultAtmospherics = {{type = "Atmospherics"}}}}
        def.story = {{camera = "Eye", statemachines = {{{{"Main", {{start = {{actions = {{{{onevent = "begin", commands = {{
            {}{{"renderToDisk", {{"on", "shots/[###].tga"}}}}}}}}}}}}}}, "start"}}}}}})",
                                                              captures));
    for (const auto& path : kept) folder.write(path, "mine");
    const std::string input = R"({"frame": 2, "network": true})";
    folder.write("input", input);
    // Links are made only after the files, so "pics/quicksave_1.dat" and "saves/quicksave_1.dat"
    // are one file.
    std::filesystem::create_directory_symlink("saves", folder / "pics");
    std::filesystem::create_symlink("trace", folder / "link");

    const auto outcome = test::runPlayer(
        {"play", "pack", "--headless", "--frames", "3", "--size", "8x8", "--input", "input", "--trace", "trace"},
        folder.path());
    // The player reports the refused captures by ending with status 1, though it has run its
    // frames.
    ASSERT_EQ(outcome.status, 1) << outcome.errors;
    for (const auto& path : kept) EXPECT_EQ(folder.read(path), "mine") << path;
    EXPECT_EQ(folder.read("input"), input);
    EXPECT_THAT(folder.read("trace"), testing::StartsWith(R"({"frame": 1,)"));
    // The address of an element less the start of the list is its index from 0, and the 1 added
    // makes it the Lua position: "saves/quicksave_1.dat" is commands[1] and "trace" is
    // commands[5].
    for (const auto& path : refused) {
        EXPECT_THAT(outcome.errors,
                    testing::HasSubstr(fmt::format("warning: def.story.statemachines[1][2].start.actions[1]"
                                                   ".commands[{}]: renderToDisk: ./{} would write over ",
                                                   &path - refused.data() + 1, path)))
            << path;
    }
    // [###] became the three digits 000. With the same number "pics/quicksave_[#].dat" would have
    // made quicksave_0.dat, a file that did not exist, so a pattern is refused for the names it
    // could take and not only for files already there.
    EXPECT_TRUE(std::filesystem::exists(folder / "shots/000.tga"));
    EXPECT_FALSE(std::filesystem::exists(folder / "saves/quicksave_0.dat"));
}

TEST(HostileContent, NoPictureReplacesTheStatisticsOfTheEngine) {
    TestStory test(R"(machine("Main", {start = {actions = {at(0, {"renderToDisk", {"on", "stats.csv"}})}}}))",
                   {.until = StoryOptions::Until::Loaded, .settings = {{"stats", "true"}}});
    // The logger claims stats.csv before the story is initialized, so the file is in use when the
    // capture asks for it.
    test.engine.stats()->createLogger(
        {.filename = "stats.csv", .columns = {"frames::tsecs"}, .intervalMilliseconds = 0});
    test.initialize();
    test.passPreloadBarrier();
    test.frames(3);
    EXPECT_EQ(test.log.count("renderToDisk: ./stats.csv would write over "), 1);
    // The file still begins with the column's name, so the picture did not replace it, and the
    // refused capture counts as unwritten output.
    EXPECT_THAT(test.folder.read("work/stats.csv"), testing::StartsWith("frames::tsecs"));
    EXPECT_TRUE(test.story.hasUnwrittenOutput());
}

}  // namespace
}  // namespace storyrt
