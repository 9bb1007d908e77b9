/*
 * Declares the commands for the floor origin, the camera's limits and calibration, the world's
 * scale and the display's output. Commands without a blend hand their arguments straight to the
 * rig or the display. The translation limit and the physical-to-world scalar can also change
 * gradually: a duration of 0 or less sets the goal directly, and a longer one schedules a task
 * that blends from the current value to the goal.
 */
#include <cmath>
#include <stdexcept>

#include "storyrt/commands/camera_family.hpp"
#include "storyrt/tasks/blend.hpp"

namespace storyrt {
namespace {

using namespace parameters;
using Args = CameraArguments;
using Rig = CameraRigController;

// The story may replace its rig meanwhile, and the limits outlast that: so each tick asks for the rig anew.
void blendTranslationLimit(Story& story, const std::string& axis, const TranslationLimit& goal, double duration,
                           const Easing& easing) {
    // A reference to the handle, not a copy, so the test inside the blend sees whichever rig the
    // story has at that moment.
    const auto& rig = story.cameras().maincamerarigcontroller;
    if (!rig) return;

    // Read when the task runs rather than when the command is given, so the blend begins at the
    // limit then in force.
    const TranslationLimit start = rig->getTranslationLimit(axis);
    blend(story.tasks(), 0, 1, duration, easing, [&](double share) {
        // Both ends move by the same share: from -2000 and 2000 to -100 and 300, a share of 0.5
        // gives -1050 and 1150.
        const TranslationLimit limit{std::lerp(start.min, goal.min, share), std::lerp(start.max, goal.max, share)};
        // Without a rig the tick writes nothing, but the blend goes on, and a new rig gets the
        // limit from the next tick.
        if (rig) rig->setTranslationLimit(axis, limit);
    });
}

void setTranslationLimit(Story& story, const Args& args) {
    const auto& rig = story.cameras().maincamerarigcontroller;
    if (!rig) return;

    const TranslationLimit goal{args.number(1), args.number(2)};
    const double duration = args.number(3);
    // A duration that is left out reads 0 and so lands here too: the limit is set before the
    // command returns, with no task.
    if (duration <= 0) return rig->setTranslationLimit(args.text(0), goal);
    // The axis is only a view of the call's text, so it is copied into a string for the task that
    // runs later. The goal, duration and easing are copied as well; the story is held by reference
    // and must outlive the task.
    story.scheduler().schedule(0, [&story, axis = std::string(args.text(0)), goal, duration, easing = args.easing(4)] {
        blendTranslationLimit(story, axis, goal, duration, easing);
    });
}

void blendPhysicalToWorldScalar(Story& story, double goal, double duration, const Easing& easing) {
    host::DisplayDevice& display = story.host().displayDevice();
    const auto start = display.getPhysicalToWorldScalar();
    // A blend needs a value to start from. The direct path in setPhysicalToWorldScalar does not,
    // so it can set a scalar on a display that has none yet.
    if (!start) throw std::runtime_error("the display has no physical-to-world scalar");

    blend(story.tasks(), *start, goal, duration, easing,
          [&](double scalar) { display.setPhysicalToWorldScalar(scalar); });
}

void setPhysicalToWorldScalar(Story& story, const Args& args) {
    const double goal = args.number(0);
    const double duration = args.number(1);
    if (duration <= 0) return story.host().displayDevice().setPhysicalToWorldScalar(goal);
    story.scheduler().schedule(0, [&story, goal, duration, easing = args.easing(2)] {
        blendPhysicalToWorldScalar(story, goal, duration, easing);
    });
}

void addRoomCommands(CameraFamily& family, Story& story) {
    const auto floor = [](std::string_view name) { return number(name, 0, "Floor position"); };
    family.addForRig(
        "cameraSetFloorOrigin",
        {.label = "Set New Position of Floor Origin for Room Scale VR", .category = Category::Camera},
        {floor("offset from x"), floor("offset from y"), floor("offset from z"),
         number("Interpolation reaction time", 0, "How fast to react to new floor position.")
             .units("seconds")
             .required(),
         number("Interpolation max speed", 10, "Maximum speed to move to new position from old position.")
             .units("units per second")
             .required()},
        [](Rig& rig, const Args& args) { rig.setFloorOrigin(args.vector3(0), args.number(3), args.number(4)); });

    // The handler needs the story, and the plain function pointer that addForRig takes cannot
    // capture it. So this uses add, and setTranslationLimit checks for the rig itself.
    family.add("cameraSetCameraTranslationLimit", {.label = "Set Camera Limits (6DOF)", .category = Category::Camera},
               {choice("Axis", "X|Y|Z", "Y", "Which axis to limit camera translation for."),
                number("Minimum", -2000, "Minimum value for axis (in units)").required(),
                number("Maximum", 2000, "Maximum value for axis (in units)").required(), transitionDuration(12),
                interpolation()},
               [&story](const Args& args) { setTranslationLimit(story, args); });

    // The fallback repeats the row's default, so a choice that is left out calibrates both.
    family.addForRig("cameraCalibrate",
                     {.label = "Map Current HMD Pose To Initial Main Camera Xform", .category = Category::Camera},
                     {choice("Which", "Translation|Rotation|Both", "Both")},
                     [](Rig& rig, const Args& args) { rig.calibrate(args.text(0, "Both")); });

    family.addForRig("cameraSetCalibrationMask",
                     {.label = "Set Axes Affected By Calibration", .category = Category::Camera},
                     {choice("Translational Axes", "XYZ|XY|YZ|XZ|X|Y|Z|None", "XZ",
                             "Choose which translational axes to calibrate.")},
                     [](Rig& rig, const Args& args) { rig.setCalibrationMask(args.text(0, "XZ")); });
}

void addScalarCommands(CameraFamily& family, Story& story) {
    family.add("cameraSetPhysicalToWorldScalar",
               {.label = "Set New Physical to World Scalar", .category = Category::Camera},
               {number("scalar", 0, "Physical to world scalar").required(), transitionDuration(12), interpolation()},
               [&story](const Args& args) { setPhysicalToWorldScalar(story, args); });

    // Has no duration row: the value goes straight to the display, whether or not there is a rig.
    family.add("cameraSetIPDScalar", {.label = "Set New Units Per Meter", .category = Category::Camera},
               {number("scalar", 0, "Units Per Meter").required()}, [&story](const Args& args) {
                   story.host().displayDevice().setInterpupillaryDistanceScalar(args.number(0));
               });
}

void addOutputCommands(CameraFamily& family) {
    // The alpha falls back to 1 like its row. The time relies on the usual 0, which its row
    // describes as instant.
    family.addForRig("displaySetOutputAlpha", {.label = "Set Display Transparency", .category = Category::Display},
                     {number("alpha", 1, "Alpha value"), number("time", 0, "Smoothing time (0 is instant)")},
                     [](Rig& rig, const Args& args) { rig.setOutputAlpha(args.number(0, 1), args.number(1)); });

    // The three numbers become a colour of four components, the last of which is fixed at 1.
    family.addForRig("displaySetOutputBackgroundColor",
                     {.label = "Set Display Background Color", .category = Category::Display},
                     {number("Color R", 0, "Red component"), number("Color G", 0, "Green component"),
                      number("Color B", 0, "Blue component")},
                     [](Rig& rig, const Args& args) { rig.setOutputBackgroundColor(args.vector3(0).toVec4(1)); });
}

}  // namespace

void addDisplayCommands(Commands& commands, Story& story) {
    CameraFamily family(commands, story);
    addRoomCommands(family, story);
    addScalarCommands(family, story);
    addOutputCommands(family);
}

}  // namespace storyrt
