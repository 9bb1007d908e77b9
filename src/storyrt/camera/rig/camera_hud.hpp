#pragma once

#include "storyrt/camera/rig/rig_state.hpp"

namespace storyrt {

class Stage;

/// Whether the debug flags ask for the rig's drawings. Without that the other two draw nothing.
bool showsCameraDebug(const Stage& stage);

/// One line of text, at a position in pixels from the top left.
void renderDebugString(const Stage& stage, std::string_view caption, const Vector2& position);

/// Gauges of yaw, field of view, roll, elevation, pitch and boom, which float level in front of the eye.
void debugDrawCameraHud(const Stage& stage, const RigState& rig);

}  // namespace storyrt
