/*
 * Checks how connected motion controllers become story objects, and when those objects act as
 * pointers or detectors. Tests connect controllers on the fake engine input, run frames so that
 * the manager notices, and then look at the objects, the detector list and the log. Nothing
 * changes until a frame has run.
 */
#include "interaction/trigger_story.hpp"

namespace storyrt::test {
namespace {

constexpr const char* oneController = "def.story.settings.display = {stereo = {maxMotionControllers = 1}}";

// Asking the input for a controller does not make it a motion controller; the kind set here does.
devhost::Controller& connect(TestStory& test, int id) {
    auto& controller = test.engine.input().controller(id);
    controller.kind = host::C_TYPE_MOTION;
    return controller;
}

TEST(MotionControllers, NoneIsMadeUnlessTheStoryAsks) {
    TriggerStory test("");
    connect(test, 0);
    test.frames();
    EXPECT_FALSE(test.story.find("motioncontroller_0"));
}

TEST(MotionControllers, TheNextOneTakesThePlaceOfOneThatGoes) {
    TriggerStory test(oneController);
    auto& manager = test.story.motionControllerManager();
    // Controller 0 keeps its default kind, so it is passed over, and 1 takes the single place
    // ahead of 3.
    test.engine.input().controller(0);
    connect(test, 1);
    const auto& last = connect(test, 3);
    test.frames();
    const auto first = manager.getControllerObject(1);
    EXPECT_EQ(first->name(), "motioncontroller_1");
    EXPECT_EQ(manager.activeCount(), 1);
    // The one detector is the camera: without an active selector, a controller's object is not
    // added.
    EXPECT_EQ(test.story.detectors().size(), 1u);

    test.engine.input().disconnect(1);
    test.frames();
    EXPECT_FALSE(first);
    EXPECT_EQ(last.boundObject, "motioncontroller_3");
    EXPECT_EQ(test.log.count("Removing motion controller: 1"), 1);
    EXPECT_EQ(test.log.count("Added motion controller: 3"), 1);

    // The story destroys the object while its controller is still connected. The later disconnect
    // must cope with an object already gone and still bring the count to 0.
    test.story.destroy("motioncontroller_3");
    test.frames();
    test.engine.input().disconnect(3);
    test.frames();
    EXPECT_EQ(manager.activeCount(), 0);
    EXPECT_FALSE(test.runtime.failed());
}

TEST(MotionControllers, ThePointerOfAPhonesControllerIsTiltedDown) {
    for (const bool android : {false, true}) {
        StoryOptions options;
        options.settings["android"] = android ? "true" : "false";
        // Low lies on a ray tilted down by 15 degrees: 10 * tan(15) = 2.68. With a radius of 0.1
        // at that distance, a tilt wrong by one degree would miss. The mask picks bit 31, which
        // the controller's pointer carries.
        TriggerStory test(oneController + std::string(R"(
            function target(y)
                return {type = "Transform", transform = {position = {0, y, -10}},
                        components = {{type = "TriggerComponent", triggers = {{type = "sphere", radius = 0.1, mask = 0x80000000}}}}}
            end
            def.triggers.Level, def.triggers.Low = target(0), target(-2.68))"),
                          options);
        connect(test, 0);
        const auto level = test.create("Level");
        const auto low = test.create("Low");
        test.frames();
        EXPECT_EQ(level->status(), !android);
        EXPECT_EQ(low->status(), android);
    }
}

TEST(MotionControllers, AnActiveSelectorMakesThemDetectors) {
    TriggerStory test(oneController + std::string(R"(
        def.controllers.motioncontrollerselector.active = true
        def.triggers.Lamp = {type = "Transform", transform = {position = {-10, 0, 0}},
                             components = {trigger("LookAtTrigger", {volumes = {{radius = 1}}})}})"));
    const auto lamp = test.create("Lamp");
    // A quarter turn about up points the controller along -x at the lamp. The camera still looks
    // ahead, so the hit is the controller's.
    connect(test, 2).orientation = Quaternion::fromAxisAngle(Vector3::up, math::halfpi);
    test.frames(2);
    EXPECT_TRUE(lamp->status());

    test.engine.input().disconnect(2);
    test.frames();
    EXPECT_FALSE(lamp->status());
    EXPECT_EQ(test.story.detectors().size(), 1u);
}

}  // namespace
}  // namespace storyrt::test
