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

void Story::initialize() {
    log().message("Story_initialize");
    requireDefaultRenderGraph(definitions());
    if (host().platform().candidate) debug().switchOff();
    host().system().setNiceness(-9, 4);
    initScene();
    initFactory();
    initScheduler();
    initDispatcher();
    initCameras();
    initAtmospherics();
    initAudio();
    initProfiler();
    initStateMachines();
    initAnalytics();
    initVideos();
    started_ = false;
    initMotionControllers();
    applyThreadSettings();
    initHUD();
    interactionDetector_.reset();
    if (firstReshape_) rebuildDisplay();
}

void Story::rebuildDisplay() {
    // A restart: the render graphs of the previous run went with its scene, and its rig may have faded the picture out.
    initDisplay();
    host().displayDevice().setOutputAlpha(1);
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
    scheduler().schedule(0, [this] { fsmUpdateTask(); });
}

void Story::fsmUpdateTask() {
    while (true) {
        machines().update();
        tasks().yield();
    }
}

void Story::initAnalytics() {
    host().analytics().start(host().platform().package);
}

void Story::initVideos() {
    videos().create(host(), definitions(), *scene(), maincamera() ? maincamera()->camera() : nullptr);
}

void Story::initMotionControllers() {
    const auto limit = definitions().settings()["display"]["stereo"]["maxMotionControllers"];
    motionControllerManager_.emplace(*this).maxMotionControllers = limit.number(0);
}

void Story::applyThreadSettings() {
    const auto threads = definitions().settings()["multithreading"];
    auto* jobManager = host().jobManager();
    if (!threads || !jobManager) return;
    jobManager->setMultithreaded(threads["enabled"].flag());
    jobManager->setActiveThreadCount(threads["threadCount"].integer(2));
}

void Story::initHUD() {
    hudManager_.emplace(*this).createHUD(progressHud, progressHud);
}

void Story::initDisplay() {
    initRenderGraphs(*this);
    if (const auto name = activeRenderGraph()) setActiveRenderGraph(*name);
    initDisplayMode(*this);
    host().renderManager().resize(width(), height());
}

void Story::reshape(int width, int height) {
    setSize(width, height);
    if (firstReshape_ || !scene()) {
        host().renderManager().resize(width, height);
        return;
    }
    firstReshape_ = true;
    applyResolutionScale(*this);
    initDisplay();
}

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

void Story::waitForPreloadSyncTask() {
    while (!machines().allWaitAtBarrier()) tasks().yield();
    host().renderManager().setCaptureEnabled(true);
    host().storyManager().sendEvent("STORY_STATE_READY_FOR_DISPLAY", "");
    broadcast(preloadCompletedEvent);
}

void Story::stop() {
    scheduler().reset();
}

void Story::terminate() {
    log().message("Story_terminate");
    started_ = false;
    motionControllerManager_.reset();
    hudManager_.reset();
    videos().destroy();
    host().analytics().stop();
    destroyProfiler();
    destroyAudio();
    destroyAtmospherics();
    // The host keeps the render graphs, and the display mode has nothing to undo.
    destroyCameras();
    destroyDispatcher();
    destroyScheduler();
    destroyFactory();
    destroyScene();
    host().system().reset();
}

void Story::destroyScheduler() {
    // The machines go with it. So do the restore task and whatever buffering the tasks held.
    Stage::destroyScheduler();
    saves_.abandonRestore();
    releaseClock();
}

void Story::restart() {
    terminate();
    initialize();
    start();
}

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
