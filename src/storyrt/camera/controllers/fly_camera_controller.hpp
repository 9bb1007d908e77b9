#pragma once

#include "storyrt/stage/component.hpp"

namespace storyrt {

/// The debug fly camera: W, S, A, D, Z and X move its object, and mouse drags turn it.
/// It runs on the process clock, so it also flies through a paused story.
class FlyCameraController final : public Component {
public:
    using Component::Component;

    void onStart() override;
    void onUpdate() override;

private:
    Vector3 linearVelocity_;   ///< For each update, in the object's own axes.
    Vector3 angularVelocity_;  ///< Radians for each update: x is the pitch, y the yaw.
    double lastUpdate_ = 0;
};

}  // namespace storyrt
