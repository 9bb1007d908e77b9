#pragma once

#include "storyrt/camera/rig/camera_rig_controller.hpp"
#include "support/near.hpp"
#include "support/test_story.hpp"

namespace storyrt::test {

/// A story at 10 frames a second whose rig has its boom's origin at (1, 2, 3), turned a quarter to the left, and a boom
/// of 10. The bone "Lens|Root" animates a field of view of 70 and a near plane of 2.
///
/// The text may change the tables `rig` (the component), `camera`, `display` and `stereo`, and fill `actions`.
class RigStory : public TestStory {
public:
    explicit RigStory(std::string_view module = {}, StoryOptions options = {});

    CameraRigController& rig() { return *story.cameras().maincamerarigcontroller; }
    devhost::DisplayDevice::State& display() { return engine.displayDevice().state; }

    /// Turns the sensor, and runs frames.
    void hold(const Quaternion& orientation, int count = 1);

    /// Those of the engine's camera.
    Quaternion view() const { return node("MainCamera").getRotation(); }
    Vector3 eye() const { return node("MainCamera").getPosition(); }
    const host::Perspective& lens() const { return story.maincamera()->perspective(); }
};

StoryOptions onAndroid();
StoryOptions onDisplay(host::DisplayType display);

/// In degrees: to the left, then downward, then with the right side down.
Quaternion turned(double yaw, double pitch = 0, double roll = 0);

/// Matches either sign of a rotation.
MATCHER_P(isTurn, expected, "") {
    *result_listener << "yaw " << arg.getYawDegrees() << ", pitch " << arg.getPitchDegrees() << ", roll "
                     << arg.getRollDegrees();
    return (arg - expected).length() < 1e-7 || (arg + expected).length() < 1e-7;
}

}  // namespace storyrt::test
