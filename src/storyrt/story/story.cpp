#include "storyrt/story/story.hpp"

#include "storyrt/host/analytics.hpp"
#include "storyrt/host/display_device.hpp"
#include "storyrt/host/profiler.hpp"
#include "storyrt/host/render_manager.hpp"
#include "storyrt/host/renderer.hpp"
#include "storyrt/host/story_manager.hpp"
#include "storyrt/host/system.hpp"
#include "storyrt/story/display_setup.hpp"

namespace storyrt {

Story::Story(Environment& environment) : Stage(environment) {}

Story::~Story() = default;

void Story::initialize() {
    log().message("Story_initialize");
    if (host().platform().candidate) debug().switchOff();
    host().system().setNiceness(-9, 4);

    initScene();
    initScheduler();
    initCameras();
    initAtmospherics();
    initAudio();
    if (auto* profiler = host().profiler()) profiler->start();
    initStateMachines();
    host().analytics().start(host().platform().package);
    videos().create(host(), definitions(), *scene(), maincamera() ? maincamera()->camera() : nullptr);
    initMotionControllers();
    applyThreadSettings();
    hudManager_.emplace(*this).createHUD(progressHud, progressHud);
    interactionDetector_.reset();

    // The render graphs of a previous run went with its scene, and its rig may have faded the picture out.
    if (!firstReshape_) return;
    initDisplay();
    host().displayDevice().setOutputAlpha(1);
}

void Story::initAtmospherics() {
    if (!findOrCreate("DefaultAtmospherics")) log().error("Failed to create DefaultAtmospherics");
}

void Story::initAudio() {
    audio_.createSurroundEmitter();

    const auto legacy = definitions().story()["audio"];
    if (!legacy["surround"]) return;
    if (const auto hrtf = legacy["hrtf"]) host().audioManager().setHRTF(hrtf.value());
    if (const auto format = legacy["ambisonicFormat"].number())
        host().audioManager().setAmbisonicFormat(toInt(*format));
}

void Story::destroyAudio() {
    audio_.stopAllSounds();
    audio_.destroySurroundEmitter();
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
    if (auto* profiler = host().profiler()) profiler->stop();
    destroyAudio();
    destroyCameras();
    destroyScheduler();
    saves_.abandonRestore();
    releaseClock();
    destroyScene();
    host().system().reset();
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
