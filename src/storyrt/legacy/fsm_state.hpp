#pragma once

#include <string>

#include "storyrt/legacy/state_definition.hpp"
#include "storyrt/tasks/event_dispatcher.hpp"
#include "storyrt/tasks/scheduler.hpp"
#include "storyrt/tasks/timer.hpp"

namespace storyrt::legacy {

class FSM;

/// One visit of a state. Its own tasks notice its events, so an action runs at a later step of its scheduler.
class FSMState {
public:
    /// The owner and the definition must outlive it.
    FSMState(FSM& owner, std::string name, const StateDefinition& definition);
    ~FSMState() { scheduler_.reset(); }

    void onBegin();
    void onEnd() { dispatcher_.dispatchNow("end"); }
    void onUpdate();

    /// Triggers the entries whose time is at least `lasttime` and below `localtime`, and that apply in that loop.
    void processEvents(double lasttime, double localtime, double loop);
    /// Schedules a timed entry, which must outlive the state.
    void triggerEvent(const EventEntry& event);

    double localTime() const { return timer_.localtime; }
    double totalTime() const { return timer_.totaltime; }
    double loopcounter() const { return loopcounter_; }
    const std::string& name() const { return name_; }
    const StateDefinition& def() const { return def_; }
    FSM& owner() const { return owner_; }
    Scheduler& scheduler() { return scheduler_; }
    EventDispatcher& dispatcher() { return dispatcher_; }

private:
    void initEventHooks();
    void initTransitionHooks();
    void waitFor(const std::string& eventid);
    void runTimed(const EventEntry& event);
    void runPeriodic(const EventEntry& event, const Period& period);
    /// Whether a pass has ended.
    bool loopAround(double lasttime);
    void finish();

    const StateDefinition& def_;
    std::string name_;
    FSM& owner_;
    Timer timer_;
    double loopcounter_ = 0;
    bool finished_ = false;  ///< The last window of time has been processed.
    Scheduler scheduler_;
    EventDispatcher dispatcher_{scheduler_};
};

}  // namespace storyrt::legacy
