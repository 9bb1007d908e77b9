/*
 * Times the late update of the camera rig with its transitions under way, once for a handheld
 * display and once for a headset with a tracked head. The definitions are filled in before the
 * story is initialised, one story update follows, and then the rig's terms are switched on. The
 * timed loop calls the rig directly, without the rest of the story's frame. The engine's clock is
 * advanced just once, before that loop.
 */
#include "devhost/engine.hpp"
#include "storyrt/app/runtime.hpp"
#include "storyrt/camera/rig/camera_rig_controller.hpp"
#include "storyrt/foundation/table.hpp"
#include "storyrt/story/story.hpp"
#include "support/measure.hpp"
#include "support/silence.hpp"
#include "support/targets.hpp"

namespace storyrt::bench {
namespace {

/// So long that every transition stays under way.
constexpr double forever = 1e9;

// Must run before the story is initialised. The name set as the story's `camera` has to match the
// key under `cameras`, here "MainCamera" for both.
void define(DefinitionTree& definitions) {
    const auto stereo = Table::record({{"neckLengthScalar", 1}, {"boomScaler", 0.5}, {"elevatorMax", forever}});
    definitions.category("story").set("camera", "MainCamera");
    definitions.category("story").ensure("settings").ensure("display").set("stereo", stereo);
    definitions.category("cameras").set(
        "MainCamera",
        Table::record({{"type", "Camera"},
                       {"proj", Table::record({{"type", "persp"}})},
                       {"cameraOrientationMode", 1},
                       {"cameraSquash", Table::record({{"positive", 2}, {"negative", 0.5}})},
                       {"pitchRemap", Table::record({{"enable", 1}, {"threshold", 180}, {"startAngle", 60}})}}));
    definitions.category("rgraph").set("defaultrg", Table::record({{"rendergraph", Table::make()}}));
}

// With a length of 1e9, even 1,000 units of clock time are a millionth of a transition, so none of
// them ends and drops out of the measured work.
void switchEveryTermOn(CameraRigController& rig) {
    rig.cameraSetFOV(80, forever, "cubicEaseInOut");
    rig.cameraSetAbsoluteYaw(50, forever, "easeInOut");
    rig.cameraSetDesiredInitialYaw(15, forever);
    rig.cameraSetPitchOffset(12, forever, "expoInOut");
    rig.cameraSetYawLock(33, "TurnOn");
    rig.experimentalConstraintYawPitch(forever, "linear", 120, 10);
    rig.setProjectiveOffset({0, 0, 1}, {0, 1, 2}, forever, "linear", ProjectiveRemapMode::OrientationSnapping, true);
    rig.experimentalSetPitchToElevation({.range = 6, .minPitch = 50, .maxPitch = -40}, forever, "linear", "easeInOut");
    rig.experimentalCameraAddTranslation({5, 6, 7}, forever, "linear", "relative");
    rig.setFloorOrigin({0, forever, 0}, 1, 1);
    rig.setOutputAlpha(0, 1e6);
}

// The runtime is built on the engine, and the engine is given `silence`, so the locals stand in
// that order and are destroyed in reverse.
void rigLateUpdate(benchmark::State& state, host::DisplayType display, std::optional<Vector3> head) {
    Silence silence;
    devhost::Engine engine{{.log = silence, .display = display, .settings = {}, .features = {}}};
    Runtime runtime{engine};
    Story& story = runtime.story();
    define(story.definitions());
    story.initialize();
    engine.time().advance(1.0 / 60);
    story.update();

    // Set once and left alone, so that each round works from the same input. `head` is empty in
    // the handheld case.
    engine.sensor().state.orientation = Quaternion::fromEuler(-0.7, 0.4, 0.2);
    engine.displayDevice().state.head = head;
    engine.displayDevice().state.sensorRotation = Quaternion::fromEuler(0, 0, 0.1);
    engine.input().controller().axes = {0.5, 0.5, 0.5, 0};
    // Returns before the timed loop, since `rig` would otherwise refer to an empty value.
    if (!story.cameras().maincamerarigcontroller) return state.SkipWithError("the story must have a rig");
    CameraRigController& rig = *story.cameras().maincamerarigcontroller;
    switchEveryTermOn(rig);

    for ([[maybe_unused]] auto round : state) rig.onLateUpdate();
    countAllocations(state, [&] { rig.onLateUpdate(); });
    // A rig that leaves its position at zero has not done the work, and its time would mean
    // nothing. The run then counts as an error instead of a good figure.
    if (rig.position() == Vector3::zero || runtime.failed()) state.SkipWithError("the rig must move the camera");
}

BENCHMARK_CAPTURE(rigLateUpdate, handheld, host::DT_HHD, std::nullopt);
BENCHMARK_CAPTURE(rigLateUpdate, headset, host::DT_HMD, Vector3{1, 120, 2});

// The time has no limit and just informs. A limit of 0 allows no allocation in any of the 100
// counted calls: a single one gives a mean of 0.01, which misses.
const Targets targets{
    {.what = "A late update of the rig, every term on", .figure{"rigLateUpdate/handheld"}},
    {.what = "The same, handheld", .figure{"rigLateUpdate/handheld", "allocations"}, .limit = 0},
    {.what = "The same, on a tracked headset", .figure{"rigLateUpdate/headset", "allocations"}, .limit = 0},
};

}  // namespace
}  // namespace storyrt::bench
