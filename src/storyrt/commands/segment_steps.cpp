/*
 * Supplies the steps that segment starts and preloads are built from: claiming a state, announcing
 * it to the engine, and fetching assets ahead of need. Announcing may hold the calling task, with
 * the stage buffering, until the engine accepts the state. Prefetching works through waiting tasks
 * instead, which poll for readiness and then start a resource group loading.
 */
#include "storyrt/commands/segment_steps.hpp"

#include <utility>

#include "storyrt/host/story_manager.hpp"
#include "storyrt/host/time.hpp"

namespace storyrt {
namespace {

/// Buffers for as long as it lives, so that a task that is dropped while it waits releases the clock too.
class Buffering {
public:
    explicit Buffering(Stage& stage) : stage_(stage) { stage_.beginBuffering(); }
    // A copy would end the same buffering twice.
    Buffering(const Buffering&) = delete;
    Buffering& operator=(const Buffering&) = delete;
    ~Buffering() { stage_.endBuffering(); }

private:
    Stage& stage_;
};

// Returns at once if the engine takes the state on the first try. Otherwise it yields and retries,
// which only works inside a task; elsewhere it warns and gives up.
void waitForNativeState(Stage& stage, const Call& call, const Handle<host::NativeFSM>& native) {
    const auto& name = call.state().name();
    auto& host = stage.host();
    native->downloadState(name);
    const double deadline = host.time().clock() + host.platform().maxBufferingDelay;
    if (native->setState(name)) return;
    if (!stage.tasks().insideTask()) return call.warn("cannot wait for the state's content on this event");

    // Starts only after the first attempt has failed, so a state that is ready causes no
    // buffering.
    const Buffering buffering(stage);
    bool errorSent = false;
    do {
        stage.tasks().yield();
        // Passing the deadline reports the error once and does not end the wait.
        if (host.time().clock() > deadline && !std::exchange(errorSent, true)) {
            host.storyManager().sendEvent("STORY_STATE_ERROR", "Network error.");
        }
    } while (native && !native->setState(name));
}

}  // namespace

bool claimSegment(Stage& stage, FSMState& state) {
    // Sets the flag and tests its old value in one step, so a repeated start keeps the first start
    // time.
    if (std::exchange(state.notes.started, true)) return false;
    state.notes.startTime = stage.host().time().raw();
    return true;
}

// The replay marker is set before the possible wait and the scene's active segment after it. Both
// use the form `machine:state`.
void announceSegment(Stage& stage, const Call& call) {
    const auto segment = call.machine().name() + ":" + call.state().name();
    stage.replay().setMarker(segment);
    if (const auto native = call.machine().nativeFSM()) waitForNativeState(stage, call, native);
    stage.scene()->setActiveSegment(segment);
}

bool prefetchesAutomatically(FSM& machine) {
    auto& mode = machine.notes.preloadAsyncMode;
    // The default is written back, so that code comparing the stored mode with `auto` sees it as
    // well.
    if (!mode) mode = "auto";
    return mode == "auto";
}

Handle<host::ResourceGroup> createStateGroup(Stage& stage, const StateDef& state, std::string monitorName) {
    auto& groups = stage.resourceGroups();
    auto group = groups.createResourceGroup(state.name);
    // Callers get an empty handle here and must test it before use.
    if (!group) return {};
    groups.addState(*group, state);
    groups.addMonitor(group, std::move(monitorName));
    return group;
}

Scheduler::Wait prefetchWhenReady(const Handle<host::NativeFSM>& native, std::string stateName,
                                  const Handle<host::ResourceGroup>& group) {
    return [native, stateName = std::move(stateName), group]() -> std::optional<double> {
        // Zero asks to be polled again; an empty result ends the wait. Without a native machine
        // there is nothing to wait for.
        if (native && !native->canPrefetchState(stateName)) return 0;
        if (group) group->prefetch();
        return std::nullopt;
    };
}

// The group is returned before its prefetch has necessarily begun.
Handle<host::ResourceGroup> prefetchDestination(Stage& stage, FSMState& state, const StateDef& destination) {
    auto group = createStateGroup(stage, destination, destination.name);
    state.scheduler().scheduleWaiting(0, prefetchWhenReady(state.owner().nativeFSM(), destination.name, group));
    return group;
}

void downloadDestinations(const FSM& machine, const StateDef& state) {
    if (!machine.nativeFSM()) return;
    for (const auto& transition : state.plan->transitions) machine.nativeFSM()->downloadState(transition.dest);
}

void prefetchAhead(FSMState& state, const std::function<void(const Transition&, const StateDef&)>& takeUp) {
    for (const auto& transition : state.def().plan->transitions) {
        const StateDef* destination = state.def().destinationOf(transition);
        // A destination is charged by its number of transitions, so one with three costs 3. One
        // that is missing costs nothing, and one that is refused is skipped while the loop goes
        // on.
        if (!destination || !state.spend(destination->plan->transitions.size())) continue;
        takeUp(transition, *destination);
        downloadDestinations(state.owner(), *destination);
    }
}

}  // namespace storyrt
