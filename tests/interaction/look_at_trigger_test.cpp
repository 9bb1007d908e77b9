/*
 * Checks when a LookAtTrigger enters, updates and exits as detectors turn towards or away from its
 * volumes. Each test defines "Statue" through a snippet of story text, creates it, turns a
 * detector, and compares the events recorded over an exact number of frames. Enter and the first
 * update come in the same frame here. The parameterised tests must give the same results whether
 * the engine's trigger feature is on or off.
 */
#include "storyrt/interaction/look_at_trigger.hpp"

#include "interaction/trigger_story.hpp"

namespace storyrt::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// "Statue" stands ten units to the left of the camera, where a quarter turn faces it.
std::string statue(std::string_view trigger, std::string_view more = {}) {
    // Doubled braces are literal braces to fmt. `more` lands after the definition, so it can
    // change def.triggers.Statue before anything creates it.
    return fmt::format(R"(def.triggers.Statue = {{type = "Transform", transform = {{position = {{-10, 0, 0}}}},
        components = {{trigger("LookAtTrigger", {{{}}})}}}} {})",
                       trigger, more);
}

constexpr std::string_view oneVolume = "volumes = {{offset = {0, 0, 0}, radius = 1}}";

/// Each test runs with the engine's hit test, and with the trigger's own.
class LookAt : public testing::TestWithParam<bool> {
protected:
    // GetParam() is valid only while a parameterised test runs, so this is called from the test
    // bodies. The arm model is always supplied, but has no effect until a case applies withArm.
    static StoryOptions options() {
        StoryOptions chosen;
        chosen.files["models/arm.vkd"] = armModel;
        if (!GetParam()) chosen.features.disable(devhost::Feature::Trigger);
        return chosen;
    }
};

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheService, LookAt, testing::Bool());

TEST_P(LookAt, TurningOntoAVolumeRaisesItsEventsAndMovesAMachine) {
    // The shared prelude swaps the camera rig for a plain Transform. Putting `rig` back lets the
    // sensor input below turn the camera.
    TriggerStory test(statue(oneVolume, R"(
        def.cameras.MainCameraRig = rig
        machine("Main", {start = {transitions = {go("enter", "seen")}},
                         seen = {transitions = {go("exit", "passed")}}, passed = {}}))"),
                      options());
    const auto trigger = test.create("Statue");
    EXPECT_THAT(test.eventsOf(3), IsEmpty());

    // This pose and the later one are a quarter turn apart: their dot product is 0.7071, and twice
    // its arc cosine is 90 degrees.
    test.input(R"({"sensor": [0.5, 0.5, 0.5, 0.5]})");
    EXPECT_THAT(test.eventsOf(1), ElementsAre("enter", "update"));
    EXPECT_EQ(trigger->timeSinceStatusChange(), 0);
    EXPECT_THAT(test.eventsOf(2), ElementsAre("update", "update"));
    // The clock starts at 0 in the frame that enters, so two further frames of 1/60 s give 2/60.
    EXPECT_DOUBLE_EQ(trigger->timeSinceStatusChange(), 2.0 / 60);
    EXPECT_EQ(test.state(), "seen");

    test.input(R"({"sensor": [0.7071, 0, 0, 0.7071]})");
    EXPECT_THAT(test.eventsOf(3), ElementsAre("exit"));
    EXPECT_FALSE(trigger->status());
    EXPECT_EQ(test.state(), "passed");
}

TEST_P(LookAt, VolumesArePlacedAndLimitedAsDefined) {
    // The camera sits at the origin and looks along -x. One hit volume is enough. Scale moves the
    // offset but not the radius: 0.6 * 2 = 1.2 misses a radius of 1. An x offset of 10.5 puts the
    // centre at +0.5, behind the camera, which misses although the sphere surrounds it. Height
    // limits apply to the camera's level above the volume's centre, bounds included: offset -0.5
    // gives 0.5, which passes heightmax 0.5 but not 0.4. A bone counts once there is a model: the
    // hand adds 3, which offset -3 cancels.
    const struct {
        const char* trigger;
        const char* more;
        bool hit;
    } cases[] = {
        {"volumes = {{offset = {0, 2, 0}, radius = 1}, {offset = {0, 0.5, 0}, radius = 1}}", "", true},
        {"volumes = {{offset = {0, 0.6, 0}, radius = 1}}", "def.triggers.Statue.transform.scale = {2, 2, 2}", false},
        {"volumes = {{offset = {10.5, 0, 0}, radius = 1}}", "", false},
        {"volumes = {{offset = {0, 0.5, 0}, radius = 1}}, heightmin = 0", "", false},
        {"volumes = {{offset = {0, -0.5, 0}, radius = 1}}, heightmin = 0, heightmax = 0.5", "", true},
        {"volumes = {{offset = {0, -0.5, 0}, radius = 1}}, heightmax = 0.4", "", false},
        {"volumes = {{offset = {0, 0, 0}, radius = 1, bone = 'hand'}}", "", true},
        {"volumes = {{offset = {0, 0, 0}, radius = 1, bone = 'hand'}}", "withArm(def.triggers.Statue)", false},
        {"volumes = {{offset = {0, -3, 0}, radius = 1, bone = 'hand'}}", "withArm(def.triggers.Statue)", true},
        {"volumes = {5, {radius = 0/0}}", "", false},
    };
    for (const auto& [trigger, more, hit] : cases) {
        TriggerStory test(statue(trigger, more), options());
        const auto made = test.create("Statue");
        test.turnCamera(90);
        test.frames();
        EXPECT_EQ(made->status(), hit) << trigger << more;
        // A malformed volume, such as the number 5 or a NaN radius, must simply never hit and must
        // not stop the story.
        EXPECT_FALSE(test.runtime.failed());
    }
}

TEST_P(LookAt, AnyLivingDetectorCounts) {
    TriggerStory test(
        statue(oneVolume, R"(def.actors.Wand = {type = "Transform", transform = {position = {-10, 0, 5}}})"),
        options());
    test.create("Statue");
    // Wand stands at z = 5 beside the camera's line and looks along -z at the Statue, while the
    // camera itself keeps looking past it.
    test.story.addDetector("wand", test.story.findOrCreate("Wand"));
    EXPECT_THAT(test.eventsOf(1), ElementsAre("enter", "update"));

    test.story.destroy("Wand");
    EXPECT_THAT(test.eventsOf(2), ElementsAre("exit"));
    EXPECT_FALSE(test.runtime.failed());
}

TEST(LookAtTrigger, StandsStillWhileTheStoryBuffers) {
    TriggerStory test(statue(oneVolume));
    const auto trigger = test.create("Statue");
    test.turnCamera(90);
    test.frames(2);

    test.story.beginBuffering();
    // The camera turns away while buffering, yet status and clock stay frozen at 1/60. The exit
    // follows in the first frame after buffering ends.
    test.turnCamera(0);
    EXPECT_THAT(test.eventsOf(3), IsEmpty());
    EXPECT_TRUE(trigger->status());
    EXPECT_DOUBLE_EQ(trigger->timeSinceStatusChange(), 1.0 / 60);

    test.story.endBuffering();
    EXPECT_THAT(test.eventsOf(1), ElementsAre("exit"));
}

TEST(LookAtTrigger, DestroyedByItsOwnEventItFallsSilent) {
    TriggerStory test(statue(oneVolume, "debug.overlay, debug.triggers = true, true"));
    const auto trigger = test.create("Statue");
    // The recording hook still sees "enter", but the update that would follow in the same frame
    // must not come. Debug drawing is on, so that path also meets the destroyed trigger.
    test.destroyOn("enter", "Statue");
    test.turnCamera(90);
    EXPECT_THAT(test.eventsOf(3), ElementsAre("enter"));
    EXPECT_FALSE(trigger);
    EXPECT_FALSE(test.runtime.failed());
}

TEST(LookAtTrigger, APressCountsForOneFrameUntilAConditionReadsTheTrigger) {
    for (const bool android : {false, true}) {
        StoryOptions options;
        options.settings["android"] = android ? "true" : "false";
        TriggerStory test(statue(oneVolume), options);
        const auto trigger = test.create("Statue").as<LookAtTrigger>();
        trigger->install(LookAtTrigger::Test::Touch);
        test.turnCamera(90);
        EXPECT_THAT(test.eventsOf(2), IsEmpty());

        // The press is never released, yet it counts for a single frame.
        test.input(android ? R"({"touch": [640, 360]})" : R"({"mouse": [640, 360], "down": true})");
        EXPECT_THAT(test.eventsOf(3), ElementsAre("enter", "update", "exit"));
        EXPECT_FALSE(trigger->status());

        // The lookup itself matters, though its result is dropped: the held press now counts
        // again. create() made the same lookup before install(), and the press above still ended
        // after one frame.
        findTrigger(*test.story.find("Statue"));
        EXPECT_THAT(test.eventsOf(1), ElementsAre("enter", "update"));
    }
}

}  // namespace
}  // namespace storyrt::test
