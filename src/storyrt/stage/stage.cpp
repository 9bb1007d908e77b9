/*
 * Owns the parts that the story shares and raises or removes them in steps that the derived class
 * calls. The main scheduler must exist before the dispatcher and the cleanup scheduler, which are
 * built on it. An event passes through the overlay's list, then the dispatcher, then the state
 * machines; a deferred one takes the same path from a scheduled task.
 */
#include "storyrt/stage/stage.hpp"

#include <fmt/core.h>

#include "storyrt/host/render_manager.hpp"
#include "storyrt/host/system.hpp"
#include "storyrt/host/time.hpp"
#include "storyrt/stage/templates/templates.hpp"

namespace storyrt {
namespace {

/// The overlay shows no more than fit on a screen.
constexpr std::size_t maxBroadcastEvents = 64;

// Turns "a::b::c" into "a__b__c".
std::string hostGraphName(std::string name) {
    for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at)) name.replace(at, 2, "__");
    return name;
}

}  // namespace

// The machines keep to vars_, which is declared before them and so is built earlier and destroyed
// later.
Stage::Stage(Environment& environment)
    : environment_(environment),
      factory_(*this, environment.log),
      resourceGroups_(*this),
      machines_({environment.host, environment.log, environment.tasks, environment.vocabulary, vars_, *this}) {
    registerTemplates(factory_);
}

Stage::~Stage() = default;

void Stage::initScene() {
    scene_ = createScene();
}

void Stage::destroyScene() {
    // The scene goes last, after the groups and objects that depend on it.
    resourceGroups_.destroyAllResourceGroups();
    destroyAllObjects();
    factory_.destroyAll();
    factory_.collect();
    if (scene_) scene_->destroy();
    audioListenerPos.reset();
}

void Stage::initFactory() {
    factory_.setScene(scene_);
}

void Stage::destroyFactory() {
    factory_.setScene({});
}

void Stage::initScheduler() {
    scheduler_.emplace(tasks(), "MainScheduler");
}

void Stage::destroyScheduler() {
    // The monitor and the cleanup scheduler have the main scheduler as parent, so they must go
    // before it.
    resourceGroups_.stopMonitor();
    cleanupScheduler_.reset();
    scheduler_.reset();
    // Only now, since a suspended task may have been in the middle of a machine's update.
    machines_.clear();
}

void Stage::initCleanupScheduler() {
    cleanupScheduler_.emplace("CleanupScheduler", *scheduler_);
}

void Stage::initDispatcher() {
    dispatcher_.emplace(*scheduler_);
}

void Stage::destroyDispatcher() {
    dispatcher_.reset();
}

void Stage::initCameras() {
    const auto camera = definitions().story()["camera"];
    const auto object = findOrCreate(camera.text(""));
    maincamera_ = object.as<CameraObject>();
    // A name that yields no object at all gives no warning here.
    if (object && !maincamera_) camera.warn("names an object that is no camera");
    addDetector("camera", object);
    findOrCreate("MainCameraRig");
}

void Stage::destroyCameras() {
    maincamera_ = {};
}

void Stage::setSize(int width, int height) {
    width_ = width;
    height_ = height;
}

void Stage::broadcast(std::string_view event, const Value& data) {
    if (debug().showsInfo()) {
        // At 64 entries the oldest makes room for the new one.
        if (broadcastEvents_.size() == maxBroadcastEvents) broadcastEvents_.pop_front();
        broadcastEvents_.emplace_back(event);
    } else if (!broadcastEvents_.empty()) {
        broadcastEvents_.clear();
    }
    // Before the dispatcher exists, the machines still get the event.
    if (dispatcher_) dispatcher_->dispatchNow(event, data);
    machines_.signal(event);
}

void Stage::broadcastDeferred(double delay, std::string event, Value data) {
    // The task owns the event and its data. Without a main scheduler, scheduler() throws.
    scheduler().schedule(delay, [this, event = std::move(event), data = std::move(data)] { broadcast(event, data); });
}

void Stage::beginBuffering() {
    // Counted, so that overlapping waits each need their own endBuffering before isBuffering turns
    // false.
    ++buffering_;
    host().time().pause();
    onClockChanged();
}

void Stage::endBuffering() {
    // The test keeps the count from going below 0; the clock is resumed either way.
    if (isBuffering()) --buffering_;
    host().time().resume();
    onClockChanged();
}

void Stage::releaseClock() {
    buffering_ = 0;
    // With the count at 0 this skips the decrement but still resumes the clock and reports the
    // change.
    endBuffering();
}

void Stage::setActiveRenderGraph(std::string_view name) {
    activeRenderGraph_ = std::string(name);
    // Only the engine lookup uses the converted name; activeRenderGraph keeps the one passed in.
    const auto hostName = hostGraphName(*activeRenderGraph_);
    if (const auto graph = host().renderManager().getRenderGraphByName(hostName)) {
        log().message("Activating graph " + hostName);
        host().renderManager().setActiveRenderGraph(*graph);
    } else {
        log().error("Invalid post effect command. Please check specified post effect name.");
    }
}

void Stage::exit(std::string_view message) const {
    host().system().exit(message);
}

void Stage::reportFailure(std::string_view where, const std::exception& error) {
    failed_ = true;
    log().error(fmt::format("{}: {}", where, error.what()));
}

bool Stage::hasFailed() const {
    // The task context keeps its own count of failures, so both sources are asked.
    return failed_ || tasks().failures() > 0;
}

}  // namespace storyrt
