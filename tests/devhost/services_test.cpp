/*
 * Checks the engine's services one by one: clock, random numbers, resource groups, story manager,
 * files, statistics, settings and feature switches. The fixture's engine runs at ten frames a
 * second, so an undisturbed frame is 0.1 s, and it has statistics switched on. Most tests change a
 * service, run a few frames and read the outcome back, because clocks, loading and log rows
 * advance with runFrames(). Tests that need other settings build a second engine on the same log.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "devhost/engine.hpp"
#include "support/recorded_log.hpp"
#include "support/temp_folder.hpp"

namespace devhost {
namespace {

using namespace storyrt;
using testing::ElementsAre;
using testing::IsEmpty;

struct Services : testing::Test {
    // Runs one frame and returns the length of that frame in story seconds, so each call in a test
    // moves the clocks on.
    double nextDt() {
        engine.runFrames();
        return engine.time().dt();
    }

    test::TempFolder folder;
    test::RecordedLog log;
    Engine engine{{.log = log, .workingFolder = folder.path(), .fps = 10, .settings = {{"stats", "true"}}}};
};

TEST_F(Services, TheStoryClockPausesStepsAndScalesWhileTheProcessClockRuns) {
    Time& time = engine.time();
    time.setTimeScale(2);
    // NaN is ignored and the scale of 2 stays, hence 0.2 for a frame of 0.1 s.
    time.setTimeScale(std::nan(""));
    EXPECT_EQ(nextDt(), 0.2);
    time.pause();
    EXPECT_EQ(nextDt(), 0);
    // Lets a single frame through while the clock stays paused; the frame after it is 0 again.
    time.step();
    EXPECT_EQ(nextDt(), 0.2);
    EXPECT_EQ(nextDt(), 0);
    time.resume();
    // Given in milliseconds and scaled like any other frame: 0.5 s times 2 is 1.
    time.setFixedTimeStep(500);
    EXPECT_EQ(nextDt(), 1);
    // The sum of the five frames: 0.2 + 0 + 0.2 + 0 + 1.
    EXPECT_DOUBLE_EQ(time.storySeconds(), 1.4);
    // Milliseconds without pause or scale: four frames of 100 and one of 500.
    EXPECT_DOUBLE_EQ(time.raw(), 900);
}

TEST_F(Services, ErrorCorrectionWorksOffItsShareAndNeverTurnsTimeBack) {
    Time& time = engine.time();
    time.setErrorTime(80);
    // An error alone changes nothing until correction is switched on.
    EXPECT_EQ(nextDt(), 0.1);
    time.setErrorCorrectParams(true, 0.25);
    // A quarter of the 80 ms error is added to the frame, leaving 60; the next frame adds a
    // quarter of that, 15 ms.
    EXPECT_DOUBLE_EQ(nextDt(), 0.12);
    EXPECT_DOUBLE_EQ(nextDt(), 0.115);
    time.setErrorTime(-1000);
    // A quarter of -1000 would make the frame -150 ms long. It stops at 0, so only 100 ms of the
    // error are used up and -900 remain.
    EXPECT_EQ(nextDt(), 0);
    EXPECT_DOUBLE_EQ(time.errorTime(), -900);
}

TEST_F(Services, RandomNumbersFollowFromTheFrameAlone) {
    Engine other({.log = log});
    // Two draws in one frame differ. They also leave this engine two draws ahead, which must not
    // matter once both have reached frame 3.
    EXPECT_NE(other.system().random(), other.system().random());
    engine.runFrames(3);
    other.runFrames(3);
    const double drawn = engine.system().random();
    EXPECT_EQ(drawn, other.system().random());
    EXPECT_TRUE(drawn >= 0 && drawn < 1);
}

TEST_F(Services, ResourcesLoadAfterTheirPrefetchOrAreCoerced) {
    const auto group = engine.system().createResourceGroup("intro");
    group->addResource("ModelResource", "p:early");
    group->addResource("ModelResource", "p:late");
    engine.runFrames(5);
    EXPECT_THAT(group->status().pending, ElementsAre("p:early", "p:late"));
    // The group lists both names as pending, but the system counts only groups that have been
    // prefetched.
    EXPECT_EQ(engine.system().getPendingResourceCount(), 0);

    group->prefetch();
    // Demanded before its loading is done, so it is loaded on the spot and noted as coerced. The
    // later demand for p:late finds it loaded and leaves no such mark.
    engine.resources().demand("p:early");
    EXPECT_EQ(engine.system().getPendingResourceCount(), 1);
    engine.runFrames(Resources::loadFrames);
    engine.resources().demand("p:late");
    EXPECT_EQ(engine.system().getPendingResourceCount(), 0);
    EXPECT_THAT(group->status().pending, IsEmpty());
    EXPECT_THAT(group->status().coerced, ElementsAre("p:early"));

    group->destroy();
    EXPECT_FALSE(group);
    EXPECT_THAT(engine.resources().groups(), IsEmpty());
}

TEST_F(Services, ThePendingCountFollowsEveryChangeThoughItIsAskedOftenInAFrame) {
    auto& system = engine.system();
    const auto first = system.createResourceGroup("first");
    const auto second = system.createResourceGroup("second");
    const auto third = system.createResourceGroup("third");
    first->addResource("ModelResource", "p:a");
    first->prefetch();
    EXPECT_EQ(system.getPendingResourceCount(), 1);
    first->addResource("ModelResource", "p:b");
    EXPECT_EQ(system.getPendingResourceCount(), 2);
    engine.resources().demand("p:a");
    EXPECT_EQ(system.getPendingResourceCount(), 1);
    // The group is still under way, so both of its entries are pending again.
    engine.resources().unload();
    EXPECT_EQ(system.getPendingResourceCount(), 2);

    second->destroy();
    std::vector<std::string> left;
    for (const auto& group : engine.resources().groups()) left.push_back(group.getName());
    EXPECT_THAT(left, ElementsAre("first", "third"));
    first->destroy();
    EXPECT_EQ(system.getPendingResourceCount(), 0);
    EXPECT_TRUE(third);
}

TEST_F(Services, ThePendingCountCountsEveryEntryOfTheGroupsUnderWayOnce) {
    auto& system = engine.system();
    const auto pending = [&] { return system.getPendingResourceCount(); };
    const auto first = system.createResourceGroup("first");
    const auto second = system.createResourceGroup("second");
    for (const auto* uri : {"p:a", "p:b", "p:a"}) first->addResource("ModelResource", uri);
    for (const auto* uri : {"p:b", "p:c"}) second->addResource("ModelResource", uri);

    first->prefetch();
    EXPECT_EQ(pending(), 3) << "a name twice in a group counts twice";
    engine.runFrames();
    second->prefetch();
    // A second prefetch must not restart the wait: the first group still finishes with the next
    // frame.
    first->prefetch();
    EXPECT_EQ(pending(), 5) << "a group that is under way starts once";
    engine.runFrames();
    // Both p:a and p:b are loaded now, which leaves p:c of the second group.
    EXPECT_EQ(pending(), 1) << "the first has loaded what the second waits for too";
    second->addResource("ModelResource", "p:a");
    second->addResource("ModelResource", "p:d");
    // The added p:a is loaded already, so only p:d joins p:c.
    EXPECT_EQ(pending(), 2);

    engine.resources().unload();
    // The second group's four entries count again. The first group has finished and stays out
    // until it is prefetched anew, which adds its three.
    EXPECT_EQ(pending(), 4) << "what was loaded counts again";
    first->prefetch();
    EXPECT_EQ(pending(), 7);
    engine.resources().demand("p:a");
    // One demand settles three entries, since p:a stands twice in the first group and once in the
    // second.
    EXPECT_EQ(pending(), 4);
    second->destroy();
    EXPECT_EQ(pending(), 1);
    engine.runFrames(Resources::loadFrames);
    EXPECT_EQ(pending(), 0);
    // Its group was destroyed before the loading was done, so the frames that followed did not
    // load it.
    EXPECT_FALSE(engine.resources().isLoaded("p:d"));
}

TEST_F(Services, AGroupDestroyedWhileItLoadsLoadsNothing) {
    const auto kept = engine.system().createResourceGroup("kept");
    const auto dropped = engine.system().createResourceGroup("dropped");
    kept->addResource("ModelResource", "p:kept");
    dropped->addResource("ModelResource", "p:dropped");
    kept->prefetch();
    dropped->prefetch();
    engine.runFrames();
    // Prefetched again halfway, yet one more frame is enough to load it.
    kept->prefetch();
    dropped->destroy();
    EXPECT_EQ(engine.system().getPendingResourceCount(), 1);

    engine.runFrames();
    EXPECT_EQ(engine.system().getPendingResourceCount(), 0);
    EXPECT_TRUE(engine.resources().isLoaded("p:kept"));
    EXPECT_FALSE(engine.resources().isLoaded("p:dropped"));
}

TEST_F(Services, TheStoryManagerKeepsInstallsNetworkAndTheFramesCalls) {
    StoryManager& manager = engine.storyManager();
    manager.installStory("other");
    manager.emulateStoryInstallProgress("other", 40);
    EXPECT_TRUE(manager.isStoryInstalling("other") && !manager.isStoryInstalled("other"));
    EXPECT_EQ(manager.getStoryInstallProgress("other"), 40);
    manager.finishInstall("other");
    EXPECT_TRUE(!manager.isStoryInstalling("other") && manager.isStoryInstalled("other"));
    manager.emulateNetworkStatus("Wifi", "Disconnected");
    EXPECT_TRUE(manager.isNetworkAvailable(false) && !manager.isNetworkAvailable(true));

    // Closes the frame of the calls above, so that the last frame's list holds the launch alone.
    engine.runFrames();
    EXPECT_FALSE(engine.finished());
    manager.launchStory("other");
    engine.runFrames();
    EXPECT_THAT(engine.calls().ofLastFrame(), ElementsAre(ElementsAre("launchStory", "other")));
    // The launch of another story ends the run, seen once the frame has gone by.
    EXPECT_TRUE(engine.finished());
}

TEST_F(Services, FilesStayInTheWorkingFolder) {
    FileSystem& files = engine.fileSystem();
    EXPECT_TRUE(files.mkdir("saves/"));
    EXPECT_FALSE(files.mkdir("../saves"));
    for (const char* name : {"saves/b.dat", "saves/a.dat", "saves/a.tga", "saves/c.dat/d.dat"}) folder.write(name, "");
    // The result is sorted, keeps the folder as it was passed and takes matching files only: a.tga
    // has another ending, and c.dat is a folder, which is not searched.
    EXPECT_THAT(files.getFilesInDirectory("saves/", "dat"), ElementsAre("saves/a.dat", "saves/b.dat"));
    EXPECT_THAT(files.getFilesInDirectory("missing", "dat"), IsEmpty());

    // The report call gives no answer here; the refused path shows in the engine's outputs.
    engine.profiler()->writeReport("../report.txt");
    EXPECT_TRUE(engine.outputs().failed());
}

TEST_F(Services, StatLoggersWriteRowsAtTheirIntervals) {
    Stats& stats = *engine.stats();
    stats.create("kept", "?", false);
    // The last argument makes a value go back to its initial one after a row: "now" appears in one
    // row and "-" in the next, while "kept" holds what was set.
    stats.create("brief", "-", true);
    stats.createLogger({"each.csv", {"frames::tsecs", "kept", "brief"}, 0});
    // With 100 ms frames, an interval of 150 ms gives two rows in three frames, and an interval of
    // 0 gives one per frame.
    stats.createLogger({"some.csv", {"frames::rawfps"}, 150});
    engine.runFrames();
    stats.set("kept", "a,\"b\"");
    stats.set("brief", "now");
    engine.runFrames(2);
    // A value with a comma or quotes is put in quotes, and its own quotes are doubled.
    EXPECT_EQ(folder.read("each.csv"),
              "frames::tsecs,kept,brief\n0.100,?,-\n0.200,\"a,\"\"b\"\"\",now\n0.300,\"a,\"\"b\"\"\",-\n");
    EXPECT_EQ(folder.read("some.csv"), "frames::rawfps\n10.000\n10.000\n");
    EXPECT_FALSE(engine.outputs().failed());

    // Opening a FIFO for writing normally waits for a reader, which would hang the frame; it is
    // refused with an error instead.
    ASSERT_EQ(mkfifo((folder / "pipe.csv").c_str(), 0666), 0);
    stats.createLogger({"pipe.csv", {"kept"}, 0});
    engine.runFrames();
    EXPECT_TRUE(engine.outputs().failed());
    EXPECT_THAT(log.errors, ElementsAre(testing::EndsWith("pipe.csv: not a regular file")));
}

TEST_F(Services, SettingsAreReadFromText) {
    EXPECT_TRUE(engine.platform().loadFile);
    Engine set({.log = log,
                .packageFolder = "some/tour/.",
                .settings = {{"android", "true"}, {"mac", "false"}, {"autosaveInterval", "2.5"}, {"loadFile", "007"}}});
    const host::Platform& platform = set.platform();
    EXPECT_EQ(platform.package, "tour");
    EXPECT_TRUE(platform.android && !platform.mac);
    EXPECT_EQ(platform.autosaveInterval, 2.5);
    // Stays text: read as a number it would lose its zeros.
    EXPECT_EQ(platform.loadFile, "007");
    EXPECT_EQ(set.stats(), nullptr);
    // The word "false" leaves no file to load, unlike a missing setting, which gives a default.
    EXPECT_FALSE(Engine({.log = log, .settings = {{"loadFile", "false"}}}).platform().loadFile);
}

TEST_F(Services, WhatIsSwitchedOffBehavesAsTheInterfacesDefault) {
    // Takes effect on an engine that is already running, so services handed out before now come
    // back null.
    engine.features() = Features::none();
    EXPECT_FALSE(engine.avatar() || engine.jobManager() || engine.profiler() || engine.rpc() || engine.stats());
    EXPECT_FALSE(engine.storyManager().getFSM("Main"));
    engine.storyManager().sendEvent("event", "");
    EXPECT_THAT(engine.calls().all(), IsEmpty());
    engine.input().controller().buttons.set(host::C_BUTTON_A, true);
    EXPECT_EQ(engine.input().getGamepadButtonMask(host::C_ANY), 0);
    EXPECT_EQ(engine.input().getGamepadCount(), 0);
    // The button is not pressed, yet the answer is false: it is the default and not worked out
    // from the controller.
    EXPECT_FALSE(engine.input().isGamepadButtonUp(host::C_0, host::C_BUTTON_B, host::Press::Held));
    EXPECT_FALSE(engine.displayDevice().getPhysicalToWorldScalar());
}

}  // namespace
}  // namespace devhost
