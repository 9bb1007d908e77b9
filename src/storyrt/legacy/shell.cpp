/*
 * Connects the engine's callbacks to a state machine. Reshape, update and render run inside a
 * wrapper that logs a thrown std::exception, while shutdown, dispatch and start call the machine
 * directly, so whatever it throws there goes to the caller. The profiler, where there is one, runs
 * from initialization to shutdown.
 */
#include "storyrt/legacy/shell.hpp"

#include <exception>
#include <utility>

#include "storyrt/host/profiler.hpp"
#include "storyrt/host/renderer.hpp"

namespace storyrt::legacy {
namespace {

/// Nothing that a state throws may reach the engine.
template <class Callback>
void guarded(const Log& log, Callback callback) {
    try {
        callback();
    } catch (const std::exception& exception) {
        log.error(std::string("Shell: ") + exception.what());
    }
}

}  // namespace

bool Shell::onInitialize() {
    if (auto* profiler = host_.profiler()) profiler->start();
    return true;
}

void Shell::onReshape(int width, int height) {
    guarded(log_, [&] { stateMachine_.onReshape(width, height); });
}

void Shell::onUpdate() {
    guarded(log_, [&] { stateMachine_.onUpdate(); });
}

void Shell::onRender() {
    guarded(log_, [&] { stateMachine_.onRender(); });
}

void Shell::onShutdown() {
    // Stopped before the profiler, so that the state's own shutdown work still counts in the
    // report.
    stateMachine_.onShutdown();
    if (auto* profiler = host_.profiler()) {
        profiler->stop();
        profiler->writeReport("lprofi.txt");
    }
}

Value Shell::dispatch(std::string type, Value data) {
    return stateMachine_.onEvent({std::move(type), std::move(data)});
}

void Shell::start(const std::optional<std::string>& name) {
    // False means an unknown name or an `onStartup` that returned false. In the second case the
    // state is active all the same and goes on receiving updates.
    if (stateMachine_.start(name)) return;
    host_.renderer().setClearColor({1, 0, 0, 1});
    log_.message("Shell: failed to start: '" + name.value_or("") + "'");
}

}  // namespace storyrt::legacy
