/*
 * Drives one state machine: it enters states, updates the current one, passes events to it and
 * follows the transitions it picks. A run goes through a preload state and a sync state before the
 * start state, which `startState_` keeps until then, while `phase_` tells how far the run has
 * come. States are made current only in `enter`. The entry points that may run commands first hold
 * the ensemble, which a command could otherwise end under them, and work on a copy of the state
 * pointer, because `currstate_` may change meanwhile.
 */
#include "storyrt/fsm/fsm.hpp"

#include <fmt/core.h>

#include "storyrt/foundation/table.hpp"
#include "storyrt/fsm/ensemble.hpp"
#include "storyrt/host/analytics.hpp"
#include "storyrt/host/rpc.hpp"
#include "storyrt/host/stats.hpp"
#include "storyrt/host/story_manager.hpp"
#include "storyrt/host/time.hpp"

namespace storyrt {

// `nativeFSM_` is declared ahead of `def_`, so the name is read before `def` is moved from.
FSM::FSM(Ensemble& ensemble, std::size_t number, MachineDef def, StateTable& states)
    : vars(states.makeLocals()),
      ensemble_(ensemble),
      number_(number),
      states_(states),
      nativeFSM_(ensemble.context.host.storyManager().getFSM(def.name)),
      def_(std::move(def)) {}

const MachineContext& FSM::context() const {
    return ensemble_.context;
}

std::vector<std::string> FSM::stateNames() const {
    auto names = states_.names();
    if (currstate_) names.emplace_back(preloadSyncName);
    return names;
}

std::string_view FSM::debugInfo() const {
    return currstate_ ? currentStateName() : "inactive";
}

void FSM::run(std::string_view startState) {
    wasRun_ = true;
    if (StatePtr state = makeState(startState)) {
        run(std::move(state));
    } else {
        warnOfMissingState(startState);
    }
}

void FSM::run(StatePtr startState) {
    // `run()` comes back here with the initial state, or only warns when that is missing, so this
    // cannot recurse again.
    if (!startState) return run();
    const auto ensemble = ensemble_.hold();
    wasRun_ = true;
    startState_ = std::move(startState);
    // The start state is made by now but not entered; `follow` enters it when the sync state is
    // left.
    enter(makeState(states_.preload(startState_->def())), Phase::Preload);
}

void FSM::update() {
    const auto ensemble = ensemble_.hold();
    tick();
}

void FSM::signal(std::string_view event) {
    const auto ensemble = ensemble_.hold();
    ensemble->nesting.enter([&] { deliver(ensemble->events.find(event)); });
}

void FSM::mute() {
    setMuted(true);
}

void FSM::unmute() {
    setMuted(false);
}

void FSM::step(double dt) {
    const auto ensemble = ensemble_.hold();
    const StatePtr state = currstate_;
    if (!paused || !state || !state->onstep) return;
    state->onstep(dt);
    // Updates the state whose handler ran, even if the handler moved the machine on. `dt` moves
    // its clock, while its kept repeats go by the frame's own time.
    updateState(state, dt, ensemble_.time.dt());
}

void FSM::reset() {
    const auto ensemble = ensemble_.hold();
    if (const StatePtr state = currstate_; state && state->onexit) {
        // The handler runs while its state is still current; only afterwards does the machine let
        // go of it. A state without a handler stays.
        state->onexit(*state);
        currstate_ = nullptr;
        phase_ = Phase::Own;
        listen(state.get(), nullptr);
        retire(state);
    }
    prevstate_ = nullptr;
}

Value FSM::save() const {
    const FSMState* state = phase_ == Phase::Own ? currstate_.get() : startState_.get();
    // A machine that was never run is recorded at the start of its initial state: four zeros for
    // clock and passes and an empty table, the shape that `FSMState::save` gives.
    if (!state) return Table::list({def_.initialstate, Table::list({0, 0, 0, 0, Table::make()})});
    return Table::list({state->name(), state->save()});
}

Result<StatePtr> FSM::restore(const Value& record) {
    const auto failure = [this](std::string_view problem) {
        return Failure{fmt::format("state machine '{}': {}", name(), problem)};
    };
    const auto stateName = record[1].text();
    if (!stateName) return failure(record.isNil() ? "its record is missing" : "its record names no state");

    StatePtr state = makeState(*stateName);
    if (!state) {
        // A record of a preload state holds no place in the story to resume, so the machine starts
        // over. If the initial state is missing too, the result is null, and `run` then warns.
        const bool startsAfresh =
            *stateName == preloadName || *stateName == preloadSyncName || *stateName == def_.initialstate;
        if (startsAfresh) return makeState(def_.initialstate);
        return failure(fmt::format("it has no state '{}'", *stateName));
    }
    if (const auto restored = state->restore(record[2]); !restored) return failure(restored.failure().message);
    return state;
}

void FSM::warnOnce(std::string warning) {
    if (!told_) told_ = std::make_unique<std::set<std::string, std::less<>>>();
    // The whole text is the key, so the same problem with another state's name is told again.
    if (told_->insert(warning).second) context().log.warning(warning);
}

void FSM::warnOfMissingState(std::string_view name) {
    warnOnce(fmt::format("Transition failed: could find state: '{}'", name));
}

StatePtr FSM::makeState(std::string_view name) {
    StateDef* def = states_.find(name);
    return def ? makeState(*def) : nullptr;
}

// Each entry makes a new object, even for the same definition, so the clock, passes and variables
// of an earlier visit do not carry over.
StatePtr FSM::makeState(StateDef& def) {
    def.beforeEntry(ensemble_.sortedLists);
    return std::allocate_shared<FSMState>(BlockAllocator<FSMState, StateBlocks>(stateMemory_), *this, def);
}

void FSM::tick() {
    if (suspended_ || !currstate_) return;
    const double frameTime = ensemble_.time.dt();
    updateState(currstate_, frameTime, frameTime);
}

void FSM::deliver(Event event) {
    if (suspended_ || !currstate_) return;
    // The copy keeps the state alive should a command of the event leave it.
    const StatePtr state = currstate_;
    state->processEvent(event);
}

void FSM::setMuted(bool muted) {
    const auto ensemble = ensemble_.hold();
    const StatePtr state = currstate_;
    if (!state) return;
    // Goes past `deliver`, which drops events while the machine is suspended, so that `Unmute` can
    // reach it.
    ensemble->nesting.enter([&] { state->processEvent(muted ? Event::Mute : Event::Unmute); });
    // Set even when events have nested too deep for the state to hear of it.
    suspended_ = muted;
}

bool FSM::canPrefetch(std::string_view state) {
    // Machine "door" and state "open" are asked for as "door:open".
    qualifiedName_.assign(name()).append(":").append(state);
    return context().host.storyManager().canPrefetchState(qualifiedName_);
}

void FSM::follow(const FSMState& left, const Transition& transition) {
    // The transition's own commands may already have changed the state, and then it no longer
    // applies.
    if (&left != currstate_.get()) return;
    // Whatever destination the sync state's transition names, it leads to the start state.
    if (phase_ == Phase::PreloadSync) return enter(std::exchange(startState_, nullptr), Phase::Own);
    StateDef* destination = left.def().destinationOf(transition);
    if (!destination) return warnOfMissingState(transition.dest);

    const StatePtr entered = makeState(*destination);
    if (transition.sync && transition.interrupt) {
        // Without a progress of its own, the transition takes over that of the state left: 3
        // seconds into 4 gives 0.75, or 0.25 when inverted. `seek` scales it by the new state's
        // duration.
        const double progress = transition.sync->progress.value_or(left.progress());
        entered->seek(transition.sync->invert ? 1 - progress : progress);
    }
    enter(entered, phase_ == Phase::Preload ? Phase::PreloadSync : Phase::Own);
}

// The life of a state, from the machine's side:
//   entered  `enter` makes it current, and its begin events run during the change (`onTransition`);
//   running  `updateState` once in every tick, and the events that reach the machine (`deliver`);
//   left     the next `enter`: its end events run, and its exit handler once the next state has begun;
//   stopped  `retire`: its tasks end unfinished, and release whatever they held, such as buffering or a wait.
// A state that is left in the middle of its own update still finishes that update, and stops when it is over.

void FSM::enter(const StatePtr& entered, Phase phase) {
    // After `stop` has expired the machine, a command still under way can no longer bring in a
    // state.
    if (!alive()) return;
    const StatePtr left = std::exchange(currstate_, entered);
    prevstate_ = left;
    phase_ = phase;
    // The listeners must match the new state before `onTransition` broadcasts the change.
    listen(left.get(), entered.get());
    onTransition(left.get(), *entered);
    // A machine that is meant to start suspended still has to get through the preload barrier.
    suspended_ = def_.suspended && phase == Phase::Own;
    if (left) retire(left);
}

// By value: the update may leave the state, and `currstate_` changes with it.
void FSM::updateState(StatePtr state, double dt, double frameTime) {
    ++state->updatesUnderWay_;
    state->onUpdate(dt, frameTime);
    --state->updatesUnderWay_;
    if (finishing_.empty() || state->updatesUnderWay_ > 0) return;
    // Found only if `retire` put it there during the update. The count makes nested updates, such
    // as a `step` from a command, wait for the outermost.
    if (std::erase(finishing_, state) > 0) state->stopTasks();
}

void FSM::retire(const StatePtr& left) {
    if (left->updatesUnderWay_ > 0) {
        finishing_.push_back(left);
    } else {
        left->stopTasks();
    }
}

void FSM::stop() {
    // First, so that `enter` refuses whatever is still tried while the machine stops.
    expire();
    if (const StatePtr state = std::exchange(currstate_, nullptr)) {
        listen(state.get(), nullptr);
        state->stopTasks();
    }
    // Stopped at once, without waiting for their updates; `updateState` then finds the list empty.
    for (const StatePtr& state : std::exchange(finishing_, {})) state->stopTasks();
    prevstate_.reset();
    startState_.reset();
}

// Null leaves out a side: `enter` swaps the names of one state for those of the other, while
// `reset` and `stop` only remove.
void FSM::listen(const FSMState* left, const FSMState* entered) {
    if (left) ensemble_.listeners.remove(number_, left->def().plan->hears);
    if (entered) ensemble_.listeners.add(number_, entered->def().plan->hears);
}

void FSM::onTransition(FSMState* left, FSMState& entered) {
    const MachineContext& story = context();
    if (left) {
        story.log.message(fmt::format("[{}]->[{}]", left->name(), entered.name()));
        left->processEvent(Event::End);
        story.broadcaster.broadcast("end_state", name() + '|' + left->name());
    }

    const Value label = name() + '|' + entered.name();
    // The story hears of the entry, labelled like "door|open", before the state's own begin events
    // run.
    story.broadcaster.broadcast("begin_state", label);
    if (host::Stats* stats = story.host.stats()) stats->set("lastTransition", *label.text());
    story.host.analytics().setFsmState(name(), entered.name(), true);
    entered.processEvent(Event::Begin);
    // Raised here for the first pass; `wrap` raises it for later ones.
    entered.processEvent(Event::BeginLoop);

    if (left && left->onexit) left->onexit(*left);

    const host::Platform& platform = story.host.platform();
    if (host::Rpc* rpc = platform.win32 || platform.mac ? story.host.rpc() : nullptr) {
        rpc->sendStateChanged(name(), nameOf(left), entered.name());
    }
}

void fsmTask(const Handle<FSM>& machine) {
    while (machine) {
        // Fetched before the update, which may destroy the machine; the handle is then empty and
        // the loop ends after the yield.
        TaskContext& tasks = machine->context().tasks;
        machine->update();
        tasks.yield();
    }
}

}  // namespace storyrt
