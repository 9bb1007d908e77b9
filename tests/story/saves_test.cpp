/*
 * Saves and restores a short story under good and bad conditions: failing disks, damaged files,
 * odd names, links, and loads that arrive while the story is busy. Most tests play the same script
 * at four frames per second, save, and then either load in place or start a second story in the
 * same working folder with the loadFile setting. A load in place is finished by passing the
 * preload barrier, after which state, variables and render graph can be compared. Autosaves, quick
 * saves and checkpoints each number their own files, and several tests follow those numbers.
 */
#include <filesystem>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "story/failing_disk.hpp"
#include "storyrt/foundation/table_text.hpp"
#include "storyrt/stage/scene_player.hpp"
#include "support/near.hpp"
#include "support/test_story.hpp"

namespace storyrt::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The script leaves traces that show how far a story has come. The bells ring once in each 2 s
// loop of walk, at 0.5 s, and rest switches the render graph to night. The event on leads from
// start to walk to rest, and mark asks for a checkpoint while in walk.
constexpr std::string_view journey = R"(
    def.rgraph.night = {name = "night"}
    local function add(name) return {"setGlobalVariableOp", {name, "Add", 1}} end
    machine("Main", {
        start = {actions = {segment, at(0, {"setGlobalVariableOp", {"bells", "Set", 0}})}, transitions = {go("on", "walk")}},
        walk = {duration = 2, looping = true, transitions = {go("on", "rest")},
                actions = {segment, at(0.5, add("bells")), on("mark", {"checkpoint", {"bridge", "At the bridge"}})}},
        rest = {actions = {segment, on("begin", {"activateRenderGraph", {"night"}})}},
    }))";

// A frame lasts 0.25 s, which binary numbers hold exactly, so times can be compared for equality.
StoryOptions slow(devhost::Settings settings = {}) {
    return {.fps = 4, .settings = std::move(settings)};
}

// The new story works in the folder of the saved one. What it writes lands there too, and is read
// back through the older story.
StoryOptions startingFrom(const std::string& save, const TestStory& saved, devhost::Settings settings = {}) {
    settings["loadFile"] = save;
    return {.fps = 4, .settings = std::move(settings), .workingFolder = saved.workingFolder()};
}

// The first frame lets the current state begin before the event arrives. Of the frames after it,
// one enters the next state and the others add time: 6 frames give 1.25 s in walk.
void moveOn(TestStory& test, int frames = 1) {
    test.frames();
    test.story.broadcast("on");
    test.frames(frames);
}

const FSMState& stateOf(TestStory& test) {
    return *test.story.machines().findFSM("Main")->currstate();
}

std::string pathOf(const std::string& save) {
    return "work/saves/" + save + ".dat";
}

// Indexes into the result count from 1, as in Lua. [3][2][1] is the third pair, its value, and the
// first item of that: the name of the state the machine is in.
Value contentOf(const TestStory& test, const std::string& save) {
    return *table_text::read(test.folder.read(pathOf(save)));
}

TEST(Saves, AFileHoldsItsPairsInOrderBesideAThumbnail) {
    TestStory test(journey, slow());
    // Of the 12 frames one enters walk and 11 make 2.75 s, which is 0.75 s into the second loop.
    // The bells have rung at 0.5 s and 2.5 s, hence the 2.
    moveOn(test, 12);
    test.story.broadcast("mark");
    test.frames();
    // A second mark during the same stay in walk makes no second checkpoint.
    test.story.broadcast("mark");
    test.frames();

    // A pair without a value stands for something that is not set: no autosave was made, so
    // autosaveId is alone in its braces.
    const auto pairs = contentOf(test, "checkpoint_1");
    std::vector<std::string> texts;
    for (const auto& pair : pairs.table()->items()) texts.push_back(*table_text::val_to_str(pair));
    EXPECT_THAT(texts, ElementsAre(R"({"userinfo",{"bridge","At the bridge"}})", R"({"vars",{["bells"]=2}})",
                                   R"({"Main",{"walk",{0.75,1,3,1,{}}}})", R"({"rendergraphstate"})",
                                   testing::StartsWith(R"({"camerarigcontrollerstate",{)"), R"({"audiostate",{}})",
                                   R"({"checkpointId",1})", R"({"autosaveId"})"));
    EXPECT_THAT(test.folder.read("work/saves/checkpoint_1.tga"), testing::Not(IsEmpty()));
    EXPECT_EQ(test.log.count("Checkpoint: 'bridge'"), 1);
}

TEST(Saves, ARestoredStoryGoesOnLikeTheOneThatWasSaved) {
    TestStory original(journey, slow());
    moveOn(original, 13);
    // Dragging the mouse turns the camera, which gives the save a rotation to keep.
    original.input(R"({"mouse": [100, 100], "down": true})");
    original.frames();
    original.input(R"({"mouse": [300, 150]})");
    original.frames();
    original.input(R"({"mouse": [300, 150], "down": false})");
    // Both values are hard to write as text: one holds a backslash, both quotes and a newline, the
    // other is infinite.
    original.story.vars().set("odd", "a\\n \"b\" 'c'\n");
    original.story.vars().set("huge", std::numeric_limits<double>::infinity());
    ASSERT_EQ(original.story.saves().quickSave(), "quicksave_1");

    TestStory restored(journey, startingFrom("quicksave_1", original));
    EXPECT_EQ(restored.story.saves().lastFileLoaded(), "quicksave_1");
    // Twenty frames are 5 s, more than two loops, so the loop counters and the bells must change
    // on the same frames in both stories.
    for (int frame = 0; frame < 20; ++frame) {
        original.frames();
        restored.frames();
        ASSERT_EQ(stateOf(restored).save()[3], stateOf(original).save()[3]);
        ASSERT_EQ(stateOf(restored).loopcounter(), stateOf(original).loopcounter());
        ASSERT_EQ(restored.story.vars().list(), original.story.vars().list());
    }
    // Without this check the next one would also hold for a camera that had never turned.
    EXPECT_NE(original.node("MainCamera").getRotation(), Quaternion::identity);
    EXPECT_THAT(restored.node("MainCamera").getRotation(), isNear(original.node("MainCamera").getRotation()));
}

// Whatever goes on when F9 is pressed, the story must come back to walk at 1.25 s with one bell,
// as it was when F5 was pressed.
TEST(Saves, QuickLoadWorksWhileBufferingHaltedOrRestoring) {
    const std::function<void(TestStory&)> troubles[] = {
        [](TestStory& test) { moveOn(test); },
        [](TestStory& test) {
            // The files of rest are held back, so entering it leaves the story buffering.
            test.input(R"({"withhold": "Main:rest"})");
            moveOn(test, 3);
            ASSERT_TRUE(test.story.isBuffering());
        },
        [](TestStory& test) { test.engine.time().pause(); },
        [](TestStory& test) {
            // A save made during a restore is the newest one, so F9 will load quicksave_2. It
            // passes the same checks because it holds what quicksave_1 held.
            test.story.saves().quickLoad();
            ASSERT_EQ(test.story.saves().quickSave(), "quicksave_2") << "it must hold the story that is being restored";
            test.frames();
            ASSERT_TRUE(test.story.saves().isRestoring());
        },
    };
    for (const auto& trouble : troubles) {
        TestStory test(journey, slow());
        moveOn(test, 6);
        test.input(R"({"key": "F5"})");
        test.frames();
        trouble(test);

        test.input(R"({"key": "F9"})");
        test.frames();
        test.passPreloadBarrier();
        EXPECT_EQ(test.state(), "walk");
        EXPECT_EQ(stateOf(test).totalTime(), 1.25);
        EXPECT_EQ(test.var("bells"), 1);
        // In the first case rest had switched to night, so the load must switch the graph back.
        EXPECT_EQ(test.engine.renderManager().activeGraph()->getName(), "defaultrg");
        EXPECT_FALSE(test.story.isBuffering() || test.engine.time().isPaused() || test.runtime.failed());
    }
}

TEST(Saves, AnUnusableSaveChangesNothing) {
    TestStory test(journey, slow());
    moveOn(test);
    test.story.saves().save("good", {});
    const auto good = test.folder.read(pathOf("good"));
    // Changes the first match in a copy of the good save. If the format changed and the text were
    // not found, replace() would throw instead of passing off the good save as a bad one.
    const auto edited = [&](const std::string& from, const std::string& to) {
        return std::string(good).replace(good.find(from), from.size(), to);
    };
    // These still parse for the most part but do not fit the story: an unknown state or machine,
    // extra or misplaced values, and a number out of range.
    std::vector<std::string> unusable{edited("\"walk\"", "\"fly\""),
                                      edited("\"Main\"", "\"Other\""),
                                      edited("\"walk\",{", "\"walk\",{\"soon\","),
                                      edited("\"vars\",", "\"vars\",3,"),
                                      edited("\"rendergraphstate\"", "\"rendergraphstate\",{}"),
                                      edited("\"camerarigcontrollerstate\",", "\"camerarigcontrollerstate\",{1},"),
                                      edited("\"audiostate\",", "\"audiostate\",{7},"),
                                      edited("\"autosaveId\"", "\"autosaveId\",1e99"),
                                      "{}",
                                      "3",
                                      "os.exit()"};
    // Adds each shorter beginning of the good save, from nothing at all up to the text without its
    // last character.
    for (std::size_t length = 0; length < good.size(); ++length) unusable.push_back(good.substr(0, length));

    for (const auto& text : unusable) {
        test.folder.write(pathOf("bad"), text);
        test.log.errors.clear();
        ASSERT_FALSE(test.story.saves().restore("bad")) << text;
        // One error for each refusal, and the running story goes on, as the count of terminations
        // below shows.
        ASSERT_THAT(test.log.errors, ElementsAre(HasSubstr("Cannot restore 'bad': "))) << text;
    }
    EXPECT_EQ(test.log.count("Story_terminate"), 0);

    // The file still holds the last case, so a story told to load it begins at its first state
    // instead.
    TestStory fresh(journey, startingFrom("bad", test));
    EXPECT_EQ(fresh.state(), "start");
}

TEST(Saves, NamesCannotLeaveTheFolder) {
    TestStory test(journey, slow());
    // The file exists, so "../saves/good" and "./good" would find it if the names were followed as
    // paths.
    test.story.saves().save("good", {});
    for (const auto* name : {"../saves/good", "./good", "a\\b", "..", "/tmp/x"}) {
        EXPECT_FALSE(test.story.saves().save(name, {}) || test.story.saves().restore(name)) << name;
    }
    TestStory fresh(journey, startingFrom("../saves/good", test));
    EXPECT_FALSE(fresh.story.saves().lastFileLoaded());
    EXPECT_THAT(fresh.log.errors, ElementsAre(HasSubstr("path separator")));
}

// In a save the machines stand in one list with pairs such as vars and audiostate. A reader that
// went by the tag alone would take the machine vars for the variables.
TEST(Saves, MachinesMayBeNamedLikeTheFixedTags) {
    TestStory test(R"(
        for _, name in ipairs{"audiostate", "vars", "autosaveId", "userinfo"} do
            table.insert(def.story.statemachines, {name, {start = {transitions = {go("on", name)}}, [name] = {}}, "start"})
        end)");
    moveOn(test);
    test.story.vars().set("score", 3);
    test.story.saves().quickSave();
    // Changing the score after the save shows that the 3 at the end comes from the file.
    test.story.vars().set("score", 4);
    ASSERT_TRUE(test.story.saves().quickLoad());
    test.passPreloadBarrier();
    for (const auto* name : {"audiostate", "vars", "autosaveId", "userinfo"}) EXPECT_EQ(test.state(name), name);
    EXPECT_EQ(test.var("score"), 3);
}

// Each round lets a later call fail, starting with the first. The loop ends when a save finishes
// before its turn to fail comes, so step is then the number of calls that one save makes.
TEST(Saves, AFailureAtAnyStepIsReportedAndLeavesAWholeFile) {
    TestStory test(journey, slow());
    auto& saves = test.story.saves();
    ASSERT_TRUE(saves.save("slot", {}));
    int step = 0;
    for (;; ++step) {
        // Gives each round a different content, so that it really has something new to write.
        test.story.vars().set("step", step);
        const FailingDisk disk(step);
        const bool written = saves.save("slot", {});
        EXPECT_NE(written, disk.hasFailed()) << step;
        // Whether the save failed or not, the file under this name is whole: the older content or
        // the new.
        EXPECT_TRUE(saves.restore("slot")) << step;
        test.passPreloadBarrier();
        if (written) break;
    }
    // A save takes at least a write, an fsync and a rename.
    EXPECT_GE(step, 3);
    // Each round before the last reported its failure once.
    EXPECT_EQ(test.log.count("File could not be written: "), step);
    const std::filesystem::directory_iterator files(test.workingFolder() + "/saves");
    // The failed rounds left no unfinished files beside the save.
    EXPECT_EQ(std::distance(begin(files), end(files)), 1);
}

TEST(Saves, FailedQuickSavesAndCheckpointsDoNotCount) {
    TestStory test(journey, slow());
    moveOn(test);
    test.story.saves().quickSave();
    {
        const FailingDisk disk(0);
        EXPECT_EQ(test.story.rpc().quickSave(), "null");
    }
    {
        // The block ends the failure before the next mark, which must then succeed.
        const FailingDisk disk(0);
        test.story.broadcast("mark");
        test.frames();
    }
    // The checkpoint that failed used up neither its name nor its number, so this mark still
    // writes checkpoint_1.
    test.story.broadcast("mark");
    test.frames();
    EXPECT_EQ(contentOf(test, "checkpoint_1")[7][2], 1);

    ASSERT_TRUE(test.story.saves().quickLoad());
    test.passPreloadBarrier();
    // The failed quick save is not taken for the newest one.
    EXPECT_EQ(test.story.saves().lastFileLoaded(), "quicksave_1");
}

TEST(Autosaves, KeepTheirScheduleThroughFailuresAndRestores) {
    const devhost::Settings everyTenSeconds{{"autosave", "true"}, {"autosaveInterval", "10"}};
    TestStory test(journey, slow(everyTenSeconds));
    // An autosave is made right at the start. It names the state that the machine was about to
    // enter and not the preloading itself.
    EXPECT_EQ(contentOf(test, "autosave_1")[3][2][1], "start") << "it was made while the machine was preloading";
    moveOn(test);
    {
        const FailingDisk disk(0);
        // Forty frames are the 10 s of the interval, so one autosave falls due while the disk
        // fails.
        test.frames(40);
    }
    test.frames(40);
    // Unlike a quick save, an autosave that fails keeps its number: 2 is missing and the next is
    // 3.
    EXPECT_THAT(test.engine.fileSystem().getFilesInDirectory("saves", "dat"),
                ElementsAre("saves/autosave_1.dat", "saves/autosave_3.dat"));

    TestStory resumed(journey, startingFrom("autosave_3", test, everyTenSeconds));
    // The resumed story counts on from the number in the file. It makes autosave_4 as it starts
    // and autosave_5 one interval later.
    EXPECT_EQ(contentOf(test, "autosave_4")[3][2][1], "walk");
    resumed.frames(40);
    EXPECT_EQ(resumed.log.count("autosave: autosave_5"), 1);

    auto preloading = test.folder.read(pathOf("autosave_3"));
    // Builds a save whose machine is in preload. Such a file must still load, and the machine then
    // begins at its first state.
    test.folder.write(pathOf("older"), preloading.replace(preloading.find("walk"), 4, "preload"));
    TestStory older(journey, startingFrom("older", test));
    EXPECT_EQ(older.story.saves().lastFileLoaded(), "older");
    EXPECT_EQ(older.state(), "start");
}

TEST(Autosaves, TakeASaneIntervalWhereTheEngineGivesNone) {
    // The stand-in gives one of 60 seconds, as engines are expected to do.
    // A warning names the value as it was given.
    const std::pair<std::optional<std::string>, const char*> cases[] = {
        {std::nullopt, nullptr},
        {"0", "autosaveInterval is 0, not a positive number of seconds: autosaving every 60 seconds"},
        {"-5", "autosaveInterval is -5, not a positive number"},
        {"never", "autosaveInterval is \"never\", not a number: 60 is used instead"},
    };
    // Each run lasts 10 s, well below 60, so just the autosave at the start falls due. The restart
    // gives a second one but must not repeat the warning.
    for (const auto& [interval, warning] : cases) {
        devhost::Settings settings{{"autosave", "true"}};
        if (interval) settings["autosaveInterval"] = *interval;
        TestStory test(journey, slow(settings));
        test.frames(40);
        test.story.restart();
        test.frames(40);
        const auto given = interval.value_or("none");
        EXPECT_EQ(test.log.count("autosave: "), 2) << given << ": one at each start";
        EXPECT_EQ(test.log.count("autosaveInterval is"), warning ? 1 : 0) << given;
        if (warning) {
            EXPECT_THAT(test.log.warnings, Contains(HasSubstr(warning))) << given;
        }
    }
}

TEST(Autosaves, DoNotCatchUpOnTheTimeThatARestoreWaited) {
    TestStory original(journey, slow());
    original.story.saves().quickSave();

    // An autosave is due every 2 s, which is 8 frames, but the files of start are held back until
    // frame 40.
    auto options = startingFrom("quicksave_1", original, {{"autosave", "true"}, {"autosaveInterval", "2"}});
    options.until = StoryOptions::Until::Initialized;
    options.input = R"({"withhold": "Main:start"}
                       {"frame": 40, "deliver": "Main:start"})";
    TestStory restored(journey, options);
    // More than four intervals pass while the restore waits, and none of them leads to an
    // autosave.
    restored.frames(39);
    EXPECT_EQ(restored.log.count("autosave: "), 0);
    // After the wait the count starts anew: one autosave for each 8 frames, not a burst for the
    // time that was missed.
    restored.frames(8);
    EXPECT_EQ(restored.log.count("autosave: "), 1);
    restored.frames(8);
    EXPECT_EQ(restored.log.count("autosave: "), 2);
}

// Unfinished files are called after the process that writes them and a counter, as in ".1-0.tmp".
// Just a regular file in the saves folder, with exactly such a name and a process that no longer
// exists, may be removed.
TEST(Saves, AStartRemovesTheUnfinishedFilesOfKilledWritersAndNothingElse) {
    // The story stops short of initializing, which is when the cleaning happens, so the files can
    // be put in place first.
    TestStory test(journey, {.until = StoryOptions::Until::Loaded});
    const auto work = test.workingFolder();
    // No process has a number as large as the first; the second is always there.
    const std::string killed = ".2147483646-0.tmp";
    const std::string living = ".1-0.tmp";
    const auto mine = fmt::format(".{}-3.tmp", ::getpid());
    // These differ from a removable file in one respect or more: a living writer, this very
    // process, another extension, a counter that is no number, or a place outside the saves
    // folder.
    const std::vector<std::string> kept{"saves/" + living,
                                        "saves/" + mine,
                                        "saves/autosave_1.dat",
                                        "saves/autosave_1.tga",
                                        "saves/.2147483646-0.dat",
                                        "saves/.2147483646-x.tmp",
                                        killed};
    for (const auto& file : kept) test.folder.write("work/" + file, "kept");
    test.folder.write("work/saves/" + killed, "unfinished");
    // A folder and a link with matching names must stay too. The link points at one of the kept
    // files, so following it would be noticed below.
    std::filesystem::create_directory(work + "/saves/.2147483646-1.tmp");
    std::filesystem::create_symlink(work + "/" + killed, work + "/saves/.2147483646-2.tmp");

    test.initialize();
    EXPECT_FALSE(std::filesystem::exists(work + "/saves/" + killed));
    for (const auto& file : kept) EXPECT_EQ(test.folder.read("work/" + file), "kept") << file;
    EXPECT_TRUE(std::filesystem::is_directory(work + "/saves/.2147483646-1.tmp"));
    EXPECT_TRUE(std::filesystem::is_symlink(work + "/saves/.2147483646-2.tmp"));
}

TEST(Saves, AFileThatCannotBeWrittenIsAWarningThatTheStoryRemembers) {
    TestStory test(journey, slow());
    EXPECT_TRUE(test.story.saves().quickSave());
    EXPECT_FALSE(test.story.hasUnwrittenOutput());

    // The first quick save took number 1, so the next thumbnail is quicksave_2.tga. A folder of
    // that name keeps it from being written.
    std::filesystem::create_directory(test.workingFolder() + "/saves/quicksave_2.tga");
    EXPECT_TRUE(test.story.saves().quickSave()) << "the save itself is written";
    EXPECT_THAT(test.log.warnings, ElementsAre(HasSubstr("quicksave_2.tga")));
    EXPECT_TRUE(test.story.hasUnwrittenOutput());

    TestStory other(journey, slow());
    {
        const FailingDisk disk(0);
        EXPECT_FALSE(other.story.saves().quickSave());
    }
    // A lost save is remembered, but the story plays on and does not count as failed.
    EXPECT_TRUE(other.story.hasUnwrittenOutput());
    moveOn(other);
    EXPECT_EQ(other.state(), "walk");
    EXPECT_FALSE(other.runtime.failed());
}

// The saves folder is a link to a folder beside the working folder. Nothing may be written or read
// through it, even though the system would follow it.
TEST(Saves, ALinkOutOfTheWorkingFolderRefusesEverySaveWithAWarning) {
    TestStory test(journey, slow());
    const auto outside = test.folder / "outside";
    std::filesystem::create_directory(outside);
    std::filesystem::create_symlink(outside, test.workingFolder() + "/saves");
    moveOn(test);
    EXPECT_FALSE(test.story.saves().quickSave());
    test.story.broadcast("mark");
    test.frames();
    EXPECT_FALSE(test.story.saves().quickSave());
    // The second quick save is again number 1, since a refused save does not use up its number.
    EXPECT_THAT(test.log.warnings,
                ElementsAre(HasSubstr("Cannot save 'quicksave_1': "), HasSubstr("Cannot save 'checkpoint_1': "),
                            HasSubstr("Cannot save 'quicksave_1': ")));
    EXPECT_THAT(test.log.errors, IsEmpty());
    EXPECT_TRUE(test.story.hasUnwrittenOutput());
    EXPECT_TRUE(std::filesystem::is_empty(outside));

    // Where the default names no save, none is refused either.
    TestStory fresh(journey, {.fps = 4, .workingFolder = test.workingFolder()});
    EXPECT_EQ(fresh.state(), "start");
    EXPECT_EQ(fresh.log.count("Cannot restore"), 0);
    EXPECT_FALSE(fresh.story.hasUnreadInput());

    // The file can be reached through the link, so it is not missing, and it must be refused all
    // the same.
    test.folder.write("outside/kept.dat", "{}");
    TestStory refused(journey, startingFrom("kept", test));
    EXPECT_EQ(refused.state(), "start");
    EXPECT_THAT(refused.log.errors, ElementsAre(HasSubstr("Cannot restore 'kept': ")));
    EXPECT_TRUE(refused.story.hasUnreadInput());
}

TEST(Saves, ARefusedLoadFileStartsAfreshAndIsRemembered) {
    TestStory original(journey, slow());
    original.story.saves().quickSave();
    auto text = original.folder.read(pathOf("quicksave_1"));
    // This save parses but names a machine that the story does not have; the next is cut off after
    // its first brace. Both must lead to a fresh start.
    original.folder.write(pathOf("changed"), text.replace(text.find("\"Main\""), 6, "\"Other\""));
    original.folder.write(pathOf("damaged"), "{");

    for (const char* name : {"changed", "damaged"}) {
        TestStory test(journey, startingFrom(name, original));
        EXPECT_EQ(test.state(), "start") << name;
        EXPECT_THAT(test.log.errors, ElementsAre(HasSubstr("; the story starts afresh"))) << name;
        EXPECT_TRUE(test.story.hasUnreadInput()) << name;
    }
    TestStory restored(journey, startingFrom("quicksave_1", original));
    EXPECT_FALSE(restored.story.hasUnreadInput());
}

TEST(Saves, CountersStopAtTheLargestNumberThatASaveHolds) {
    const std::string largest = "1000000000";
    TestStory original(journey, slow());
    original.story.saves().quickSave();
    auto text = original.folder.read(pathOf("quicksave_1"));
    // Neither number is set in the save, so each tag stands alone in its braces. The closing brace
    // is dropped and the value added: {"autosaveId"} becomes {"autosaveId",1000000000}.
    for (const std::string tag : {"{\"checkpointId\"}", "{\"autosaveId\"}"}) {
        text.replace(text.find(tag), tag.size(), tag.substr(0, tag.size() - 1) + "," + largest + "}");
    }
    original.folder.write(pathOf("late"), text);

    TestStory test(journey, startingFrom("late", original, {{"autosave", "true"}, {"autosaveInterval", "10"}}));
    // With the frame in moveOn this makes 45 frames, or 11.25 s: one autosave at the start and one
    // after 10 s. Both get the same name because the number cannot grow.
    moveOn(test, 44);
    test.story.broadcast("mark");
    test.frames();
    // The second checkpoint replaces the first under the same number, so the file says "again".
    // The message about the limit comes once, not with each save.
    test.story.saves().saveCheckpoint("again");
    EXPECT_EQ(test.log.count("autosave: autosave_" + largest), 2);
    EXPECT_EQ(test.log.count("The autosave number has reached " + largest), 1);
    EXPECT_EQ(test.log.count("The checkpoint number has reached " + largest), 1);
    EXPECT_EQ(contentOf(original, "checkpoint_" + largest)[1][2][1], "again");
    EXPECT_EQ(contentOf(original, "checkpoint_" + largest)[7][2], 1e9);
    EXPECT_EQ(contentOf(original, "autosave_" + largest)[8][2], 1e9);

    // A save that carries the largest number must itself remain loadable.
    for (const auto& save : {"checkpoint_" + largest, "autosave_" + largest}) {
        TestStory resumed(journey, startingFrom(save, original));
        EXPECT_EQ(resumed.story.saves().lastFileLoaded(), save);
    }
}

TEST(Saves, TheKeysSayWhatTheySavedAndLoaded) {
    TestStory test(journey, slow());
    // Returns just the lines that were logged during the frame in which the key is handled.
    const auto press = [&test](std::string_view key) {
        const auto before = test.log.lines.size();
        test.input(fmt::format(R"({{"key": "{}"}})", key));
        test.frames();
        return std::vector(test.log.lines.begin() + static_cast<std::ptrdiff_t>(before), test.log.lines.end());
    };
    EXPECT_THAT(press("F9"), Contains("F9: there is no quick save to load"));
    EXPECT_THAT(press("F5"), Contains("F5: saved quicksave_1"));
    EXPECT_THAT(press("F9"), Contains("F9: restoring quicksave_1"));
    {
        const FailingDisk disk(0);
        EXPECT_THAT(press("F5"), Contains("F5: the quick save could not be written"));
    }
    // The failed quick save did not become the newest, so F9 goes for quicksave_1 again and finds
    // it damaged.
    test.folder.write(pathOf("quicksave_1"), "{");
    EXPECT_THAT(press("F9"), Contains("F9: quicksave_1 could not be loaded"));
}

// The clip has 72 frames, and the state is given no duration, 3 s or 10 s. The restored frame is
// compared with the original's own, give or take one, so the same check serves the three cases.
TEST(Saves, ClipsGoOnFromTheSavedFrameWhateverDurationTheStateWasGiven) {
    for (const std::string duration : {"nil", "3", "10"}) {
        const auto dance = "local duration = " + duration + R"(
            def.actors.dancer = {type = "Actor", model = "test:a.vkd", animation = {start = {"test:a.vkn", 0, 71}}}
            machine("Main", {start = {active = {"dancer"}, duration = duration, actions = {segment}}}))";
        TestStory original(dance, slow());
        original.frames(6);
        original.story.saves().quickSave();

        TestStory restored(dance, startingFrom("quicksave_1", original));
        EXPECT_NEAR(stateOf(restored).sceneplayer->getLocalFrame(), stateOf(original).sceneplayer->getLocalFrame(), 1)
            << duration;
    }
}

TEST(Saves, StepsThroughTheFolder) {
    TestStory test(journey, slow());
    auto& saves = test.story.saves();
    for (const auto* name : {"a", "b"}) saves.save(name, {});
    // With no save loaded there is no place in the folder to step from, so nothing happens.
    saves.loadNextSaveFile();
    EXPECT_FALSE(saves.isRestoring());

    saves.restore("a");
    // Stepping on from the last save stays at b and does not wrap round to a.
    for (const auto& [step, name] :
         {std::pair{&Saves::loadNextSaveFile, "b"}, {&Saves::loadNextSaveFile, "b"}, {&Saves::loadPrevSaveFile, "a"}}) {
        // A restore that is still under way must finish before the next step, and the step's own
        // restore before its result is read.
        test.passPreloadBarrier();
        (saves.*step)();
        test.passPreloadBarrier();
        EXPECT_EQ(saves.lastFileLoaded(), name);
    }
}

TEST(Checkpoint, TheOlderFilesAreWrittenAndReadBack) {
    TestStory test(journey, slow());
    auto& saves = test.story.saves();
    Checkpoint written(saves.checkpointIndex(), "the old\tbridge", "Here");
    written.store("score", 3);
    // Without the argument save() writes nothing, so there is no first checkpoint to go to yet.
    EXPECT_FALSE(written.save() || saves.gotoCheckpoint(1));
    ASSERT_TRUE(written.save(true));
    // The tab and the space are dropped from the name. The index lists the names in order and also
    // maps each name to its numbers.
    EXPECT_EQ(test.folder.read("work/_cp_1.lua"), R"({0,"theoldbridge",1,"Here",{{"score",3}}})");
    EXPECT_EQ(test.folder.read("work/_cp_index.lua"), R"({{"theoldbridge"},["theoldbridge"]={1}})");

    Checkpoint read(saves.checkpointIndex());
    ASSERT_TRUE(read.load(1));
    EXPECT_EQ(read.access("score"), 3);
    test.folder.write("work/_cp_2.lua", "{1}");
    // File 2 exists but is taken for an older version, and file 3 is missing. Both loads must
    // fail, each with its own message.
    EXPECT_FALSE(read.load(2) || read.load(3));
    EXPECT_EQ(test.log.count("is an older version") + test.log.count("file was not found: _cp_3.lua"), 2);

    moveOn(test);
    // Main has moved to walk, so being back in start shows that the checkpoint was loaded.
    saves.nextCheckpoint();
    test.passPreloadBarrier();
    EXPECT_EQ(test.state(), "start");
}

}  // namespace
}  // namespace storyrt::test
