/*
 * Checks what triggers draw for debugging, and under which switches. Each test keeps one reference
 * to the engine's drawing and reads it again after further frames, so the counts are those of the
 * latest drawing, not a running total. Switches are flipped in mid-test to compare the same
 * triggers with and without them.
 */
#include "interaction/trigger_story.hpp"
#include "support/near.hpp"

namespace storyrt::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

TEST(TriggerDrawing, AVolumeIsACircleThatFacesEachDetectorAndBrightensWhenHit) {
    TriggerStory test(R"(def.triggers.Lamp = {type = "Transform", transform = {position = {-10, 0, 0}},
        components = {trigger("LookAtTrigger", {debug = true, volumes = {{radius = 2}}})}})");
    const auto& drawing = test.engine.renderDebug();
    test.create("Lamp");
    test.frames();
    EXPECT_THAT(drawing.circles(), IsEmpty());

    test.story.debug().overlay = true;
    test.frames();
    ASSERT_THAT(drawing.circles(), SizeIs(1));
    EXPECT_EQ(drawing.circles()[0].centre, (Vector3{-10, 0, 0}));
    // From the lamp at x = -10 the camera at the origin lies towards +x, hence a normal to the
    // right.
    EXPECT_EQ(drawing.circles()[0].normal, Vector3::right);
    EXPECT_EQ(drawing.circles()[0].color.a, 0.35);
    EXPECT_THAT(drawing.labels(), IsEmpty());

    test.story.debug().triggerNames = true;
    // The camera is registered a second time, so the one volume gets a label for each of two
    // detectors.
    test.story.addDetector("second", test.story.find("MainCamera"));
    test.turnCamera(90);
    test.frames();
    ASSERT_THAT(drawing.labels(), SizeIs(2));
    EXPECT_EQ(drawing.labels()[0].text, "Lamp");
    EXPECT_EQ(drawing.labels()[0].color.a, 0.9);
}

TEST(TriggerDrawing, OnlyTheMainCameraShowsItsViewShapesAndOnlyATouchNeedsNoOverlay) {
    TriggerStory test(R"(
        debug.triggers = true
        def.cameras.MainCamera.components = {{type = "TriggerComponent", triggers = {
            {type = "touch"}, {type = "ray"}, {type = "cone", angle = 45}, {type = "sphere", radius = 3},
            {type = "frustum", fov = 90, aspectRatio = 1, znear = 1, zfar = 11},
            {type = "convexhull", vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, indices = {0, 1, 2}}}}}
        def.triggers.Copy = {type = "Transform", components = def.cameras.MainCamera.components})");
    const auto& drawing = test.engine.renderDebug();
    test.create("Copy");
    test.input(R"({"mouse": [1, 1], "down": true})");
    test.frames();
    ASSERT_THAT(drawing.circles(), SizeIs(1));
    EXPECT_THAT(drawing.circles()[0].centre, isNear(Vector3{0, 0, -0.11}));
    EXPECT_THAT(drawing.lines(), IsEmpty());

    test.story.debug().overlay = true;
    test.frames();
    std::vector<double> radii;
    for (const auto& circle : drawing.circles()) radii.push_back(circle.radius);
    // Camera and Copy share one component list, but just the sphere of radius 3 appears for both.
    EXPECT_THAT(radii, testing::Pointwise(testing::DoubleNear(1e-9), {0.1, 0.11, 3.0, 3.0}));
    // Four lines belong to the frustum and three to each hull. With fov 90 and aspect ratio 1 the
    // half width equals the depth, so a corner at depth 3 is (-3, -3, -3).
    ASSERT_THAT(drawing.lines(), SizeIs(4 + 3 + 3));
    EXPECT_THAT(drawing.lines()[3].to, isNear(Vector3{-3, -3, -3}));
    EXPECT_EQ(drawing.lines()[6].to, drawing.lines()[4].from);
}

}  // namespace
}  // namespace storyrt::test
