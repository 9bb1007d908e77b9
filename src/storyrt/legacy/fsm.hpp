#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "storyrt/host/analytics.hpp"
#include "storyrt/legacy/fsm_state.hpp"

namespace storyrt::legacy {

/// The older state machine, whose actions and conditions are functions. It changes state only inside `update`.
class FSM {
public:
    /// `analytics` is told of each state that begins, under the machine's name.
    FSM(TaskContext& tasks, StateTable statetable, std::string name = {}, host::Analytics* analytics = nullptr);
    FSM(const FSM&) = delete;
    FSM& operator=(const FSM&) = delete;

    /// Asks for a change at the next `update`; the last request wins. One for an unknown state stays pending.
    void start(std::string statename) { pendingState_ = std::move(statename); }
    /// Does nothing when one of the machine's own actions calls it.
    void update();
    /// Dispatches at once in the current state, if there is one.
    void raiseEvent(std::string_view eventid, const Value& eventdata = {});

    /// The current state's name, or "inactive".
    std::string debugInfo() const { return currstate_ ? currstate_->name() : "inactive"; }

    FSMState* currstate() const { return currstate_.get(); }
    FSMState* prevstate() const { return prevstate_.get(); }
    const std::optional<std::string>& pendingState() const { return pendingState_; }
    const std::string& name() const { return name_; }
    TaskContext& tasks() const { return tasks_; }
    host::Analytics* analytics() const { return analytics_; }

private:
    void onTransition(std::unique_ptr<FSMState> next);

    TaskContext& tasks_;
    const StateTable statetable_;
    std::string name_;
    host::Analytics* analytics_;
    std::optional<std::string> pendingState_;
    bool updating_ = false;
    std::unique_ptr<FSMState> prevstate_;
    std::unique_ptr<FSMState> currstate_;
};

}  // namespace storyrt::legacy
