/*
 * Runs one visit of a state: its clock, its loops and the tasks that react to its events. onBegin
 * sets up a waiting task for each event entry and transition, then sends the first events. Each
 * onUpdate steps the clock, steps the tasks and triggers the entries whose time falls into the
 * elapsed window. A transition only leaves a request with the FSM, which makes the change in a
 * later update.
 */
#include "storyrt/legacy/fsm_state.hpp"

#include <algorithm>
#include <utility>

#include "storyrt/legacy/fsm.hpp"
#include "storyrt/tasks/event_listener.hpp"

namespace storyrt::legacy {
namespace {

/// Widens the last window of a pass, so that an event at the very duration fires.
constexpr double endMargin = 0.01;

/// Further passes that end within one update are only counted, so that a tiny duration cannot stall the frame.
constexpr double mostPassesPerUpdate = 1000;

std::optional<double> startTime(const EventEntry& event) {
    if (const auto* time = std::get_if<double>(&event.ontime)) return *time;
    if (const auto* period = std::get_if<Period>(&event.ontime)) return period->start;
    return std::nullopt;
}

bool holds(const Condition& condition, FSMState& state) {
    return !condition || condition(state);
}

}  // namespace

FSMState::FSMState(FSM& owner, std::string name, const StateDefinition& definition)
    : def_(definition),
      name_(std::move(name)),
      owner_(owner),
      timer_(owner.tasks().time()),
      scheduler_(owner.tasks()) {}

void FSMState::onBegin() {
    // The hooks come before the events, or entries on "begin" would have no task to notice it.
    initEventHooks();
    initTransitionHooks();
    if (auto* analytics = owner_.analytics()) analytics->setFsmState(owner_.name(), name_, true);
    dispatcher_.dispatch(0, "begin");
    dispatcher_.dispatch(0, "begin_loop");
}

void FSMState::onUpdate() {
    double lasttime = timer_.localtime;
    double localtime = timer_.step();
    if (def_.duration && localtime >= *def_.duration) {
        // The counter starts at 0: with a loopcount of 3, passes 0 and 1 loop and pass 2 finishes,
        // if they end in separate updates.
        if (def_.looping && loopcounter_ + 1 < def_.loopcount) {
            if (loopAround(lasttime)) lasttime = 0;
            localtime = timer_.localtime;
        } else {
            finish();
            localtime = timer_.localtime + endMargin;
            // The first time, the last window stays open up to just past the duration. Later
            // updates come here again, and equal bounds make an empty window, so that no timed
            // entry fires twice.
            if (std::exchange(finished_, true)) lasttime = localtime;
        }
    }
    // Entries triggered by loopAround are already scheduled and can run in this step; those found
    // below wait for the next update.
    scheduler_.update();
    processEvents(lasttime, localtime, loopcounter_);
}

void FSMState::processEvents(double lasttime, double localtime, double loop) {
    for (const EventEntry& event : def_.events) {
        const auto time = startTime(event);
        // The window is half-open, so an entry on the border of two updates fires in just one of
        // them.
        if (time && *time >= lasttime && *time < localtime && event.appliesInLoop(loop)) triggerEvent(event);
    }
}

void FSMState::triggerEvent(const EventEntry& event) {
    scheduler_.schedule(0, [this, &event] {
        const auto* period = std::get_if<Period>(&event.ontime);
        period ? runPeriodic(event, *period) : runTimed(event);
    });
}

void FSMState::initEventHooks() {
    for (const EventEntry& event : def_.events) {
        if (!event.onevent) continue;
        scheduler_.schedule(0, [this, &event] {
            // Waits again after each event, until the state's destructor resets the scheduler.
            for (;;) {
                waitFor(*event.onevent);
                if (event.appliesInLoop(loopcounter_) && holds(event.condition, *this) && event.action) {
                    event.action(*this);
                }
            }
        });
    }
}

void FSMState::initTransitionHooks() {
    for (const TransitionEntry& transition : def_.transitions) {
        scheduler_.schedule(0, [this, &transition] {
            // One try for each visit: if the condition fails at the first such event, the task
            // ends. Without interrupt the change then waits for the pass to end, and the condition
            // is not asked again.
            waitFor(transition.onevent);
            if (!holds(transition.condition, *this)) return;
            if (!transition.interrupt) waitFor("end_loop");
            owner_.start(transition.dest);
        });
    }
}

void FSMState::waitFor(const std::string& eventid) {
    EventListener(dispatcher_, eventid).yield();
}

void FSMState::runTimed(const EventEntry& event) {
    if ((!event.timedCondition || event.timedCondition(event)) && event.action) event.action(*this);
}

void FSMState::runPeriodic(const EventEntry& event, const Period& period) {
    for (double elapsed = 0;; scheduler_.yield(period.interval)) {
        elapsed += timer_.dt;
        runTimed(event);
        // Tested after the action, so even a period of no length runs once.
        if (elapsed >= period.end - period.start) return;
    }
}

bool FSMState::loopAround(double lasttime) {
    // With a duration of 1, a step from 0.8 to 3.3 wraps three times. The passes cover 0.8 to
    // 1.01, then twice 0 to 1.01, and onUpdate goes on with 0 to 0.3 in the next loop.
    const double wraps = timer_.wrap(*def_.duration);
    const int played = toInt(std::min(wraps, mostPassesPerUpdate));
    for (int pass = 0; pass < played; ++pass) {
        // Both events carry the number of the pass that ends, as the counter rises only after that
        // pass's entries are triggered.
        dispatcher_.dispatchNow("end_loop", loopcounter_);
        dispatcher_.dispatchNow("begin_loop", loopcounter_);
        processEvents(pass == 0 ? lasttime : 0, *def_.duration + endMargin, loopcounter_);
        ++loopcounter_;
    }
    loopcounter_ += wraps - played;
    return wraps > 0;
}

void FSMState::finish() {
    if (def_.looping) dispatcher_.dispatchNow("end_loop", loopcounter_);
    dispatcher_.dispatchNow("done");
    timer_.clamp(*def_.duration);
}

}  // namespace storyrt::legacy
