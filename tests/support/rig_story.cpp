/*
 * Builds a small story around a camera rig. The constructor puts `prelude` before the test's own
 * text, so that this text can still change the tables made there, and `withRig` adds the model
 * file that the rig names. `turned` computes the rotations that tests expect.
 */
#include "support/rig_story.hpp"

#include "storyrt/math/scalar.hpp"

namespace storyrt::test {
namespace {

// The pivot's y and w are the sine and cosine of 45 degrees, half of its quarter turn;
// `turned(90)` gives the same.
constexpr std::string_view model = R"({"bones": {
    "Pivot|Root": {"position": [1, 2, 3], "rotation": [0, 0.7071067811865476, 0, 0.7071067811865476]},
    "End|Pivot|Root": {"position": [0, 0, -10]},
    "Lens|Root": {"attributes": {"fov": 70, "znear": 2}}}})";

// The machine holds the table `actions` itself, not a copy, so entries that the test's text adds
// later still reach the start state.
constexpr std::string_view prelude = R"(
rig = {type = "CameraRigController", name = "rig", camera = "MainCamera",
       boomOrigin = "Pivot|Root", boomEnd = "End|Pivot|Root"}
def.cameras.MainCameraRig = {type = "Actor", model = "test:models/rig.vkd", components = {rig}}
camera, stereo, actions = def.cameras.MainCamera, {}, {}
display = {stereo = stereo}
def.story.settings.display = display
machine("Main", {start = {actions = actions}})
)";

StoryOptions withRig(StoryOptions options) {
    // Replaces whatever rate the caller gave; a frame lasts 0.1 seconds.
    options.fps = 10;
    options.files["models/rig.vkd"] = model;
    return options;
}

}  // namespace

RigStory::RigStory(std::string_view module, StoryOptions options)
    : TestStory(std::string(prelude).append(module), withRig(std::move(options))) {}

void RigStory::hold(const Quaternion& orientation, int count) {
    engine.sensor().state.orientation = orientation;
    frames(count);
}

StoryOptions onAndroid() {
    StoryOptions options;
    options.settings["android"] = "true";
    return options;
}

StoryOptions onDisplay(host::DisplayType display) {
    StoryOptions options;
    options.display = display;
    return options;
}

// Written out, so that it owes nothing to the products and readers that the tests are about.
Quaternion turned(double yaw, double pitch, double roll) {
    // A quaternion holds half of each angle. The minus signs make positive pitch turn downward and
    // positive roll lower the right side, against the right-handed sense about x and z.
    const double cy = std::cos(math::radians(yaw) / 2), sy = std::sin(math::radians(yaw) / 2);
    const double cx = std::cos(math::radians(pitch) / 2), sx = -std::sin(math::radians(pitch) / 2);
    const double cz = std::cos(math::radians(roll) / 2), sz = -std::sin(math::radians(roll) / 2);
    // The product yaw * pitch * roll, multiplied out; applied to a vector, the roll acts first and
    // the yaw last.
    return {.x = cy * sx * cz + sy * cx * sz,
            .y = sy * cx * cz - cy * sx * sz,
            .z = cy * cx * sz - sy * sx * cz,
            .w = cy * cx * cz + sy * sx * sz};
}

}  // namespace storyrt::test
