#pragma once

#include <functional>

#include "storyrt/fsm/fsm.hpp"
#include "storyrt/stage/stage.hpp"

namespace storyrt {

// What the segment and preload commands have in common.

/// Marks the state's segment as started. False when it was already.
bool claimSegment(Stage& stage, FSMState& state);

/// Tells the engine of the state, and buffers until it has accepted it. That yields the calling task.
void announceSegment(Stage& stage, const Call& call);

/// Whether the machine prefetches by itself, which it does unless it was told otherwise.
bool prefetchesAutomatically(FSM& machine);

/// A watched group with the assets of a state.
Handle<host::ResourceGroup> createStateGroup(Stage& stage, const StateDef& state, std::string monitorName);

/// For a waiting task: waits until the engine has the state's content, and then starts loading the group.
Scheduler::Wait prefetchWhenReady(const Handle<host::NativeFSM>& native, std::string stateName,
                                  const Handle<host::ResourceGroup>& group);

/// Makes a group for a destination of the state, which prefetches it for as long as it is current.
Handle<host::ResourceGroup> prefetchDestination(Stage& stage, FSMState& state, const StateDef& destination);

/// Has the engine fetch the content of every state that `state` leads to.
void downloadDestinations(const FSM& machine, const StateDef& state);

/// For each transition of the state whose destination the machine has, in order and as far as the content budget
/// lets it: `takeUp`, and then the downloads of what that destination leads to. The two segment starts differ in how
/// they take up a destination.
void prefetchAhead(FSMState& state, const std::function<void(const Transition&, const StateDef&)>& takeUp);

}  // namespace storyrt
