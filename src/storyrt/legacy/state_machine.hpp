#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "storyrt/foundation/log.hpp"
#include "storyrt/foundation/value.hpp"

namespace storyrt::legacy {

struct Event {
    std::string type;
    Value data;
};

/// A state of a `StateMachine`. Any of its functions may be empty.
struct NamedState {
    std::string name;
    /// Whether it has started well. A state without it has.
    std::function<bool()> onStartup;
    std::function<void()> onShutdown;
    /// The name of the state to run next; nothing stays in this one.
    std::function<std::optional<std::string>()> onUpdate;
    std::function<void(int width, int height)> onReshape;
    std::function<void()> onRender;
    std::function<Value(const Event& event)> onEvent;
};

/// Runs one of several named states, each of which says which one follows it.
class StateMachine {
public:
    explicit StateMachine(const Log& log, const std::vector<NamedState>& states = {});

    /// Adds or replaces the state, and gives it that name. The first one is the default.
    void addState(const std::string& name, NamedState state);
    void setDefault(std::string name) { default_ = std::move(name); }

    /// Makes the state, or else the default one, active without stopping another. Returns what its `onStartup` does,
    /// and false for an unknown name.
    bool start(const std::optional<std::string>& name = {});
    void stop();

    /// Runs the active state's `onUpdate`, and returns the name that it gives; without one, the state's own.
    std::optional<std::string> update();
    /// Starts the default state when none is active, updates, and changes to the state that the update names.
    void evaluate();

    void onUpdate() { evaluate(); }
    void onReshape(int width, int height);
    void onRender();
    /// What the active state answers, else nil.
    Value onEvent(const Event& event);
    void onShutdown() { stop(); }

    const std::optional<std::string>& activeState() const { return activeState_; }

private:
    /// A copy of one of the active state's functions, which may replace its state while it runs.
    template <class Function>
    Function active(Function NamedState::*function) const {
        return activeState_ ? states_.at(*activeState_).*function : nullptr;
    }

    const Log& log_;
    std::map<std::string, NamedState> states_;
    std::optional<std::string> default_;
    std::optional<std::string> activeState_;
};

}  // namespace storyrt::legacy
