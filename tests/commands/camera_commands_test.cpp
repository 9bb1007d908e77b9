/*
 * Fires camera, display, sensor and actor commands at a story with a camera rig and reads the
 * outcome from the view, the lens, the display and the log. Commanded binds a command list to the
 * event "go" and broadcasts it once while being built, so a test starts with its commands already
 * issued. Blended commands then need frames() before their result shows, and again() repeats the
 * list once a test has changed the head pose, the hold or the nodes. Expected numbers come from
 * the rig's starting pose, with the eye at height 2.
 */
#include "storyrt/foundation/table_text.hpp"
#include "support/rig_story.hpp"

namespace storyrt::test {
namespace {

using testing::FieldsAre;
using testing::IsEmpty;

/// A story that has just run those commands, and has an object "icon".
class Commanded : public RigStory {
public:
    // The commands become the first action, for "go", and `more` is script text appended after it,
    // which can add actions or change definitions. The base class loads the whole script before
    // the constructor body runs.
    explicit Commanded(const std::string& commands, const StoryOptions& options = {}, const std::string& more = {})
        : RigStory(R"(def.actors.icon = {type = "Transform"}; actions[1] = on("go", )" + commands + ") " + more,
                   options) {
        // The icon is only defined by the script, so it has to be created before "go" fires, or
        // commands that name it would find no node.
        story.findOrCreate("icon");
        again();
    }

    void again() { story.broadcast("go"); }
};

// Ten frames amount to one second of blending. The cubic ease to 80 over four seconds is a quarter
// through, 4 * 0.25^3 = 0.0625 of the way from 40, which gives 42.5. Without a duration a yaw
// applies at once, and numbers written as text are accepted. A pitch of 30 lowers the eye by 5,
// and -30 raises it by 5. Adding 12 over two seconds gives 2 + 6 after one, whereas "absolute"
// heads for height 12 and stands at 7.
TEST(CameraCommands, MoveTheCameraOverSecondsNotFrames) {
    struct Case {
        const char* command;
        Quaternion view;
        double height = 2;
        double fov = 60;
        std::size_t warnings = 0;
    };
    // A projective offset of 1 along x turns the view by 45 degrees. The first such row is halfway
    // to 2, hence 1; "constant" stays at its first offset of -1 whatever the second one says;
    // "TurnOff" leaves the view straight.
    const Case cases[] = {
        {R"({"cameraSetFOV", {80, 4, "cubicEaseInOut"}})", turned(0), 2, 40 + 40 * 0.0625},
        {R"({"cameraSetAbsoluteYaw", {80}})", turned(-80)},
        {R"({"cameraSetAbsoluteYaw", {"80", 2}})", turned(-40)},
        {R"({"cameraSetDesiredInitialYaw", {25, 3}})", turned(25)},
        {R"({"cameraSetYawLock", {35, "TurnOn"}})", turned(35)},
        {R"({"cameraSetYawLock", {35, "Sometimes"}})", turned(0), 2, 60, 1},
        {R"({"cameraSetPitchOffset", {60, 2, "linear"}})", turned(0, 30), 2 - 5},
        {R"({"cameraForceConstantUp", {1, 0, 0, "TurnOn"}})", turned(0)},
        {R"({"cameraSetProjectiveOffset", {0, 0, 0, 2, 0, 0, 2, "linear", "FreeOrientation", "TurnOn"}})", turned(45)},
        {R"({"cameraSetProjectiveOffset", {-1, 0, 0, 9, 9, 9, 0, "constant", "", "TurnOn"}})", turned(-45)},
        {R"({"cameraSetProjectiveOffset", {1, 0, 0, 1, 0, 0, 0, "linear", "", "TurnOff"}})", turned(0)},
        {R"({"experimentalConstraintYawPitch", {0, "linear", 70, -30}})", turned(70, -30), 2 + 5},
        {R"({"experimentalPitchToElevation", {8, 10, -30, 0, "linear", "linear"}})", turned(0), 2 + 2},
        {R"({"experimentalCameraAddTranslation", {0, 12, 0, 2, "linear"}})", turned(0), 2 + 6},
        {R"({"experimentalCameraAddTranslation", {0, 12, 0, 2, "linear", "absolute"}})", turned(0), 7},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.command);
        Commanded test(each.command);
        test.frames(10);
        EXPECT_THAT(test.view(), isTurn(each.view));
        EXPECT_NEAR(test.eye().y, each.height, 1e-9);
        EXPECT_NEAR(test.lens().fov, each.fov, 1e-9);
        EXPECT_EQ(test.log.warnings.size(), each.warnings);
    }
}

TEST(CameraCommands, CalibrateTheMaskedAxesAndMoveTheFloor) {
    Commanded test(R"({"cameraSetCalibrationMask", {"YZ"}}, {"cameraCalibrate", {"Both"}},
                      {"cameraSetFloorOrigin", {0, 0, 20, 0, 10}})",
                   onDisplay(host::DT_HMD));
    test.display().head = {5, 6, 7};
    test.again();
    test.frames();
    // The mask holds Y and Z, so calibrating cancels the head's 6 and 7 while its 5 along x still
    // reaches the eye.
    EXPECT_THAT(test.eye(), isNear(Vector3{1 + 5, 2 - 100, 3 + 20}));
    // One message comes from the constructor's "go" and one from again().
    EXPECT_EQ(test.log.count("Setting desired floor origin"), 2);
}

TEST(CameraCommands, TranslationLimitsBlendAndOutlastTheRig) {
    Commanded test(R"({"cameraSetCameraTranslationLimit", {"X", -3, 4}},
                      {"cameraSetCameraTranslationLimit", {"Y", -0.1, 0.3, 2, "linear"}})");
    EXPECT_THAT(test.rig().getTranslationLimit("X"), FieldsAre(-3, 4));
    test.frames(10);
    // Halfway through its two seconds, the upper limit lies midway between the default 2000 and
    // 0.3.
    EXPECT_NEAR(test.rig().getTranslationLimit("Y").max, 1000.15, 1e-6);

    test.story.destroy("MainCameraRig");
    test.frames(2);
    // The new rig must receive the limits set on the old one: X as it was, and Y at the end of a
    // blend that began before the rig was destroyed.
    test.story.findOrCreate("MainCameraRig");
    test.frames(10);
    EXPECT_THAT(test.rig().getTranslationLimit("X"), FieldsAre(-3, 4));
    EXPECT_THAT(test.rig().getTranslationLimit("Y"), FieldsAre(-0.1, 0.3));
    EXPECT_THAT(test.rig().getTranslationLimit("z"), FieldsAre(-2000, 2000));

    Commanded bare(R"({"cameraSetCameraTranslationLimit", {"X", -3, 4}})", {}, "display.stereo = nil");
    // With no stereo display defined, the same command leaves the default limits.
    EXPECT_THAT(bare.rig().getTranslationLimit("X"), FieldsAre(-2000, 2000));
}

TEST(CameraCommands, PhysicalToWorldScalarBlendsInATaskThatNeedsTheDisplaysOwn) {
    Commanded test(R"({"cameraSetPhysicalToWorldScalar", {5, 2, "linear"}})");
    // Taken while the blend's task is still alive, so this count includes it.
    const auto withTask = test.story.scheduler().taskCount();
    test.frames(10);
    // One of two seconds has passed: halfway from 1 to 5.
    EXPECT_NEAR(test.display().physicalToWorldScalar, 3, 1e-9);
    test.frames(12);
    EXPECT_EQ(test.display().physicalToWorldScalar, 5);

    test.again();
    test.frames();
    // The display already has the value 5, so the repeated command's task is gone after a single
    // frame.
    EXPECT_EQ(test.story.scheduler().taskCount(), withTask - 1);

    test.engine.features().disable(devhost::Feature::PhysicalToWorldScalar);
    test.again();
    test.frames();
    // With the feature disabled the task fails, and the scheduler counts the failure while the
    // story runs on.
    EXPECT_EQ(test.story.tasks().failures(), 1U);
}

TEST(CameraCommands, ReachTheDisplayAndTheSensor) {
    Commanded test(R"({"cameraSetIPDScalar", {3}}, {"cameraSetPhysicalToWorldScalar", {4}},
                      {"displaySetOutputAlpha", {0.5, 0}}, {"displaySetOutputBackgroundColor", {0.1, 0.2, 0.3}},
                      {"sensorSetDynamicFilter", {"On", 1, 2, 3, 4}})",
                   {}, R"(actions[2] = on("old", {"sensorSetLowpassFilter", {"On", 3}})
                          actions[3] = on("off", {"sensorSetDynamicFilter", {"Off"}}))");
    // No frame has passed yet: commands with a duration of 0 or none take effect within the
    // broadcast itself.
    EXPECT_EQ(test.display().interpupillaryDistanceScalar, 3);
    EXPECT_EQ(test.display().physicalToWorldScalar, 4);
    EXPECT_EQ(test.display().outputAlpha, 0.5);
    EXPECT_EQ(test.display().backgroundColor, (Color{0.1, 0.2, 0.3, 1}));

    // A reference, so the checks below see what the later events do to the sensor.
    const auto& sensor = test.engine.sensor().state;
    EXPECT_THAT(sensor.lowpassCurve.value(), FieldsAre(1, 2, 3, 4, Vector2{0.05, 0.93}, Vector2{0.77, 0.98}));
    test.story.broadcast("off");
    EXPECT_FALSE(sensor.lowpassEnabled);
    // Sent after "off", so that the enabled flag can only come from the deprecated command. Its
    // single number 3 is turned into a whole curve.
    test.story.broadcast("old");
    EXPECT_TRUE(sensor.lowpassEnabled);
    EXPECT_THAT(sensor.lowpassCurve.value(), FieldsAre(0, 5, 0.5, 20, Vector2{0.25, 0.25}, Vector2{0.75, 0.75}));
    EXPECT_EQ(test.log.count("sensorSetLowpassFilter has been deprecated"), 1);
}

TEST(CameraCommands, ParentAnActorAgainstTheViewsRollAndPitch) {
    struct Case {
        std::string modes;
        double roll;
        Quaternion local;
        host::DisplayType display = host::DT_HHD;
    };
    // The first mode cancels roll and the second pitch, each by the opposite turn. "snap" rounds
    // the roll to the nearest quarter turn: 44 gives 0, 46 gives 90 and so -90 on the icon.
    // "snap_landscape" allows only the two landscape positions, which are 90 either way for a
    // handheld but 0 and 180 for a headset: -10 held in the hand snaps to -90, and 100 on a
    // headset to 180.
    const Case cases[] = {
        {R"("off", "off")", 30, turned(0)},
        {R"("on", "off")", 30, turned(0, 0, -30)},
        {R"("off", "on")", 30, turned(0, -20)},
        {R"("snap")", 44, turned(0)},
        {R"("snap")", 46, turned(0, 0, -90)},
        {R"("snap_landscape")", -10, turned(0, 0, 90)},
        {R"("snap_landscape")", 10, turned(0), host::DT_HMD},
        {R"("snap_landscape")", 100, turned(0, 0, 180), host::DT_HMD},
    };
    for (const auto& each : cases) {
        Commanded test(R"({"actorParentToCamera", {"icon", )" + each.modes + "}}", onDisplay(each.display));
        test.hold(turned(50, 20, each.roll));
        // The constructor's "go" ran before the view was turned, so the command must run again to
        // measure this hold.
        test.again();
        EXPECT_THAT(test.node("icon").getRotation(), isTurn(each.local)) << each.modes << each.roll;
        EXPECT_EQ(test.node("icon").getParent().get(), &test.node("MainCamera"));
    }
}

TEST(CameraCommands, ScaleAndToggleAnActor) {
    // A roll of 30 degrees, whose sine is one half, lands midway between the two scales: 1.25 for
    // 1 and 1.5. With "snap" the roll rounds to 0 and the first scale applies. Depth keeps a scale
    // of 1.
    for (const auto& [arguments, scale] :
         {std::pair{R"(, "1.0", "1.5", "off")", 1.25}, {R"(, "1", 2)", 1.5}, {R"(, 1, 2, "snap")", 1.0}}) {
        Commanded test(std::string(R"({"scaleActorToAspect", {"icon")") + arguments + "}}");
        test.hold(turned(0, 0, -30));
        test.again();
        EXPECT_THAT(test.node("icon").getLocal().scale, isNear(Vector3{scale, scale, 1})) << arguments;
    }

    Commanded test(R"({"actorSetVisibility", {"icon", "toggle"}}, {"actorSetVisibility", {"nobody", "off"}})");
    // The constructor's "go" was the first toggle, so the icon is hidden here and shown again
    // after the second.
    EXPECT_FALSE(test.node("icon").isVisible() || test.node("icon").isActive());
    test.again();
    EXPECT_TRUE(test.node("icon").isVisible() && test.node("icon").isActive());
    EXPECT_THAT(test.log.warnings, IsEmpty());
}

TEST(CameraCommands, ZoomAPlatformWhenThereIsOne) {
    Commanded test(R"({"cameraSetFocalLength", {10.125, 0}}, {"cameraSetTrackYaw", {90, 0}})", {},
                   R"(def.cameras.Platform = {type = "CameraPlatform", components = {
                          {type = "CameraPlatformController", name = "platform", cameraName = "MainCamera"}}})");
    test.story.findOrCreate("Platform");
    test.frames();
    // The first "go" ran without a platform. Now that one exists and has had a frame, the commands
    // can reach it.
    test.again();
    test.frames(2);
    // A focal length of 10.125 gives 90 degrees when the film is twice as high, 20.25, since half
    // the angle is atan(10.125 / 10.125) = 45.
    EXPECT_NEAR(test.lens().fov, 90, 1e-9);
    EXPECT_THAT(test.view(), isTurn(turned(0)));
}

TEST(CameraCommands, WarnAndDoNothingWithoutAValueThatTheyNeed) {
    for (const char* command : {
             R"({"cameraSetFOV"})",
             R"({"cameraSetFOV", {70}})",
             R"({"cameraSetFOV", {0 / 0, 0}})",
             R"({"cameraSetAbsoluteYaw", {"left", 0}})",
             R"({"cameraSetDesiredInitialYaw", {25}})",
             R"({"cameraSetYawLock", {35}})",
             R"({"cameraSetPitchOffset", {1e300, 0}})",
             R"({"sensorSetDynamicFilter", {"On", 1, 2, 3, 1 / 0}})",
             R"({"cameraSetCameraTranslationLimit", {"X", {}, 1}})",
             R"({"cameraSetIPDScalar", {0 / 0}})",
         }) {
        SCOPED_TRACE(command);
        Commanded test(command);
        // An untouched story that runs for the same single frame. The saved states of both rigs
        // must match as text, which shows that a refused command changed nothing there.
        RigStory idle;
        test.frames();
        idle.frames();
        EXPECT_EQ(test.log.warnings.size(), 1U);
        EXPECT_EQ(*table_text::val_to_str(test.rig().save()), *table_text::val_to_str(idle.rig().save()));
        EXPECT_THAT(test.rig().getTranslationLimit("X"), FieldsAre(-2000, 2000));
        EXPECT_EQ(test.display().interpupillaryDistanceScalar, 1);
    }
}

TEST(CameraCommands, AFadeWithoutATimeIsInstantAndDoesNotOutlastARestart) {
    Commanded test(R"({"displaySetOutputAlpha", {0.5}})");
    test.frames();
    EXPECT_EQ(test.display().outputAlpha, 0.5);
    test.story.restart();
    // The restart has to put the display back, because the display belongs to the engine and not
    // to the story's nodes.
    EXPECT_EQ(test.display().outputAlpha, 1);
}

TEST(CameraCommands, CountAWrongComponentOrDurationAs0AndDoNothingWithoutARig) {
    Commanded test(R"({"experimentalCameraAddTranslation", {0 / 0, 12, {}, 1 / 0}})");
    // Read after the command but before any frame, so it is still the position without the move.
    const Vector3 before = test.eye();
    test.frames();
    // NaN and the table count as 0 along x and z, and the infinite duration as 0 seconds, so the
    // valid 12 applies in full on the next frame. Each of the three bad values costs one warning.
    EXPECT_THAT(test.eye(), isNear(before + Vector3{0, 12, 0}));
    EXPECT_EQ(test.log.warnings.size(), 3U);

    test.story.destroy("MainCameraRig");
    test.again();
    test.frames();
    EXPECT_THAT(test.log.errors, IsEmpty());
}

}  // namespace
}  // namespace storyrt::test
