/*
 * Registers a segment start that does its own work on the stage. It claims and announces the
 * segment, prefetches what may come next if the machine wants that, destroys objects the previous
 * state leaves over, and plays those of the new one. Clean-up is left to tasks on the cleanup
 * scheduler, which yield until their moment has come. Objects can vanish during such a wait, so
 * the tasks hold handles and test them before use.
 */
#include <algorithm>
#include <set>

#include "storyrt/commands/families.hpp"
#include "storyrt/commands/segment_steps.hpp"
#include "storyrt/stage/clip.hpp"
#include "storyrt/stage/readers.hpp"
#include "storyrt/stage/video_object.hpp"

namespace storyrt {
namespace {

using Clips = std::vector<Handle<host::Animation>>;

/// Destroys the groups once the machine has been to the destination and has left it again.
void cleanUpAfter(Stage& stage, const Handle<FSM>& machine, const std::string& destination,
                  const FSM::GroupList& groups) {
    const auto isThere = [&] { return machine && machine->currentStateName() == destination; };
    // Ends the first wait when nothing is left to destroy. The tasks of one state share their
    // groups, so the task whose destination was visited destroys them and the others stop here.
    const auto anyLeft = [&] { return std::ranges::any_of(groups, &Handle<host::ResourceGroup>::alive); };
    while (!isThere() && anyLeft()) stage.tasks().yield();
    while (isThere()) stage.tasks().yield();
    for (const auto& group : groups) {
        // A handle may be empty because another task has destroyed the group in the meantime.
        if (group) group->destroy();
    }
}

/// Prefetches each state that this one leads to, whatever the machine has registered, and registers nothing: each
/// transition has a task of its own that destroys the groups once the machine has been to its destination.
void prefetchUnregistered(Stage& stage, FSMState& state) {
    // One list for all the tasks, held by shared pointer: it outlives this function, and a group
    // added for a later transition is also seen by tasks scheduled before it.
    const auto groups = std::make_shared<FSM::GroupList>();
    std::set<std::string_view> visited;
    prefetchAhead(state, [&](const Transition& transition, const StateDef& destination) {
        // Two transitions to the same destination cause one prefetch, though each still gets a
        // task.
        if (visited.insert(transition.dest).second) {
            groups->push_back(prefetchDestination(stage, state, destination));
        }
        // The task outlasts the transition reference, so it takes a copy of the name and a handle
        // to the machine.
        stage.cleanupScheduler().schedule(0, [&stage, machine = Handle(&state.owner()), name = transition.dest,
                                              groups] { cleanUpAfter(stage, machine, name, *groups); });
    });
}

// Keeps what both states use: if the previous state has A and B active and this one B and C, only
// A is destroyed. In a machine's first state there is no previous one and nothing to do.
void destroyPreviousObjects(Stage& stage, const FSMState& state) {
    const auto* previous = state.owner().prevstate();
    if (!previous) return;
    const std::set<std::string_view> active(state.def().active.begin(), state.def().active.end());
    for (const auto& name : previous->def().active) {
        if (!active.contains(name)) stage.destroy(name);
    }
}

Handle<host::Animation> playAnimation(FSMState& state, host::Actor& actor, const Definition& entry) {
    auto range = readClipRange(entry);
    range.sync = true;
    auto clip = actor.addAnimation(state.name(), range);
    if (!clip) return {};

    auto& def = state.def();
    // The state is shortened to its clip, never lengthened. With a duration of 10 and a clip of 4
    // it becomes 4, and with several clips the shortest one decides.
    if (def.duration > clip->getDuration()) def.setDuration(clip->getDuration());
    // An unset loop count compares as less than 0, so it is dereferenced only when it has a value.
    if (def.loopcount > 0) clip->setMaxLoopCount(*def.loopcount);
    clip->play();
    return clip;
}

// Starts at most one thing for each active object: its animation for this state if it has an
// actor, else a flipbook for this state, else a video marked for autoplay. Only animation clips
// are returned, so flipbooks and videos are not destroyed with them. The list can hold empty
// handles, from animations that could not be added.
Clips playObjects(Stage& stage, FSMState& state) {
    Clips clips;
    for (const auto& name : state.def().active) {
        const auto object = stage.findOrCreate(name);
        if (!object) continue;
        const auto& def = object->def();
        if (const auto entry = def["animation"][state.name()]; entry && object->actor()) {
            clips.push_back(playAnimation(state, *object->actor(), entry));
        } else if (const auto flipbook = def["flipbook"][state.name()]) {
            if (const auto clip = Clip::addFlipbook(stage.host().textureAnimationManager(), state.name(), flipbook))
                clip->play();
        } else if (const auto video = object.as<VideoObject>(); video && def["autoplay"].flag()) {
            video->play();
        }
    }
    return clips;
}

// Waits for the last clip to stop and then destroys them all together. A clip that has vanished
// counts as stopped, and an empty list ends at once.
void destroyWhenDone(Stage& stage, const Clips& clips) {
    while (std::ranges::any_of(clips, [](const auto& clip) { return clip && clip->isPlaying(); }))
        stage.tasks().yield();
    for (const auto& clip : clips) {
        if (clip) clip->destroy();
    }
}

/// The segment start that makes and plays the state's objects itself, without a scene player.
void oldStartSegment(Stage& stage, const Call& call) {
    auto& state = call.state();
    // If the claim is refused, nothing below may happen: no announcement, no prefetch and no
    // change to the objects.
    if (!claimSegment(stage, state)) return;
    announceSegment(stage, call);
    if (prefetchesAutomatically(call.machine())) prefetchUnregistered(stage, state);
    // A state that lists no active objects leaves those of the previous state standing.
    // Prefetching has been started by then, since it does not depend on them.
    if (!state.def().raw["active"]) return;

    destroyPreviousObjects(stage, state);
    // `playObjects` runs here, while the capture is being made, so the objects start within this
    // call. Only the waiting and the destruction are put off to the task.
    stage.cleanupScheduler().schedule(0,
                                      [&stage, clips = playObjects(stage, state)] { destroyWhenDone(stage, clips); });
}

}  // namespace

void addOldSegmentCommand(Commands& commands, Story& story) {
    commands.add("old_startSegment", {.label = "Start Segment", .category = Category::Story}, {},
                 [&story](const Call& call) { oldStartSegment(story, call); });
}

}  // namespace storyrt
