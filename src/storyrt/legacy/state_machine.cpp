/*
 * Keeps states by name and runs one at a time. Each update goes through `evaluate`, which starts
 * the default state when none is active, asks the active one for a name, and on a different name
 * stops the old state before it starts the new one. Reshape, render and event calls do nothing
 * without an active state.
 */
#include "storyrt/legacy/state_machine.hpp"

namespace storyrt::legacy {

StateMachine::StateMachine(const Log& log, const std::vector<NamedState>& states) : log_(log) {
    for (const NamedState& state : states) addState(state.name, state);
}

void StateMachine::addState(const std::string& name, NamedState state) {
    state.name = name;
    if (!default_) default_ = name;
    states_[name] = std::move(state);
}

bool StateMachine::start(const std::optional<std::string>& name) {
    const std::optional<std::string> wanted = name ? name : default_;
    if (!wanted || !states_.contains(*wanted)) {
        log_.fatal("Could not find state: " + wanted.value_or(""));
        return false;
    }
    log_.message("Starting: " + *wanted);
    // Set before `onStartup` is looked up, because `active` finds the function through this name.
    activeState_ = wanted;
    const auto startup = active(&NamedState::onStartup);
    return !startup || startup();
}

void StateMachine::stop() {
    if (!activeState_) return;
    log_.message("Stopping: " + *activeState_);
    if (const auto shutdown = active(&NamedState::onShutdown)) shutdown();
    // Cleared last, so `onShutdown` can still read its own name from `activeState`.
    activeState_.reset();
}

std::optional<std::string> StateMachine::update() {
    const auto function = active(&NamedState::onUpdate);
    return function ? function() : activeState_;
}

void StateMachine::evaluate() {
    if (states_.empty()) return;
    if (!activeState_) start();
    if (!activeState_) return;

    const std::optional<std::string> next = update();
    // A state that returns its own name stays; it is not restarted.
    if (!next || next == activeState_) return;
    stop();
    // An unknown name shows up only here, with the old state already stopped. Nothing is active
    // then, and the next `evaluate` tries the default.
    start(next);
}

void StateMachine::onReshape(int width, int height) {
    if (const auto function = active(&NamedState::onReshape)) function(width, height);
}

void StateMachine::onRender() {
    if (const auto function = active(&NamedState::onRender)) function();
}

Value StateMachine::onEvent(const Event& event) {
    const auto function = active(&NamedState::onEvent);
    return function ? function(event) : Value();
}

}  // namespace storyrt::legacy
