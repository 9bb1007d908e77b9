#pragma once

#include "storyrt/camera/rig/rig_state.hpp"

namespace storyrt {

/// A rig's state with the local poses of its actor and its camera: what the rig state array of a save is made from.
struct RigSnapshot : RigState {
    explicit RigSnapshot(const RigState& state) : RigState(state) {}

    SRT actor;
    SRT camera;

    /// The list of 83 slots.
    Value save() const;
    /// Whether `data` is such a list, or else which slot is wrong.
    static Result<> check(const Value& data);
    /// Overwrites what has a slot. A list that fails the check changes nothing.
    Result<> restore(const Value& data);
};

}  // namespace storyrt
