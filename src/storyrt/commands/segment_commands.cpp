#include <fmt/core.h>

#include "storyrt/commands/families.hpp"
#include "storyrt/commands/segment_steps.hpp"
#include "storyrt/fsm/machines.hpp"
#include "storyrt/host/story_manager.hpp"
#include "storyrt/host/system.hpp"
#include "storyrt/stage/scene_player.hpp"

namespace storyrt {
namespace {

using namespace parameters;

/// Prefetches each state that this one leads to, unless the machine has it registered already, by this way in or
/// another. The destinations share one list of groups, which the first of them to be left releases.
void prefetchRegistered(Stage& stage, FSMState& state) {
    auto& prefetched = state.owner().notes.prefetchGroups;
    const auto siblings = std::make_shared<FSM::GroupList>();
    prefetchAhead(state, [&](const Transition& transition, const StateDef& destination) {
        if (prefetched.try_emplace(transition.dest, siblings).second) {
            siblings->push_back(prefetchDestination(stage, state, destination));
        }
    });
}

/// Destroys what was prefetched for entering the state, and for its siblings. Their entries stay.
void releasePrefetched(Stage& stage, FSMState& state) {
    auto& machine = state.owner();
    auto& prefetched = machine.notes.prefetchGroups;
    const auto entry = prefetched.find(state.name());
    if (entry == prefetched.end()) return;

    bool released = false;
    for (const auto& group : *entry->second) {
        if (!group) continue;
        stage.log().message(fmt::format("[{}] Destroy resource group: {}", machine.name(), group->getName()));
        stage.resourceGroups().destroyResourceGroup(*group);
        released = true;
    }
    if (released) prefetched.erase(entry);
}

void fitDuration(FSMState& state, const ScenePlayer& player) {
    if (const double longest = player.maxDuration(); longest > 0) state.def().setDuration(longest);
}

void startSegment(Stage& stage, const Call& call) {
    auto& state = call.state();
    if (!claimSegment(stage, state)) return;
    stage.log().message(fmt::format("{0:*>24}{1}:{2}{0:*>24}", "", call.machine().name(), state.name()));
    announceSegment(stage, call);
    if (prefetchesAutomatically(call.machine())) prefetchRegistered(stage, state);

    const auto player = std::make_shared<ScenePlayer>(stage, state);
    state.sceneplayer = player;
    player->play();
    // A saved time counts against the fitted duration, which a new process has yet to learn.
    if (state.wasRestored()) fitDuration(state, *player);
    player->sync(state.progress());
    player->setMaxLoopCount(state.def().loopcount.value_or(0));
    state.onexit = [&stage](FSMState& left) {
        if (const auto leftPlayer = std::exchange(left.sceneplayer, nullptr)) leftPlayer->destroy();
        releasePrefetched(stage, left);
    };
    fitDuration(state, *player);
}

void stopSegment(Stage& stage, const Call& call) {
    for (const auto& name : call.state().def().destroy) stage.destroy(name);
}

// Every machine preloads as it starts, in two tasks that need no stack of their own until they signal.
static_assert(maxWaitingTasks >= 2 * Machines::maxMachines);

/// Waits for the prefetch and then, when `untilLoaded`, until nothing is loading any more.
Scheduler::Wait loadState(Stage& stage, Scheduler::Wait prefetch, bool untilLoaded) {
    return
        [&stage, prefetch = std::move(prefetch), prefetched = false, untilLoaded]() mutable -> std::optional<double> {
            if (!prefetched) {
                if (const auto again = prefetch()) return again;
                prefetched = true;
            }
            if (untilLoaded && stage.host().system().getPendingResourceCount() > 0) return 0;
            return std::nullopt;
        };
}

/// Nothing when no event is asked for.
std::function<void()> signalWhenLoaded(const Handle<FSM>& machine, const std::optional<std::string>& event) {
    if (!event) return nullptr;
    return [machine, event = *event] {
        if (machine) machine->signal(event);
    };
}

void preload(Stage& stage, const Call& call) {
    const std::string name(call.text(0));
    const Handle<FSM> machine = &call.machine();
    if (machine->notes.prefetchGroups.contains(name) || !call.state().notes.marks().preloaded.insert(name).second)
        return;
    const StateDef* state = machine->findState(name);
    if (!state) return;

    const auto native = machine->nativeFSM();
    if (native) native->downloadState(name);
    const auto group = createStateGroup(stage, *state, name + "*");
    machine->notes.prefetchGroups.emplace(name, std::make_shared<FSM::GroupList>(1, group));

    const std::optional<std::string> event(call.findText(1));
    const auto signal = signalWhenLoaded(machine, event);
    auto load = loadState(stage, prefetchWhenReady(native, name, group), event.has_value());
    // No machine may wait for a signal that no task will send.
    if (!stage.scheduler().scheduleWaiting(0, std::move(load), signal) && signal) signal();
    stage.scheduler().scheduleWaiting(0, [machine, state]() -> std::optional<double> {
        if (machine && machine->notes.preloadAsyncMode == "auto") downloadDestinations(*machine, *state);
        return std::nullopt;
    });
}

}  // namespace

void addSegmentCommands(Commands& commands, Story& story) {
    commands.add("new_startSegment", {.label = "Start Segment"}, {},
                 [&story](const Call& call) { startSegment(story, call); });
    commands.alias("startSegment", "new_startSegment");
    commands.add("stopSegment", {.label = "Stop Segment", .category = Category::Story}, {},
                 [&story](const Call& call) { stopSegment(story, call); });
    commands.add("preload", {.label = "Preload", .category = Category::Story},
                 {state("State", "State to preload.").required(),
                  event("Event", "Send this event when the load is completed.").byDefault(0),
                  number("Delay", 0, "Delay preload by number of seconds.")},
                 [&story](const Call& call) { preload(story, call); });
    commands.add("setPreloadAsyncMode", {.label = "Set Preload Async Mode", .category = Category::Story},
                 {choice("Mode", "auto|manual", "auto", "Enable or disable automated asynchronous loading.")},
                 [](const Call& call) { call.machine().notes.preloadAsyncMode = call.findText(0); });
}

}  // namespace storyrt
