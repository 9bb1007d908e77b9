/*
 * Plays one state: its clock, passes, timed and periodic actions, events and transitions.
 * `onUpdate` takes the transition recorded earlier, moves the clock, fires the timed actions that
 * the step went over, gives periodic ones their turns and ends with the update event. A transition
 * that an event picks is only recorded, in `nextstate_` or, while it must wait, in
 * `pendingTransition_`; the change itself comes at the start of a later update. Actions and
 * transitions are charged to the frame budget, and left out once that is spent.
 */
#include "storyrt/fsm/fsm_state.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "storyrt/foundation/table.hpp"
#include "storyrt/fsm/ensemble.hpp"

namespace storyrt {
namespace {

/// Seconds by which the last window of a pass outlasts it, so that an action at exactly the duration fires.
constexpr double endMargin = 0.01;
/// Of the passes that end within one frame, those beyond this are only counted: the clock wraps them all at once.
constexpr int maxPassesPerFrame = static_cast<int>(Timer::maxSubtractions);
/// Each pass starts its periodic actions anew, while those of earlier passes may still be running.
constexpr std::size_t maxTasks = 1000;

bool isFinite(const Value& value) {
    return value.number() && std::isfinite(*value.number());
}

/// Those of the state's table, which its plan's calls find by place.
std::span<CallSource> sourcesOf(StateDef& def) {
    // Calls index this span by place, so a count that differs from the plan's must keep the state
    // from being made.
    if (def.sources.size() != def.plan->sourceCount) {
        throw std::logic_error(fmt::format("{}: its plan makes {} calls, but it has {} sources", def.raw.path(),
                                           def.plan->sourceCount, def.sources.size()));
    }
    return def.sources;
}

}  // namespace

FSMState::FSMState(FSM& owner, StateDef& def)
    : owner_(owner),
      def_(def),
      plan_(*def.plan),
      sources_(sourcesOf(def)),
      ownWorks_(def.ownWorks),
      variables_{owner.vars, owner.context().globals},
      timer_(owner.context().tasks.time()) {}

Scheduler& FSMState::scheduler() {
    if (!scheduler_) {
        // Starts from the state's scheduler time and the ids already given, so that the kept
        // repeats move over with their ids and due times unchanged.
        scheduler_ = std::make_unique<Scheduler>(owner_.context().tasks, Scheduler::NamedAfter{name()}, schedulerTime_,
                                                 kept_.idsGiven());
        for (const KeptRepeats::Repeat& kept : kept_.takeAll()) {
            scheduler_->adoptWaiting(kept.id, kept.time, turnsOf(*kept.action, kept.window));
        }
    }
    return *scheduler_;
}

void FSMState::stopTasks() {
    kept_.clear();
    if (scheduler_) scheduler_->reset();
}

double FSMState::progress() const {
    const double duration = def_.duration.value_or(0);
    return duration > 0 ? localTime() / duration : 0;
}

void FSMState::seek(double progress) {
    // A progress of 0.25 in a state of 8 seconds sets the clock to 2, and without a duration to 0.
    // One that is not finite leaves the clock alone.
    const double time = progress * def_.duration.value_or(0);
    if (std::isfinite(time)) timer_.localtime = time;
}

Value FSMState::save() const {
    const Value variables = vars_.table() ? vars_ : Table::make();
    // `restore` reads these by place, from 1 to 5, so the order is part of the save format.
    return Table::list({timer_.lasttime, timer_.localtime, timer_.totaltime, loopcounter_, variables});
}

Result<> FSMState::restore(const Value& record) {
    // All checks come before the first change, so a damaged record leaves the state as it was.
    if (!isFinite(record[1]) || !isFinite(record[2]) || !isFinite(record[3])) return Failure{"its clock is damaged"};
    const double passes = record[4].number().value_or(-1);
    // A missing counter has become -1 and is refused, as is a fraction such as 2.5.
    if (passes < 0 || passes != toInt(passes)) return Failure{"its loop counter is damaged"};
    if (!record[5].isNil() && !record[5].table()) return Failure{"its state's variables are damaged"};

    timer_.lasttime = record[1].number().value_or(0);
    timer_.localtime = record[2].number().value_or(0);
    timer_.totaltime = record[3].number().value_or(0);
    loopcounter_ = toInt(passes);
    vars_ = record[5];
    wasRestored_ = true;
    // The saved time may lie beyond the state's duration.
    if (def_.duration) timer_.clamp(*def_.duration);
    return {};
}

void FSMState::onUpdate(double dt, double frameTime) {
    // The rest of this update runs on this state even when it has just been left.
    if (nextstate_) takeRecordedTransition();

    double now = timer_.step(dt);
    // The time from `last` to `now` is the window in which timed actions fall due.
    double last = timer_.lasttime;
    if (def_.duration && now >= *def_.duration) {
        const double duration = *def_.duration;
        // With a `loopcount` of 3 and one pass ending at a time, the first two ends wrap (1 < 3, 2
        // < 3) and the third finishes the state.
        if (def_.looping && loopcounter_ + 1.0 < def_.loopcount.value_or(unlimited)) {
            last = wrap(duration, last);
            now = localTime();
        } else {
            if (def_.looping) processEvent(Event::EndLoop);
            processEvent(Event::Done);
            timer_.clamp(duration);
            // For a duration of 2 the window reaches to 2.01, so an action at 2 passes the strict
            // comparison with `now`.
            now = duration + endMargin;
        }
    }
    processTimedActions(last, now);
    if (scheduler_) {
        scheduler_->update();
    } else {
        // Counts only until there is a scheduler, which takes this time over and keeps its own
        // from then on.
        schedulerTime_ += frameTime;
        if (kept_.anyDueBefore(schedulerTime_)) runKeptRepeats();
    }
    processEvent(Event::Update);
}

void FSMState::takeRecordedTransition() {
    const Transition& transition = *nextstate_;
    // The commands run while this state is still current; `follow` does nothing if they have
    // already moved the machine on.
    executeCommands(transition, 0);
    owner_.follow(*this, transition);
    // Cleared last, so that a transition which this state's end events record while it is being
    // left is dropped too.
    nextstate_ = nullptr;
}

// Plays the passes that ended in this step and returns where the window of the current pass
// begins. If a state of 2 seconds goes from 1.5 to 5, two passes ended: the first is played from
// 1.5, the second from 0, and the caller plays the third from 0 to 1.
double FSMState::wrap(double duration, double last) {
    const int passes = toInt(timer_.wrap(duration));
    const int playable = std::min(passes, maxPassesPerFrame);
    if (passes > playable) {
        warnOnce(def_.warned.passes,
                 fmt::format("more than {} passes end in one frame; the rest are only counted", maxPassesPerFrame));
    }
    // Added as a double, where the sum cannot overflow as an int would.
    const auto count = [this](double more) { loopcounter_ = toInt(loopcounter_ + more); };
    int played = 0;
    for (; played < playable && spend(1); ++played) {
        processEvent(Event::EndLoop);
        processEvent(Event::BeginLoop);
        processTimedActions(last, duration + endMargin);
        // Only after the timed actions, which `coversPass` must test against the pass that ended.
        count(1);
        last = 0;
    }
    // Passes past the cap, or past the frame's budget, still count: the loop ends when its clock says.
    count(passes - played);
    return last;
}

void FSMState::processTimedActions(double last, double now) {
    const auto& actions = plan_.timedActions;
    if (actions.empty() || !spend(actions.size())) return;
    const auto& times = plan_.timedActionTimes;
    // The search needs the times sorted. When none lies in the window, the walk over the actions
    // is spared.
    if (const auto first = std::ranges::lower_bound(times, last); first == times.end() || !(*first < now)) return;
    for (const Action& action : actions) {
        // The window includes `last` but not `now`: from 1.0 to 1.5, an action at 1.0 fires and
        // one at 1.5 is left to the next window, so neither fires twice.
        const bool due = last <= action.time && action.time < now && action.coversPass(loopcounter_);
        if (due && action.oninterval) {
            startPeriodicAction(action);
        } else if (due && spend(action.steps)) {
            executeAction(action);
        }
    }
}

// Only an action that may wait gets a task that runs `repeat`. Others are kept in the state as
// long as it has no scheduler and there is room, and after that become waiting entries of the
// scheduler.
void FSMState::startPeriodicAction(const Action& action) {
    if (periodicCount() >= maxTasks) {
        warnOnce(def_.warned.tasks, "too many periodic actions run at once; further ones are not started");
    } else if (action.mayWait) {
        scheduler().schedule(0, [this, &action] { repeat(action); });
    } else if (!scheduler_ && !kept_.full()) {
        kept_.add(schedulerTime_, action);
    } else {
        scheduler().scheduleWaiting(0, turnsOf(action));
    }
}

Scheduler::Wait FSMState::turnsOf(const Action& action, std::optional<RepeatWindow> window) {
    // The window is copied into the closure, which is mutable so that what the first turn sets
    // lasts to the next. The action is held by reference and must outlive the repeat.
    return [this, &action, window]() mutable { return repeatOnce(action, window); };
}

// As the scheduler would run them, were they its tasks that only wait.
void FSMState::runKeptRepeats() {
    TaskContext& tasks = owner_.context().tasks;
    kept_.run(schedulerTime_, [&](KeptRepeats::Repeat& kept) -> std::optional<double> {
        std::string error = "unknown error";
        try {
            // A kept repeat has no task of its own to suspend, so its action must not yield.
            const TaskContext::NoYield noYield(tasks);
            return repeatOnce(*kept.action, kept.window);
        } catch (const std::exception& exception) {
            error = exception.what();
        } catch (...) {
            // Told as an unknown error.
        }
        tasks.reportError(name() + "Scheduler", error, kept.id, TaskOrigin::here());
        // An error ends this repeat alone, as no interval means no further turn.
        return std::nullopt;
    });
}

// Takes the same turns as `turnsOf`, but as a task whose stack, and the window on it, last between
// them.
void FSMState::repeat(const Action& action) {
    std::optional<RepeatWindow> window;
    for (auto interval = repeatOnce(action, window); interval; interval = repeatOnce(action, window)) {
        scheduler().yield(*interval);
    }
}

std::optional<double> FSMState::repeatOnce(const Action& action, std::optional<RepeatWindow>& window) {
    const double interval = action.oninterval.value_or(0);
    // Set at the first turn. In a state of 10 seconds, an action at 4 without a duration gets 6
    // seconds from now; with an interval well above 6 it runs just once.
    if (!window) {
        // Measured in total time, so that it runs across passes.
        const double length = action.duration.value_or(std::max(def_.duration.value_or(unlimited) - action.time, 0.0));
        // A task whose next turn lies beyond the window need not keep its stack until then.
        window = RepeatWindow{totalTime() + length, action.oneshot || interval > length + timer_.dt};
    }
    // Negated so that an end that is not a number also ends the repeat.
    if (!(totalTime() < window->end)) return std::nullopt;
    // With the budget spent, this turn is lost but the repeat goes on.
    if (spend(action.steps)) executeAction(action);
    if (window->once) return std::nullopt;
    return interval;
}

void FSMState::processEvent(Event event) {
    const Reaction* reaction = plan_.reactionTo(event);
    if (reaction) {
        for (const Action& action : reaction->actions) {
            if (!spend(action.steps)) break;
            // Local events run their actions whatever the clock says; those of the content need
            // the action's active range.
            if (isLocalEvent(event) || inActiveRange(action)) executeAction(action);
        }
    }
    // Called even without a reaction, as the event may make a pending transition ready.
    processTransitions(event, reaction);
}

bool FSMState::inActiveRange(const Action& action) const {
    // An action at 1 with a duration of 2 answers from 1 up to, but not including, 3.
    const double stop = action.duration ? action.time + *action.duration : def_.duration.value_or(unlimited);
    return action.time <= localTime() && localTime() < stop && action.coversPass(loopcounter_);
}

void FSMState::executeAction(const Action& action) {
    if (holds(action, action.time)) executeCommands(action, action.time);
}

void FSMState::warnOnce(bool& warned, std::string_view problem) const {
    // The flag lies in the definition, so entering the state again does not repeat the warning.
    if (!std::exchange(warned, true)) def_.raw.warn(problem);
}

bool FSMState::spend(std::size_t steps) {
    return owner_.ensemble_.budget.spend(steps);
}

// Inline, as the loops of every tick call it.
inline bool FSMState::holds(const Guarded& guarded, double actionTime) {
    for (const auto& condition : guarded.conditions) {
        if (!condition(sources_, ownWorks_, *this, variables_, actionTime)) return false;
    }
    return true;
}

void FSMState::executeCommands(const Guarded& guarded, double actionTime) {
    for (const auto& command : guarded.commands) command(sources_, ownWorks_, *this, variables_, actionTime);
}

void FSMState::processTransitions(Event event, const Reaction* reaction) {
    const auto isReady = [event](const Transition& transition) {
        // Without `interrupt`, a transition has to wait until a pass or the state ends.
        return transition.interrupt || event == Event::Done || event == Event::EndLoop;
    };
    if (pendingTransition_) {
        // Until the pending transition is ready, it keeps all others from being considered. Once
        // it waits only for content, the event's own transitions may take its place.
        if (!isReady(*pendingTransition_)) return;
        if (!waitsForContent(*pendingTransition_)) {
            // Its conditions held when it was picked and are not asked again.
            nextstate_ = std::exchange(pendingTransition_, nullptr);
            return;
        }
    }
    if (!reaction) return;
    // The first whose conditions hold wins, so their order in the plan matters.
    for (const Transition* transition : reaction->transitions) {
        if (!spend(transition->steps)) return;
        if (!holds(*transition, 0)) continue;
        const bool waits = !isReady(*transition) || waitsForContent(*transition);
        (waits ? pendingTransition_ : nextstate_) = transition;
        return;
    }
}

bool FSMState::waitsForContent(const Transition& transition) {
    // The host is asked only about transitions marked `pendingDownload`.
    return transition.pendingDownload && !owner_.canPrefetch(transition.dest);
}

}  // namespace storyrt
