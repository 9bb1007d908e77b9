#pragma once

#include <optional>
#include <string>

#include "storyrt/host/application.hpp"
#include "storyrt/host/host.hpp"
#include "storyrt/legacy/state_machine.hpp"

namespace storyrt::legacy {

/// An application that is a `StateMachine`, profiled where the engine has a profiler.
class Shell : public host::Application {
public:
    explicit Shell(host::Host& host) : host_(host), log_(host.log()) {}
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    bool onInitialize() override;
    void onReshape(int width, int height) override;
    void onUpdate() override;
    void onRender() override;
    /// Stops the active state and writes the profiler's report. `onTerminate` does not call it.
    void onShutdown();

    void attach(const std::string& name, NamedState state) { stateMachine_.addState(name, std::move(state)); }
    /// What the active state answers, else nil.
    Value dispatch(std::string type, Value data = {});
    /// Starts the state, or else the default one. A failure is logged and turns the screen red.
    void start(const std::optional<std::string>& name = {});

    StateMachine& stateMachine() { return stateMachine_; }

private:
    host::Host& host_;
    Log log_;
    StateMachine stateMachine_{log_};
};

}  // namespace storyrt::legacy
