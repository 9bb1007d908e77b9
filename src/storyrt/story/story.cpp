/*
 * Builds and tears down a story by one table of steps, which `initialize` runs forwards and
 * `terminate` backwards, so that a step can rely on those before it in both directions. Starting
 * then schedules the autosaves, the cleanup and the wait for the preload barrier. A restart does
 * all of this on the same object, so `firstReshape_` carries over and tells `initialize` whether
 * the display has to be built again.
 */
#include "storyrt/story/story.hpp"

#include <fmt/core.h>

#include "storyrt/host/analytics.hpp"
#include "storyrt/host/display_device.hpp"
#include "storyrt/host/profiler.hpp"
#include "storyrt/host/render_manager.hpp"
#include "storyrt/host/renderer.hpp"
#include "storyrt/host/story_manager.hpp"
#include "storyrt/host/system.hpp"
#include "storyrt/story/display_setup.hpp"

namespace storyrt {
namespace {

constexpr std::string_view defaultAtmospherics = "DefaultAtmospherics";

}  // namespace

Story::Story(Environment& environment) : Stage(environment) {}

Story::~Story() = default;

std::span<const Story::Step> Story::steps() {
    // A dispatcher refers to a scheduler, so it is made after the scheduler and undone before it.
    // A null `undo` marks a step that `terminate` skips.
    static constexpr Step steps[] = {
        {&Story::initScene, &Story::destroyScene},
        {&Story::initFactory, &Story::destroyFactory},
        {&Story::initScheduler, &Story::destroyTasks},
        {&Story::initDispatcher, &Story::destroyDispatcher},
        {&Story::initCameras, &Story::destroyCameras},
        {&Story::initAtmospherics, &Story::destroyAtmospherics},
        {&Story::initAudio, &Story::destroyAudio},
        {&Story::initProfiler, &Story::destroyProfiler},
        // The machines go with the scheduler.
        {&Story::initStateMachines, nullptr},
        {&Story::initAnalytics, &Story::destroyAnalytics},
        {&Story::initVideos, &Story::destroyVideos},
        {&Story::initManagers, &Story::destroyManagers},
        {&Story::initInteractionDetector, nullptr},
    };
    return steps;
}

void Story::initialize() {
    log().message("Story_initialize");
    // It must stay ahead of the steps: a throw after some of them would leave a half-built story.
    requireDefaultRenderGraph(definitions());
    started_ = false;
    if (host().platform().candidate) debug().switchOff();
    host().system().setNiceness(-9, 4);
    for (const Step& step : steps()) (this->*step.make)();
    if (firstReshape_) rebuildDisplay();
}

void Story::terminate() {
    log().message("Story_terminate");
    started_ = false;
    // The host keeps the render graphs, and the display mode has nothing to undo.
    const auto all = steps();
    for (auto step = all.rbegin(); step != all.rend(); ++step) {
        if (step->undo) (this->*step->undo)();
    }
    host().system().reset();
}

void Story::rebuildDisplay() {
    // A restart: the render graphs of the previous run went with its scene, and its rig may have faded the picture out.
    initDisplay();
    host().displayDevice().setOutputAlpha(1);
}

void Story::destroyTasks() {
    // The machines go with the scheduler. So do the restore task and whatever buffering the tasks held.
    destroyScheduler();
    saves_.abandonRestore();
    releaseClock();
}

void Story::initAtmospherics() {
    if (!findOrCreate(defaultAtmospherics)) log().error(fmt::format("Failed to create {}", defaultAtmospherics));
}

void Story::destroyAtmospherics() {
    destroy(defaultAtmospherics);
}

void Story::initAudio() {
    audio_.createSurroundEmitter();

    const auto legacy = definitions().story()["audio"];
    // The emitter above is made either way. An `hrtf` or a format that is absent leaves the audio
    // manager's own setting alone.
    if (!legacy["surround"].flag()) return;
    if (const auto hrtf = legacy["hrtf"]) host().audioManager().setHRTF(hrtf.value());
    if (const auto format = legacy["ambisonicFormat"].number())
        host().audioManager().setAmbisonicFormat(toInt(*format));
}

void Story::destroyAudio() {
    audio_.stopAllSounds();
    audio_.destroySurroundEmitter();
}

void Story::initProfiler() {
    if (auto* profiler = host().profiler()) profiler->start();
}

void Story::destroyProfiler() {
    if (auto* profiler = host().profiler()) profiler->stop();
}

void Story::initStateMachines() {
    machines().build(definitions().root());
    if (machines().contentCut()) noteUnreadInput();
    scheduler().schedule(0, [this] { fsmUpdateTask(); });
}

// The loop has no exit of its own. A fiber destroyed while suspended unwinds its function by an
// exception, and that is how this one ends.
void Story::fsmUpdateTask() {
    while (true) {
        machines().update();
        tasks().yield();
    }
}

void Story::initAnalytics() {
    host().analytics().start(host().platform().package);
}

void Story::destroyAnalytics() {
    host().analytics().stop();
}

void Story::initVideos() {
    videos().create(host(), definitions(), *scene(), maincamera() ? maincamera()->camera() : nullptr);
}

void Story::destroyVideos() {
    videos().destroy();
}

void Story::initManagers() {
    const auto settings = definitions().settings();
    motionControllerManager_.emplace(*this).maxMotionControllers =
        settings["display"]["stereo"]["maxMotionControllers"].number(0);

    const auto threads = settings["multithreading"];
    // Without a `multithreading` entry or a job manager the threading is left alone; with both, a
    // missing count means 2.
    if (auto* jobManager = host().jobManager(); threads && jobManager) {
        jobManager->setMultithreaded(threads["enabled"].flag());
        jobManager->setActiveThreadCount(threads["threadCount"].integer(2));
    }

    hudManager_.emplace(*this).createHUD(progressHud, progressHud);
}

void Story::destroyManagers() {
    motionControllerManager_.reset();
    hudManager_.reset();
}

void Story::initInteractionDetector() {
    interactionDetector_.reset();
}

void Story::initDisplay() {
    initRenderGraphs(*this);
    // The graph chosen in an earlier run is still remembered, and is activated only once the
    // graphs have been set up again.
    if (const auto name = activeRenderGraph()) setActiveRenderGraph(*name);
    initDisplayMode(*this);
    host().renderManager().resize(width(), height());
}

void Story::reshape(int width, int height) {
    setSize(width, height);
    // Without a scene only the size is taken and `firstReshape_` stays false, so the set-up waits
    // for the first reshape that finds one. Later calls just resize.
    if (firstReshape_ || !scene()) {
        host().renderManager().resize(width, height);
        return;
    }
    firstReshape_ = true;
    applyResolutionScale(*this);
    initDisplay();
}

// Without a name the remembered graph has to go too, or the next `initDisplay` would activate it
// again. The default is activated only when the first reshape has already built the graphs.
void Story::restoreRenderGraph(const std::optional<std::string>& name) {
    if (name) return setActiveRenderGraph(*name);
    forgetActiveRenderGraph();
    if (firstReshape_) activateDefaultRenderGraph(*this);
}

void Story::start() {
    saves_.removeAbandonedWrites();
    startWith([this] {
        const auto& loadFile = host().platform().loadFile;
        if (loadFile && !saves_.scheduleRestoreOfLoadFile(*loadFile)) machines().run();
    });
}

void Story::startWith(const std::function<void()>& runMachines) {
    saves_.scheduleAutosaves();
    initCleanupScheduler();
    host().renderer().setRenderDebug(true);
    runMachines();
    scheduler().schedule(0, [this] { waitForPreloadSyncTask(); });
    started_ = true;
}

// Looks once a tick. Capture is enabled before anyone is told that the preload is over.
void Story::waitForPreloadSyncTask() {
    while (!machines().allWaitAtBarrier()) tasks().yield();
    host().renderManager().setCaptureEnabled(true);
    host().storyManager().sendEvent("STORY_STATE_READY_FOR_DISPLAY", "");
    broadcast(preloadCompletedEvent);
}

// Leaves the scene and `started_` alone, so a later `restartWith` still terminates first.
void Story::stop() {
    scheduler().reset();
}

void Story::restart() {
    terminate();
    initialize();
    start();
}

// A story that has not started is taken to be freshly initialised, and goes straight to starting.
// `initialize` and `terminate` clear `started_`; `startWith` sets it at its end.
void Story::restartWith(const std::function<void()>& runMachines) {
    if (started_) {
        terminate();
        initialize();
    }
    startWith(runMachines);
}

void Story::onClockChanged() {
    audio_.onUpdate();
}

}  // namespace storyrt
