/*
 * Covers the rest of the rig: which rig is in charge, the lens, events, replay, logging, the debug
 * drawing, and saving and restoring. Most cases build a story, change its display, input or rig
 * state, run frames and read the effect from the camera, the display or the log. The save cases
 * share `startEverything`, whose numbers turn up again in the expected slots, so a change there
 * must be carried into those lists. The final case throws extreme but finite values at the rig and
 * demands finite results.
 */
#include <random>

#include <sys/stat.h>

#include "storyrt/foundation/files.hpp"
#include "storyrt/foundation/table_text.hpp"
#include "storyrt/foundation/value_math.hpp"
#include "support/rig_story.hpp"

namespace storyrt::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::string textOf(const Value& value) {
    return *table_text::val_to_str(value);
}

TEST(Rig, DefaultDefinitionPlaysWithoutWarnings) {
    TestStory test(R"(machine("Main", {start = {}}))");
    // This reading is a half turn about the vertical, hence the yaw of 180.
    test.input(R"({"sensor": [0, 1, 0, 0]})");
    test.frames();
    EXPECT_THAT(test.node("MainCamera").getRotation(), isTurn(turned(180)));
    EXPECT_THAT(test.log.warnings, IsEmpty());
    EXPECT_EQ(test.story.maincamera()->def().value()["origProj"]["fov"], 40);
}

TEST(Rig, OnlyTheLastOneMadeWorksAndADestroyedOneCountsAsNone) {
    RigStory test(R"(def.cameras.Second = {type = "Transform", components = {rig}}
                     def.cameras.Blind = {type = "Transform", components = {{type = rig.type, name = "rig"}}})");
    // This rig names no camera, so making it does not take the place of the working one.
    test.story.findOrCreate("Blind");
    EXPECT_EQ(test.rig().object().name(), "MainCameraRig");

    test.story.findOrCreate("Second");
    test.frames();
    EXPECT_EQ(test.eye(), Vector3::zero);

    test.story.destroy("Second");
    test.input(R"({"key": "C"})");
    test.hold(turned(40), 2);
    // The first rig still exists but is not put back in charge, so neither the key nor the reading
    // turns the camera.
    EXPECT_FALSE(test.story.cameras().maincamerarigcontroller);
    EXPECT_THAT(test.view(), isTurn(turned(0)));
}

TEST(Rig, ThatNamesItselfAsItsCameraIsNotMade) {
    RigStory test(R"(rig.camera = "MainCameraRig")");
    EXPECT_FALSE(test.story.cameras().maincamerarigcontroller);
    EXPECT_EQ(test.state(), "start");
}

TEST(Rig, TellsOfEachChangeBetweenHandheldAndHeadsetOnce) {
    RigStory test(R"(actions[1] = on("DISPLAY_SET_TO_STEREO", {"displaySetOutputAlpha", {0.25, 0}})
                     actions[2] = on("DISPLAY_SET_TO_MONO", {"displaySetOutputAlpha", {0.75, 0}}))");
    std::vector<double> alphas;
    // The story starts on a handheld display, so the first entry is already a change. Going to the
    // 360 display and back is none, which leaves two updates for four settings.
    for (const auto type : {host::DT_HMD, host::DT_360, host::DT_HMD, host::DT_HHD}) {
        test.display().type = type;
        test.frames(2);
        alphas.push_back(test.display().outputAlpha);
    }
    EXPECT_THAT(alphas, ElementsAre(0.25, 0.25, 0.25, 0.75));
    EXPECT_EQ(test.display().outputAlphaUpdates, 2);
    EXPECT_EQ(test.log.count("DISPLAY_SET_TO_VR"), 1);
}

TEST(Rig, SurvivesLosingItsCameraOrItselfInTheMiddleOfAFrame) {
    for (const char* victim : {"MainCamera", "MainCameraRig"}) {
        RigStory test;
        test.story.dispatcher().addEventHook("DISPLAY_SET_TO_STEREO",
                                             [&](const auto&...) { test.story.destroy(victim); });
        // With the debug drawing on, the frame still has work that uses the camera and the rig
        // after the hook has destroyed one of them.
        test.story.debug().overlay = test.story.debug().camera = true;
        test.display().type = host::DT_HMD;
        test.frames(3);
        EXPECT_FALSE(test.story.find(victim));
        EXPECT_THAT(test.log.errors, IsEmpty());
    }
}

TEST(Rig, FieldOfViewComesFromTheBoneUntilACommandTakesOver) {
    EXPECT_EQ(RigStory().lens().fov, 60);

    RigStory test(R"(rig.fovBone = "Lens|Root"; camera.origProj = persp(45, 1, 500))");
    // The bone supplies the angle and the near distance, the projection only the far one. Once a
    // command takes over, the near distance is the projection's 1 again.
    EXPECT_THAT(test.lens(), testing::FieldsAre(70, 2, 500));

    test.rig().cameraSetFOV(50, 2, "linear");
    test.frames(10);
    // Halfway through its 2 seconds the command has gone from the bone's 70 to 60, not from the
    // projection's 45.
    EXPECT_THAT(test.lens(), testing::FieldsAre(testing::DoubleNear(60, 1e-9), 1, 500));

    test.rig().cameraSetFOV(30, 0, "linear");
    // With no duration the lens changes at once, without a frame, and the later frames show that
    // the unfinished move to 50 is gone.
    EXPECT_EQ(test.lens().fov, 30);
    test.frames(20);
    EXPECT_EQ(test.lens().fov, 30);
    // The argument is a horizontal angle: on a 16:9 picture 2 * atan(tan(45) * 9 / 16) gives
    // 58.7155.
    EXPECT_NEAR(test.rig().cameraGetVerticalFOV(90), 58.7155, 1e-4);
}

TEST(Rig, SendsTheOutputAlphaWheneverItChangesAndNeverAtRest) {
    RigStory test;
    test.rig().setOutputAlpha(0, 1);
    test.frames(3);
    EXPECT_EQ(test.display().outputAlphaUpdates, 3);
    // Critically damped from 1 towards 0 over one second: (1 + 0.6) * exp(-0.6) = 0.878 after 0.3
    // seconds.
    EXPECT_NEAR(test.display().outputAlpha, 0.878, 0.001);

    test.engine.time().pause();
    test.frames(5);
    EXPECT_EQ(test.display().outputAlpha, 0);
    // Paused, the alpha reaches its goal in a single step, so five frames add only one update.
    EXPECT_EQ(test.display().outputAlphaUpdates, 4);
}

TEST(Rig, FindsTheRootBoneOfAnActorThatIsNamedAfterIt) {
    StoryOptions options;
    options.files["models/fox.vkd"] = R"({"bones": {"fox|RootNode": {"position": [4, 5, 6]}}})";
    RigStory test(R"(def.actors.fox = {type = "Actor", model = "test:models/fox.vkd"})", options);
    test.story.findOrCreate("fox");
    EXPECT_THAT(getActorRootBoneSRT(test.story, "fox").value().world.position, isNear(Vector3{4, 5, 6}));
    for (const char* name : {"MainCameraRig", "MainCamera", "nobody"}) {
        EXPECT_FALSE(getActorRootBoneSRT(test.story, name)) << name;
    }
}

TEST(Rig, LeavesAReplayedCameraAloneButForItsPositionOnA360Display) {
    const TempFolder work;
    // The order matters: the second round plays the path that the first one wrote to the shared
    // folder.
    for (const char* setting : {"record", "replay"}) {
        StoryOptions options;
        options.workingFolder = work / "";
        options.settings[setting] = "path.rec";
        RigStory test("", options);
        const bool replaying = test.story.replay().isReplaying();
        // While replaying, the reading differs from the recorded one, so a view of 0 can only come
        // from the recording.
        test.hold(turned(replaying ? 90 : 0), 5);
        EXPECT_THAT(test.view(), isTurn(turned(0)));
        EXPECT_THAT(test.eye(), isNear(Vector3{1, 2, -7}));
        test.display().type = host::DT_360;
        test.frames();
        // On the 360 display the replayed eye follows the live heading of 90, which puts the boom
        // of 10 along -x.
        EXPECT_THAT(test.eye(), isNear(replaying ? Vector3{-9, 2, 3} : Vector3{1, 2, -7}));
        test.engine.terminate();
    }
}

TEST(Rig, BroadcastsTheSectorThatTheViewLiesIn) {
    RigStory test;
    // Four sectors of 30 degrees are numbered from 1: (10 + 60) / 30 = 2.33 falls in the third,
    // and -59 in the first. Pitches outside the range give 0.
    for (const auto& [pitch, event] : {std::pair{10.0, "look3"}, {-70.0, "look0"}, {70.0, "look0"}, {-59.0, "look1"}}) {
        test.hold(turned(0, pitch));
        test.rig().experimentalOrientationRangeEvent("look", -60, 60, "pitch", 4);
        EXPECT_THAT(test.log.lines.back(), testing::EndsWith(event));
    }
}

TEST(Rig, TouchEventWantsOneFingerOnAPhoneAndALeftDragElsewhere) {
    struct Case {
        bool phone;
        bool moved;
        bool leftButton;
        bool finger;
        int broadcasts;
    };
    const Case cases[] = {
        {false, true, true, false, 1},  {false, true, false, false, 0}, {false, false, true, false, 0},
        {false, false, false, true, 0}, {true, false, false, true, 1},  {true, true, true, false, 0},
    };
    for (const auto& [phone, moved, leftButton, finger, broadcasts] : cases) {
        RigStory test({}, phone ? onAndroid() : StoryOptions{});
        int heard = 0;
        test.story.dispatcher().addEventHook("touched", [&](const auto&...) { ++heard; });
        auto& input = test.engine.input();
        // This frame settles the mouse at a known place, so a case that does not move it
        // afterwards shows no movement.
        input.moveMouse({100, 100});
        test.frames();
        if (moved) input.moveMouse({120, 100});
        input.mouseButtons().set(host::MB_L_BUTTON, leftButton);
        if (finger) input.touch(Vector2{50, 50});

        test.rig().experimentalTouchEvent("touched");
        EXPECT_EQ(heard, broadcasts) << "phone " << phone << ", moved " << moved << ", left " << leftButton
                                     << ", finger " << finger;
    }
}

TEST(Rig, LogsTheSensorFourTimesASecond) {
    RigStory test;
    test.rig().doSensorLogging = true;
    test.hold(turned(0), 7);
    const auto text = readFile(test.workingFolder() + "/CameraSensorLog.txt");
    // Seven frames are 0.7 seconds, enough for two entries a quarter of a second apart. The sign
    // of a zero angle is left open.
    EXPECT_THAT(*text, testing::MatchesRegex("(start:0\\.[0-9]+:-?0,90,-?0\n){2}"));
}

TEST(Rig, ASensorLogThatIsAPipeIsRefusedWithoutWaitingForAReader) {
    RigStory test;
    const std::string path = test.workingFolder() + "/CameraSensorLog.txt";
    // Opening a pipe for writing normally blocks until someone reads it, so a rig that simply
    // opened the file would hang here.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    test.rig().doSensorLogging = true;
    test.hold(turned(0), 7);
    EXPECT_GE(test.log.count("CameraSensorLog.txt: not a regular file"), 1);
}

// The durations of 4 and 8 seconds keep these moves under way when a case saves after one second
// or less.
void startEverything(CameraRigController& rig) {
    rig.cameraSetFOV(80, 4, "linear");
    rig.cameraSetAbsoluteYaw(50, 4, "linear");
    rig.cameraSetDesiredInitialYaw(15, 20);
    rig.cameraSetPitchOffset(12, 4, "linear");
    rig.cameraSetYawLock(33, "Once");
    rig.experimentalConstraintYawPitch(8, "linear", 20, 10);
    rig.experimentalSetPitchToElevation({.range = 6, .minPitch = 50, .maxPitch = -40}, 4, "linear", "easeInOut");
    rig.experimentalCameraAddTranslation({5, 6, 7}, 4, "linear", "absolute");
}

TEST(RigSave, CarriesOnWhereItWasSaved) {
    RigStory saved;
    startEverything(saved.rig());
    saved.node("MainCameraRig").setPosition({0, 9, 0});
    saved.hold(turned(10, 20, 5), 10);

    RigStory restored;
    // The state goes through its text form and back, as it would in a file, so digits lost in
    // writing would show up below.
    ASSERT_TRUE(restored.rig().restore(*table_text::read(textOf(saved.rig().save()))));
    EXPECT_THAT(restored.eye(), isNear(saved.eye()));
    EXPECT_EQ(restored.node("MainCameraRig").getPosition().y, 9);
    // Eight steps of 9 frames add 7.2 seconds to the one before the save, which outlasts even the
    // constraint's 8 seconds; the two rigs are thus compared during the moves and after them.
    for (int step = 0; step < 8; ++step) {
        for (auto* test : {&saved, &restored}) test->hold(turned(step * 7, 15), 9);
        EXPECT_THAT(restored.view(), isTurn(saved.view()));
        EXPECT_THAT(restored.eye(), isNear(saved.eye()));
        EXPECT_NEAR(restored.lens().fov, saved.lens().fov, 1e-9);
    }
}

TEST(RigSave, KeepsItsSlotsInTheirOrder) {
    RigStory test("", onDisplay(host::DT_HMD));
    startEverything(test.rig());
    test.rig().cameraSetPitchLock(17, 0, "expoInOut", true);
    test.rig().cameraSetYawOffset(18, 3, "easeInOut");
    const Value slots = test.rig().save();

    // By initial: boolean, number, text, interpolator, quaternion, vector, point in a plane.
    std::string forms;
    // Slots are told apart by position alone, so inserting or moving one breaks older saves. The
    // order of the checks matters: a quaternion also has z and x, and a vector also has x.
    for (const Value& slot : slots.table()->items()) {
        const char record = slot["w"].present() ? 'q' : slot["z"].present() ? 'v' : slot["x"].present() ? 'p' : 'i';
        forms += slot.table() ? record : slot.text() ? 't' : slot.number() ? 'n' : 'b';
    }
    EXPECT_EQ(forms, "qvnininitbiqnnnninnnnbbbivvvvvvnbnbnnbbbbpqqnnnbnibnnibnibnbninnbnnqbnibvvbnbnqqvqv");

    const std::pair<std::size_t, Value> expected[] = {
        {5, 10},  {7, -25}, {9, "easeInOut"}, {16, 1},  {21, host::DT_HMD},
        {52, 17}, {59, 33}, {64, 15},         {67, 20}, {70, 40}};
    for (const auto& [slot, value] : expected) EXPECT_EQ(slots[slot], value) << slot;
    // The second entry of an interpolator is its goal. The absolute yaw of 50 and the pitch offset
    // of 12 are held with their signs changed, the yaw offset of 18 is not.
    const std::pair<std::size_t, double> goals[] = {{4, 6},    {6, 50}, {8, -40}, {11, 1},   {17, 0},
                                                    {50, -12}, {54, 1}, {57, 18}, {62, -50}, {71, 80}};
    for (const auto& [slot, goal] : goals) EXPECT_EQ(slots[slot][2], goal) << slot;

    RigStory handheld;
    ASSERT_TRUE(handheld.rig().restore(slots));
    handheld.frames();
    // The restored state says the last display was a headset, so the first frame on a handheld one
    // counts as a change.
    EXPECT_EQ(handheld.log.count("DISPLAY_SET_TO_MONO"), 1);
}

TEST(RigSave, AnyWrongSlotIsReportedAndChangesNothing) {
    RigStory busy;
    startEverything(busy.rig());
    busy.frames();

    RigStory test;
    const std::string before = textOf(test.rig().save());
    // No slot accepts any of these: nothing, a NaN, an empty table, a quaternion with an infinite
    // part, and an interpolator with text for numbers.
    const Value wrongs[] = {
        {}, NAN, Table::make(), toValue(Quaternion{0, INFINITY, 0, 1}), Table::list({1, 2, "x", "y"})};
    for (int slot = 1; slot <= 83; ++slot) {
        for (const Value& wrong : wrongs) {
            // Saved afresh for each round, so that just one slot is wrong at a time.
            const Value data = busy.rig().save();
            data.table()->set(slot, wrong);
            EXPECT_FALSE(CameraRigController::checkSave(data));
            // The space after the number keeps "slot 1" from matching a message about slot 12.
            EXPECT_THAT(test.rig().restore(data).failure().message, HasSubstr("slot " + std::to_string(slot) + " "));
        }
    }
    EXPECT_FALSE(test.rig().restore("no list"));
    EXPECT_EQ(textOf(test.rig().save()), before);
}

TEST(RigSave, ARotationWithoutALengthIsRefusedAndAnyOtherIsGivenLengthOne) {
    // The squares of 1e-200 and 1e200 underflow to 0 and overflow to infinity, so a length taken
    // from plain squares would refuse these two valid turns.
    const std::pair<Quaternion, bool> cases[] = {
        {{0, 0, 0, 0}, false}, {{0, 0, 0, 1e-200}, true}, {{0, 0, 0, 1e200}, true}, {{std::nan(""), 0, 0, 1}, false}};
    for (const auto& [rotation, restored] : cases) {
        const auto described = textOf(toValue(rotation));
        RigStory saved;
        ASSERT_TRUE(saved.story.saves().save("damaged", {}));
        const Value file = *table_text::read(saved.folder.read("work/saves/damaged.dat"));
        const Value& slots = file[5][2];
        // The position of the rig's entry in the file is fixed here; should another entry take its
        // place, this stops the case before it damages the wrong one.
        ASSERT_EQ(file[5][1], "camerarigcontrollerstate");
        for (int slot = 1; slot <= 83; ++slot) {
            if (slots[slot]["w"].present()) slots.table()->set(slot, toValue(rotation));
        }
        saved.folder.write("work/saves/damaged.dat", textOf(file));

        StoryOptions options;
        options.settings["loadFile"] = "damaged";
        options.workingFolder = saved.workingFolder();
        RigStory test("", options);
        test.passPreloadBarrier();
        EXPECT_EQ(test.story.saves().lastFileLoaded().has_value(), restored) << described;
        // Several slots are damaged but there is one message, since the first bad slot ends the
        // check.
        EXPECT_EQ(test.log.count("expected a quaternion of a length above 0"), restored ? 0 : 1) << described;

        // Restored, the rig stands as a fresh one does: the damaged rotations were turns of 0.
        RigStory fresh;
        for (const double yaw : {0, 40, -70}) {
            test.hold(turned(yaw, 10));
            fresh.hold(turned(yaw, 10));
            EXPECT_THAT(test.view(), isTurn(fresh.view())) << described << " at " << yaw;
        }
    }
}

TEST(RigHud, FloatsLevelInFrontOfTheEye) {
    RigStory test;
    const auto& drawn = test.engine.renderDebug();
    test.story.debug().camera = true;
    test.frames();
    // The camera flag alone draws nothing; the overlay must be on as well.
    EXPECT_THAT(drawn.lines(), IsEmpty());

    test.story.debug().overlay = true;
    test.rig().cameraSetFOV(90, 0, {});
    test.rig().experimentalSetPitchToElevation({.range = 100, .minPitch = 10, .maxPitch = -30}, 0, {}, "linear");
    test.hold(turned(0, 0, 30));
    ASSERT_EQ(drawn.lines().size(), 9U);
    EXPECT_THAT(drawn.circles().at(0).centre - test.eye(), isNear(Vector3{15, 0, -30}));
    EXPECT_THAT(drawn.lines()[0].from - test.eye(), isNear(Vector3{29, 0, -30}));
    // This line shows the roll: its end lies 5 from the middle, at 5 * cos(30) = sqrt(18.75) and 5
    // * sin(30) = 2.5. The other parts stay level.
    EXPECT_THAT(drawn.lines()[3].from - test.eye(), isNear(Vector3{-std::sqrt(18.75), 2.5, -30}));
    EXPECT_THAT(drawn.points().at(0) - test.eye(), isNear(Vector3{-11.25, -15, -30}));

    std::vector<std::string> labels;
    for (const auto& label : drawn.labels()) labels.push_back(label.text);
    // The eye's height of 27 is 2 from the bone plus 25 from the pitch, the share of 0.25 times
    // the range of 100.
    EXPECT_THAT(labels, testing::IsSupersetOf({" 90.00", "\n 1.00  27.00  -7.00", "30.00", "\n0.25\n100.00", "10.00"}));
}

bool isFinite(const Vector4& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && std::isfinite(v.w);
}

TEST(Rig, GivesFiniteResultsForAnyFiniteInput) {
    // The fixed seed makes a failing round come up again in the next run of the same build.
    std::mt19937 random(7);
    const auto pick = [&](const auto& choices) { return choices[random() % std::size(choices)]; };
    // Zero is listed three times so that a quarter of the picks are 0, which reaches the paths for
    // moves without a duration.
    const double numbers[] = {0, 0, 0, 1, -1, 0.3, 90, -90, 180, 1e-300, 1e30, -1e30};
    const Quaternion readings[] = {{},           turned(0, 90),  turned(0, -90),        turned(70, 60, 90),
                                   {0, 0, 0, 0}, {5, 1, -3, 20}, {1e300, 0, -1e300, 1}, {1e29, 1e29, 0, 1e-300}};
    const host::DisplayType displays[] = {host::DT_HHD, host::DT_HHD, host::DT_HMD, host::DT_360};
    const auto n = [&] { return pick(numbers); };

    for (int round = 0; round < 24; ++round) {
        RigStory test(R"(camera.cameraSquash = {positive = 0, negative = 1e-300}; stereo.neckLengthScalar = 1e30
                         camera.pitchRemap = {enable = 1, threshold = 180, startAngle = 0}
                         rig.dragSensitivity = 1e300; stereo.translationScalerY = 1e30)",
                      round % 2 == 0 ? onAndroid() : StoryOptions());
        test.story.debug().overlay = test.story.debug().camera = true;
        auto& rig = test.rig();
        for (int frame = 0; frame < 60; ++frame) {
            const Vector3 offset{0, n(), n()};
            const auto mode = static_cast<ProjectiveRemapMode>(random() % 2);
            switch (random() % 12) {
                case 0: rig.cameraSetFOV(n(), n(), "expoInOut"); break;
                case 1: rig.cameraSetAbsoluteYaw(n(), n(), {}); break;
                case 2: rig.cameraSetPitchOffset(n(), n(), {}); break;
                case 3: rig.cameraSetYawLock(n(), "Once"); break;
                case 4: rig.setProjectiveOffset(offset, offset, n(), {}, mode, true); break;
                case 5: rig.setFloorOrigin(offset, n(), n()); break;
                case 6: rig.experimentalConstraintYawPitch(n(), {}, n(), n()); break;
                case 7: rig.experimentalSetPitchToElevation({n(), n(), n()}, n(), {}, "easeInOut"); break;
                case 8: rig.experimentalCameraAddTranslation(offset, n(), {}, "relative"); break;
                case 9: rig.calibrate("Both"); break;
                case 10: test.display().type = pick(displays); break;
                // The largest pick, 1e30, becomes 1e308, just below the greatest double, so the
                // input is still finite while almost any sum or square of it would not be.
                default: test.display().head = n() == 0 ? std::nullopt : std::optional(offset * 1e278);
            }
            test.engine.input().touch(Vector2{n() * 1e278, 0});
            test.hold(pick(readings));
            // The field of view travels as the fourth component, so one check covers it together
            // with the eye.
            ASSERT_TRUE(isFinite(test.view().toVec4()) && isFinite(test.eye().toVec4(test.lens().fov)));
            // A bad number can sit in the state before it reaches the view, so the whole state is
            // checked after each frame.
            ASSERT_EQ(CameraRigController::checkSave(rig.save()).failure().message, "");
            for (const auto& line : test.engine.renderDebug().lines()) ASSERT_TRUE(isFinite(line.from.toVec4()));
        }
    }
}

}  // namespace
}  // namespace storyrt::test
