#include "devhost/engine.hpp"

#include <utility>

namespace devhost {

Engine::Engine(EngineOptions options) : options_(std::move(options)) {}

bool Engine::initialize(storyrt::host::Application& application) {
    if (!application.onInitialize()) return false;
    application_ = &application;
    resize(options_.width, options_.height);
    return true;
}

void Engine::runFrame(double seconds) {
    ++frame_;
    script_.apply(frame_, *this);
    time_.advance(seconds);
    system_.beginFrame(frame_);
    resources_.advance();

    if (application_) {
        application_->onUpdate();
        application_->onRender();
    }

    if (Stats* statistics = stats()) statistics->endFrame();
    input_.endFrame();
    calls_.endFrame();
}

void Engine::runFrames(int count) {
    for (int done = 0; done < count; ++done) runFrame(1 / options_.fps);
}

void Engine::terminate() {
    if (application_) std::exchange(application_, nullptr)->onTerminate();
}

void Engine::resize(int width, int height) {
    options_.width = width;
    options_.height = height;
    if (application_) application_->onReshape(width, height);
}

void Engine::command(std::string_view text) {
    if (application_) application_->onCommand(text);
}

}  // namespace devhost
