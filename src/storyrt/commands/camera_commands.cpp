/*
 * Declares the commands that steer the main camera rig, its sensor filters, the actors tied to it
 * and the platform camera. Each row list is paired with a handler that reads the arguments by
 * position, so moving a row means changing the indices beside it. The family refuses a command
 * whose required numbers are not sane before the handler runs, and skips rig commands while there
 * is no rig. A number read without an explicit fallback becomes 0 when it is left out or not sane.
 */
#include "storyrt/camera/platform/camera_platform_controller.hpp"
#include "storyrt/commands/camera_family.hpp"

namespace storyrt {
namespace {

using namespace parameters;
using Args = CameraArguments;
using Rig = CameraRigController;

Parameter isActive() {
    return choice("Is Active", "TurnOn|TurnOff", "TurnOn", "Turn behavior on or off.");
}

void addViewCommands(CameraFamily& family) {
    // The duration is required here, so one that is not sane stops the command.
    // cameraSetAbsoluteYaw below leaves it optional and goes on with 0 in its place.
    family.addForRig(
        "cameraSetFOV", {.label = "Camera Set FOV", .category = Category::Camera},
        {number("Vertical Angle of View", 50, "New FOV").required(), transitionDuration().required(), interpolation()},
        [](Rig& rig, const Args& args) { rig.cameraSetFOV(args.number(0), args.number(1), args.easing(2)); });

    family.addForRig(
        "cameraSetAbsoluteYaw", {.label = "Camera Set Absolute Yaw", .category = Category::Camera},
        {number("Yaw", 0, "New absolute yaw").required(), transitionDuration(), interpolation()},
        [](Rig& rig, const Args& args) { rig.cameraSetAbsoluteYaw(args.number(0), args.number(1), args.easing(2)); });

    family.addForRig(
        "cameraSetDesiredInitialYaw", {.label = "Camera Set Desired Yaw", .category = Category::Camera},
        {number("Yaw", 0, "Desired initial yaw").required(),
         number("Duration", 30, "Duration of yaw sensor observation").required()},
        [](Rig& rig, const Args& args) { rig.cameraSetDesiredInitialYaw(args.number(0), args.number(1)); });

    // The mode goes to the rig as plain text. Nothing here checks the word, so telling "Once" from
    // "TurnOn" is left to cameraSetYawLock.
    family.addForRig("cameraSetYawLock", {.label = "Camera Set Yaw Lock", .category = Category::Camera},
                     {number("Yaw Lock Angle", 0, "Yaw lock angle in degrees").required(),
                      choice("Mode", "TurnOn|TurnOff|Once", "TurnOn", "What to do about the yaw lock.").required()},
                     [](Rig& rig, const Args& args) { rig.cameraSetYawLock(args.number(0), args.text(1)); });

    family.addForRig(
        "cameraSetPitchOffset", {.label = "Camera Set Pitch Offset", .category = Category::Camera},
        {number("Pitch Angle", 0, "Pitch offset angle in degrees").required(), transitionDuration(), interpolation()},
        [](Rig& rig, const Args& args) { rig.cameraSetPitchOffset(args.number(0), args.number(1), args.easing(2)); });
}

void addHandheldCommands(CameraFamily& family) {
    const auto up = [](std::string_view name, double value) { return number(name, value, "Constant up vector"); };
    family.addForRig("cameraForceConstantUp", {.label = "Camera Set Up Vector", .category = Category::Camera},
                     {up("Up x", 0), up("Up y", 1), up("Up z", 0), isActive()}, [](Rig& rig, const Args& args) {
                         // vector3(0) takes places 0 to 2, which puts the switch at 3. Only the
                         // exact word "TurnOn" turns the constant vector on; an empty or misspelt
                         // word counts as off.
                         rig.forceConstantUp(args.vector3(0), args.text(3) == "TurnOn");
                     });

    const auto offset = [](std::string_view name) { return number(name, 0, "Start offset position"); };
    // The offsets fill places 0 to 5 as two vectors; then come the duration at 6, the easing at 7,
    // the mode at 8 and the switch at 9. Another offset row would shift the last four.
    family.addForRig("cameraSetProjectiveOffset", {.label = "Camera Set Offset", .category = Category::Camera},
                     {offset("offset from x"), offset("offset from y"), offset("offset from z"), offset("offset to x"),
                      offset("offset to y"), offset("offset to z"), transitionDuration(),
                      interpolation().choices("linear|easeInOut|cubicEaseInOut|expoInOut|constant"),
                      choice("Orientation Mode", "FreeOrientation|OrientationSnapping", "FreeOrientation",
                             "Control behavior settings."),
                      isActive()},
                     [](Rig& rig, const Args& args) {
                         // An unknown mode is not refused but becomes FreeOrientation.
                         const auto mode = args.text(8) == "OrientationSnapping"
                                               ? ProjectiveRemapMode::OrientationSnapping
                                               : ProjectiveRemapMode::FreeOrientation;
                         rig.setProjectiveOffset(args.vector3(0), args.vector3(3), args.number(6), args.easing(7), mode,
                                                 args.text(9) == "TurnOn");
                     });
}

// The four numbers matter only for "On", so their rows are not marked as required: the family
// would otherwise refuse an "Off" that leaves them out. They are checked here instead, and the
// first one that fails ends the command before the rig is touched.
void setDynamicFilter(Rig& rig, const Args& args) {
    // Any other word than "On" switches the filter off, with an empty curve and type, before a
    // number is looked at.
    if (args.text(0) != "On") return rig.sensorSetDynamicFilter(false, {}, {});
    if (!args.requireNumber(1) || !args.requireNumber(2) || !args.requireNumber(3) || !args.requireNumber(4)) return;

    // The members are filled by position: both speeds first, then both frequencies, as in the
    // rows. With the rows' defaults that is 0, 5, 0.5 and 20.
    const host::LowpassCurve curve{args.number(1), args.number(2), args.number(3), args.number(4), {}, {}};
    rig.sensorSetDynamicFilter(true, curve, args.text(5));
}

void addSensorCommands(CameraFamily& family) {
    // One row serves both commands and stands at place 0 in each, so both handlers test text(0)
    // for "On".
    const auto status = choice("Status", "Off|On", "On", "Sensor Lowpass Filter status");
    family.addForRig(
        "sensorSetDynamicFilter", {.label = "Sensor Set Dynamic Filter", .category = Category::Util},
        {status, number("Min Speed (rad/sec)", 0, "Min Speed rad/sec"),
         number("Max Speed (rad/sec)", 5, "Max Speed rad/sec"), number("From Frequency", 0.5, "From Frequency"),
         number("To Frequency", 20, "To Frequency"), interpolation().choices("linear|bezier").byDefault("bezier")},
        setDynamicFilter);

    family.addForRig("sensorSetLowpassFilter", {.label = "Sensor Set Lowpass Filter", .category = Category::Util},
                     {status, number("Factor", 1, "Lowpass filter")},
                     [](Rig& rig, const Args& args) { rig.sensorSetLowpassFilter(args.text(0) == "On"); });
}

void addExperimentalCommands(CameraFamily& family) {
    // The fallback of 30 repeats the default of transitionDuration(); without it, a duration that
    // is left out would read 0. The two have to change together.
    family.addForRig("experimentalConstraintYawPitch", experimental("Sensor Constraint Yaw Pitch Orientation"),
                     {transitionDuration(), interpolation(), number("Yaw Angle", 0, "Yaw angle in degress"),
                      number("Pitch Angle", 0, "Pitch angle in degress")},
                     [](Rig& rig, const Args& args) {
                         rig.experimentalConstraintYawPitch(args.number(0, 30), args.easing(1), args.number(2),
                                                            args.number(3));
                     });

    family.addForRig(
        "experimentalPitchToElevation", experimental("Pitch to Elevation"),
        {number("HeightRange", 0, "Height range"), number("MinPitch", 10, "Min pitch angle"),
         number("MaxPitch", -25, "Max pitch angle"), transitionDuration(), interpolation(),
         choice("Elevation Interpolation", "linear|easeInOut|inverseEaseInOut", "linear", "Interpolation type.")},
        [](Rig& rig, const Args& args) {
            // The fallbacks repeat the rows' defaults here too. Without them a maximum pitch that
            // is left out would read 0 instead of -25. The range needs none, since its default is
            // 0 already.
            rig.experimentalSetPitchToElevation(
                {.range = args.number(0), .minPitch = args.number(1, 10), .maxPitch = args.number(2, -25)},
                args.number(3, 30), args.easing(4), args.text(5, "linear"));
        });

    family.addForRig("experimentalCameraAddTranslation", experimental("Add Camera Translation"),
                     {number("X", 0), number("Y", 0), number("Z", 0), transitionDuration(), interpolation(),
                      choice("Mode", "relative|absolute", "relative", "Application mode.")},
                     [](Rig& rig, const Args& args) {
                         // Each component falls back on its own: given 1, a Y that is not sane and
                         // 3, the rig gets (1, 0, 3) after a warning.
                         rig.experimentalCameraAddTranslation(args.vector3(0), args.number(3), args.easing(4),
                                                              args.text(5));
                     });
}

void addActorCommands(CameraFamily& family) {
    // CameraFamily checks required numbers, not required texts, so the name goes on to the rig as
    // it was given.
    const auto actor = text("Actor", "The name of the actor to parent").required();
    family.addForRig(
        "actorParentToCamera", {.label = "Parent Actor to Camera", .category = Category::Camera},
        {actor, choice("Roll", "off|on|snap|snap_landscape", "off", "Keep actor roll"),
         choice("Pitch", "off|on", "off", "Keep actor pitch")},
        [](Rig& rig, const Args& args) { rig.parentActorToCamera(args.text(0), args.text(1), args.text(2)); });

    family.addForRig("scaleActorToAspect", {.label = "Scale Actor by Aspect", .category = Category::Camera},
                     {actor, number("Portrait Scale", "1.0", "Scale to apply in portrait"),
                      number("Landscape Scale", "1.5", "Scale to apply in landscape"),
                      choice("Scale Mode", "snap|smooth", "off", "Snap to apply only portrait or landscape extremes")},
                     [](Rig& rig, const Args& args) {
                         rig.scaleActorToAspect(args.text(0), args.number(1, 1), args.number(2, 1.5), args.text(3));
                     });

    // With the fallback "on", a visibility that is left out does not reach the rig as an empty,
    // unknown mode.
    family.addForRig("actorSetVisibility", {.label = "Actor Visibility", .category = Category::Util},
                     {text("Actor", "The name of the actor to toggle visibility").required(),
                      choice("Visibility", "off|on|toggle", "on", "Visibility Status")},
                     [](Rig& rig, const Args& args) { rig.actorSetVisibility(args.text(0), args.text(1, "on")); });
}

// These use add() instead of addForRig(), so they work without a main rig. `platform` refers to
// the handle inside the story's cameras, and capturing it by reference still refers to that handle
// after this function returns. A controller set later is therefore found, and while there is none
// the commands do nothing.
void addPlatformCommands(CameraFamily& family, const Handle<CameraPlatformController>& platform) {
    family.add("cameraSetFocalLength", experimental("Set Focal Length", Category::CameraPlatform),
               {number("Focal Length (mm)", 50, "New Focal Length").required(), transitionDuration(), interpolation()},
               [&platform](const Args& args) {
                   if (platform) platform->actionSetFocalLength(args.number(0), args.number(1), args.easing(2));
               });

    family.add("cameraSetTrackYaw", experimental("Track Yaw", Category::CameraPlatform),
               {number("Yaw Angle (Degrees)", 0, "Yaw Angle").required(), transitionDuration(), interpolation()},
               [&platform](const Args& args) {
                   if (platform) platform->actionSetTrackYaw(args.number(0), args.number(1), args.easing(2));
               });
}

}  // namespace

// The family is a local and ends with this function. The commands it adds capture their work, the
// places of the required numbers and the cameras, but not the family; the story has to outlive
// them.
void addCameraCommands(Commands& commands, Story& story) {
    CameraFamily family(commands, story);
    addViewCommands(family);
    addHandheldCommands(family);
    addSensorCommands(family);
    addExperimentalCommands(family);
    addActorCommands(family);
    addPlatformCommands(family, story.cameras().cameraPlatformController);
}

}  // namespace storyrt
