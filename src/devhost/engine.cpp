/*
 * Drives a story and the services around it, one frame at a time. `initialize` takes on the
 * application, `runFrame` moves the services on, lets the application update and render and then
 * closes the frame, and `terminate` lets the application go. The services share the clock and the
 * object store, so the order of the steps within a frame matters.
 */
#include "devhost/engine.hpp"

#include <utility>

#include "devhost/gui/painter.hpp"

namespace devhost {

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
    picture_.overlay = [this](Canvas& canvas) { paintGui(gui_, canvas); };
    system_.onReset = [this] { flipbooks_.clear(); };
}

bool Engine::initialize(host::Application& application) {
    if (!application.onInitialize()) return false;
    // Set before `resize`, which reaches the application through this pointer. Its first
    // `onReshape` therefore follows a successful `onInitialize`.
    application_ = &application;
    resize(options_.width, options_.height);
    return true;
}

void Engine::runFrame(double seconds) {
    ++frame_;
    script_.apply(frame_, *this);
    // The clock moves before the audio manager and the GUI, which read it below.
    time_.advance(seconds);
    system_.beginFrame(frame_);
    resources_.advance();
    audioManager_.advance(time_.frameSeconds());
    if (Gui* offeredGui = gui()) offeredGui->update(input_, time_.clock());
    renderer_.beginFrame();
    renderDebug_.beginFrame();
    placeBoundObjects();

    if (application_) {
        application_->onUpdate();
        application_->onRender();
    }

    advanceMedia();
    if (Stats* statistics = stats()) statistics->endFrame();
    input_.endFrame();
    calls_.endFrame();
    objects_.collect();
}

void Engine::runFrames(int count) {
    for (int done = 0; done < count; ++done) runFrame(1 / options_.fps);
}

void Engine::terminate() {
    // The pointer is cleared before the call, so a second `terminate`, even one from within
    // `onTerminate`, does nothing.
    if (application_) std::exchange(application_, nullptr)->onTerminate();
}

void Engine::resize(int width, int height) {
    options_.width = width;
    options_.height = height;
    gui_.setScreenSize(width, height);
    if (application_) application_->onReshape(width, height);
}

void Engine::command(std::string_view text) {
    if (application_) application_->onCommand(text);
}

std::size_t Engine::liveObjects() const {
    return objects_.liveCount() + resources_.groups().size() + trigger_.hullCount();
}

Handle<host::Scene> Engine::createScene() {
    scene_ = &objects_.make<Scene>(context_);
    return scene_;
}

Handle<host::DeprecatedAudioEmitter> Engine::createDeprecatedAudioEmitter() {
    if (!options_.features.offers(Feature::DeprecatedAudioEmitter)) return {};
    return &objects_.make<DeprecatedAudioEmitter>(context_, sounds_);
}

void Engine::advanceMedia() {
    flipbooks_.endFrame();
    // These older sounds move by `dt`, whereas those of the audio manager move by `frameSeconds`.
    sounds_.forEach([this](Sound& sound) { sound.advance(time_.dt()); });
}

void Engine::placeBoundObjects() {
    for (const std::optional<Controller>& controller : input_.controllers()) {
        if (!scene_ || !controller || controller->boundObject.empty()) continue;
        const Handle<host::Transform> object = scene_->find(controller->boundObject);
        // Position and orientation are applied separately, so a controller that has only one of
        // them leaves the object's other as it was.
        if (object && controller->position) object->setPosition(*controller->position);
        if (object && controller->orientation) object->setRotation(*controller->orientation);
    }
}

}  // namespace devhost
