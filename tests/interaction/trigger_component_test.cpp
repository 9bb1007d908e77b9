/*
 * Checks TriggerComponent, whose shapes are tested against each other in batches by the engine,
 * and the InteractionDetector that collects those queries and hands the answers back. Most tests
 * give the camera one set of shapes and a door ten units ahead another, turn the camera, and
 * compare events per frame. A shape counts a hit when its mask shares a bit with the other shape's
 * layers. Later tests make the engine withhold or garble its answer, to check what the detector
 * keeps and drops.
 */
#include "storyrt/interaction/trigger_component.hpp"

#include "interaction/trigger_story.hpp"

namespace storyrt::test {
namespace {

using Answer = devhost::Trigger::Answer;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The camera carries `carried`, and "Door" stands ten units ahead of it with `asking`.
std::string door(std::string_view carried, std::string_view asking, std::string_view more = {}) {
    // The tetrahedron comes first because `carried` and `asking` may name it. `more` comes last,
    // so it can copy or change the finished Door. Text passed as an argument keeps its braces as
    // they are; just this format string needs them doubled.
    return fmt::format(R"(
        tetrahedron = {{{{-1, -1, 0}}, {{1, -1, 0}}, {{0, 1, 0}}, {{0, 0, -1}}}}
        def.cameras.MainCamera.components = {{{{type = "TriggerComponent", triggers = {{{}}}}}}}
        def.triggers.Door = {{type = "Transform", transform = {{position = {{0, 0, -10}}}},
                              components = {{trigger("TriggerComponent", {{triggers = {{{}}}}})}}}}
        {})",
                       carried, asking, more);
}

// Layers 1 and mask 0 make the gaze visible to others but blind itself. The ball is the reverse,
// with every mask bit set, so a meeting of the two is a hit for the door alone.
constexpr std::string_view gaze = "{type = 'ray', origin = {0, 0, 0}, dir = {0, 0, -1}, layers = 1, mask = 0}";
constexpr std::string_view ball = "{type = 'sphere', origin = {0, 0, 0}, radius = 1, layers = 0, mask = -1}";
constexpr std::string_view hull =
    "{type = 'convexhull', vertices = tetrahedron, indices = {0, 1, 2, 0, 1, 3, 1, 2, 3, 0, 2, 3}, mask = 1}";

TEST(TriggerComponent, EntersAtTheEvaluationAndUpdatesFromTheNextFrame) {
    TriggerStory test(door(gaze, ball));
    const auto trigger = test.create("Door");
    EXPECT_THAT(test.eventsOf(1), ElementsAre("enter"));
    EXPECT_EQ(trigger->timeSinceStatusChange(), 0);
    // Unlike LookAtTrigger, no update comes in the entering frame: updates are raised from the
    // stored status before the frame's evaluation.
    EXPECT_THAT(test.eventsOf(2), ElementsAre("update", "update"));

    test.story.beginBuffering();
    test.turnCamera(90);
    EXPECT_THAT(test.eventsOf(2), IsEmpty());
    EXPECT_DOUBLE_EQ(trigger->timeSinceStatusChange(), 2.0 / 60);

    test.story.endBuffering();
    // The first frame after buffering still updates from the old status, and then its evaluation
    // finds the miss and exits.
    EXPECT_THAT(test.eventsOf(3), ElementsAre("update", "exit"));
}

TEST(TriggerComponent, EachShapeReachesAsFarAsItsDefinitionSays) {
    constexpr std::string_view dot = "{type = 'sphere', radius = 0.001, mask = 1}";
    // The angles follow from the geometry at distance 10. Ball: asin(1/10) = 5.74. Hull: its
    // triangle is 0.5 wide to each side at eye level, so atan(0.05) = 2.86. A cone's angle is
    // measured from its axis. Frustum: fov is vertical, so the sideways limit is atan(0.5 *
    // tan(45)) = 26.57. The two cases taken from the view fit one 60 degrees high at 16:9: 60 *
    // 0.5 / 2 = 15, and atan(0.5 * tan(30) * 16/9) = 27.17.
    const struct {
        std::string_view carried, asking;
        double lastHitDegrees;
    } cases[] = {
        {gaze, ball, 5.73},
        {gaze, hull, 2.86},
        {"{type = 'cone', dir = {0, 0, -1}, angle = 20, layers = 1}", dot, 20},
        {"{type = 'cone', dir = {0, 0, -1}, angle = 20, useFov = true, scaleFov = 0.5, layers = 1}", dot, 15},
        {"{type = 'frustum', fov = 90, aspectRatio = 0.5, znear = 1, zfar = 20, layers = 1}", dot, 26.56},
        {"{type = 'frustum', useViewFrustum = true, viewFrustumScale = 0.5, layers = 1}", dot, 27.17},
    };
    for (const auto& [carried, asking, lastHitDegrees] : cases) {
        TriggerStory test(door(carried, asking));
        const auto trigger = test.create("Door");
        // A tenth of a degree inside the limit must hit and a tenth outside must miss, which pins
        // each limit closely. The hit comes first, so the second step also checks the exit.
        for (const double beyond : {-0.1, 0.1}) {
            test.turnCamera(lastHitDegrees + beyond);
            test.frames();
            EXPECT_EQ(trigger->status(), beyond < 0) << carried << asking;
        }
    }
}

TEST(TriggerComponent, AShapeRidesOnItsBone) {
    StoryOptions options;
    options.files["models/arm.vkd"] = armModel;
    // The hand is 3 above the door's origin, so origin -3 brings the sphere back into the gaze.
    TriggerStory test(door(gaze, "{type = 'sphere', origin = {0, -3, 0}, radius = 1, bone = 'hand', mask = 1}",
                           "withArm(def.triggers.Door)"),
                      options);
    test.create("Door");
    EXPECT_THAT(test.eventsOf(1), ElementsAre("enter"));
}

TEST(TriggerComponent, SumsTheHitsOfAllItsShapes) {
    TriggerStory test(
        door(fmt::format("{}, {{type = 'touch', layers = 0x20}}", gaze), fmt::format("{}, {}", ball, hull)));
    const auto trigger = test.create("Door").as<TriggerComponent>();
    test.input(R"({"mouse": [640, 360], "down": true})");
    EXPECT_THAT(test.eventsOf(1), ElementsAre("enter"));
    // The ball accepts both gaze and touch, which makes two hits; the hull's mask of 1 accepts
    // just the gaze, which makes the third. The hitmask joins the layers that hit: 0x01 | 0x20 =
    // 0x21.
    EXPECT_EQ(trigger->hitResults().hitcount, 3);
    EXPECT_EQ(trigger->hitResults().hitmask, 0x21u);
}

TEST(TriggerComponent, ATouchKeepsItsStatusUntilALaterOneMisses) {
    StoryOptions options;
    options.settings["iOS"] = "true";
    TriggerStory test(door("{type = 'touch', mask = 2}", "{type = 'sphere', radius = 1, layers = 2}"), options);
    test.create("Door");
    // Here the camera's touch is the asking side, with mask 2 against the sphere's layers 2, so
    // the status is read from the camera's trigger.
    const auto finger = test.create("MainCamera");
    const auto statusAfter = [&](std::string_view input) {
        test.input(input);
        test.frames(2);
        return finger->status();
    };
    // With the iOS setting a mouse press is no touch. Lifting the finger leaves the last status
    // standing, and a touch that lands elsewhere clears it.
    EXPECT_FALSE(statusAfter(R"({"mouse": [640, 360], "down": true})"));
    EXPECT_TRUE(statusAfter(R"({"touch": [640, 360]})"));
    EXPECT_TRUE(statusAfter(R"({"touch": null})"));
    EXPECT_FALSE(statusAfter(R"({"touch": [10, 10]})"));
}

TEST(TriggerComponent, AnEventMayDestroyItsOwnTriggerOrOneThatWaitsForItsAnswer) {
    TriggerStory test(door(gaze, hull, "def.triggers.Twin, def.triggers.Third = def.triggers.Door, def.triggers.Door"));
    for (const char* name : {"Door", "Twin", "Third"}) test.create(name);
    // Each "enter" destroys both Door and Twin. The first one therefore also removes a trigger
    // whose own answer is still due, and the second can come only from Third, which its update
    // then destroys. An answer delivered to a destroyed trigger would show as an extra "enter".
    test.destroyOn("enter", "Door");
    test.destroyOn("enter", "Twin");
    test.destroyOn("update", "Third");
    EXPECT_THAT(test.eventsOf(4), ElementsAre("enter", "enter", "update"));
    EXPECT_FALSE(test.runtime.failed());
}

TEST(TriggerComponent, HullsGoWithTheirComponentActiveOrNot) {
    TriggerStory test(door(hull, hull, "def.triggers.Twin = def.triggers.Door"));
    test.create("Door");
    const auto twin = test.create("Twin");
    test.frames();
    // Door and Twin share a definition but own separate hulls; the camera's is the third.
    EXPECT_EQ(test.engine.trigger()->hullCount(), 3u);

    // An inactive component must still release its hull when destroyed, so just the camera's
    // remains.
    twin->active = false;
    test.story.destroy("Door");
    test.story.destroy("Twin");
    test.frames();
    EXPECT_EQ(test.engine.trigger()->hullCount(), 1u);

    test.engine.terminate();
    EXPECT_EQ(test.engine.trigger()->hullCount(), 0u);
}

TEST(TriggerComponent, AHullWithFaultyIndicesIsLeftOut) {
    // The tetrahedron has four vertices, so valid indices are whole numbers from 0 to 3, in groups
    // of three. The cases are too large, negative, fractional, NaN, beyond integer range, not a
    // multiple of three, and empty.
    for (const char* indices : {"0, 1, 4", "0, 1, -1", "0, 1, 1.5", "0, 1, 0/0", "0, 1, 1e300", "0, 1, 2, 3", ""}) {
        const auto faulty = fmt::format("{{type = 'convexhull', vertices = tetrahedron, indices = {{{}}}}}", indices);
        TriggerStory test(
            door(gaze, fmt::format("{}, {}", faulty, ball), "debug.overlay, debug.triggers = true, true"));
        test.create("Door");
        // The ball beside the faulty hull still works. The fault is logged once, under a path that
        // counts from 1 as Lua does.
        EXPECT_THAT(test.eventsOf(1), ElementsAre("enter")) << indices;
        EXPECT_EQ(test.engine.trigger()->hullCount(), 0u);
        EXPECT_EQ(test.log.count("Door.components[1].triggers[1].indices"), 1) << indices;
    }
}

TEST(InteractionDetector, KeepsABoundedBatchWhileTheEngineHasNoAnswer) {
    // This text goes through fmt itself, so its braces are doubled, unlike most other `more`
    // arguments.
    TriggerStory test(door(gaze, ball,
                           fmt::format(R"(
        local many = {{}}
        for i = 1, 1000 do many[i] = {} end
        def.triggers.Crowd = {{type = "Transform", components = {{{{type = "TriggerComponent", triggers = many}}}}}})",
                                       "{type = 'sphere', radius = 1}")));
    const auto trigger = test.create("Door").as<TriggerComponent>();
    const auto& detector = test.story.interactionDetector();
    test.engine.trigger()->answer = Answer::None;
    EXPECT_THAT(test.eventsOf(2), IsEmpty());

    test.engine.trigger()->answer = Answer::Complete;
    EXPECT_THAT(test.eventsOf(1), ElementsAre("enter"));
    // Two unanswered frames and the answered one go to the engine as one batch: three gazes
    // against three balls make nine hits.
    EXPECT_EQ(trigger->hitResults().hitcount, 3 * 3);
    EXPECT_THAT(detector.queries(), IsEmpty());

    test.engine.trigger()->answer = Answer::None;
    test.create("Crowd");
    // Each shape is one query, so ten frames ask about 10 * 1002 = 10,020, enough to reach the
    // bound.
    test.frames(10);
    EXPECT_EQ(detector.queries().size(), InteractionDetector::maxUnanswered);
    test.story.destroy("Crowd");
    test.frames();
    // Destroying Crowd takes its waiting queries out as well; a single frame of them would be
    // 1000.
    EXPECT_LT(detector.queries().size(), 20u);
}

TEST(InteractionDetector, PastItsLimitTestsOnlyTheNewestQueries) {
    TriggerStory test(door(gaze, ball, R"(
        local many = {}
        for i = 1, 9999 do many[i] = {type = 'sphere', radius = 1} end
        def.triggers.Crowd = {type = "Transform", components = {{type = "TriggerComponent", triggers = many}}})"));
    // Crowd's 9999 spheres, the ball and the gaze make one query too many. Without the gaze
    // nothing reaches the ball, so Door stays silent until Crowd is gone.
    test.create("Door");
    test.create("Crowd");
    // The camera's gaze was the earliest of 10,001.
    EXPECT_THAT(test.eventsOf(1), IsEmpty());
    EXPECT_EQ(test.log.count("More than 10000 triggers in a frame; only the newest 10000 are tested"), 1);

    test.story.destroy("Crowd");
    EXPECT_THAT(test.eventsOf(1), ElementsAre("enter"));
}

TEST(InteractionDetector, AnAnswerOfTheWrongLengthIsAnErrorOfThatFrameAlone) {
    TriggerStory test(door(gaze, ball));
    test.create("Door");
    test.engine.trigger()->answer = Answer::OneTooMany;
    EXPECT_THAT(test.eventsOf(1), IsEmpty());
    // The two queries are the gaze and the ball. A result list of another length cannot be matched
    // to them, so no event is raised from it, and the next full answer enters as usual.
    EXPECT_THAT(test.log.errors, ElementsAre(HasSubstr("3 results for 2 queries")));

    test.engine.trigger()->answer = Answer::Complete;
    EXPECT_THAT(test.eventsOf(1), ElementsAre("enter"));
}

}  // namespace
}  // namespace storyrt::test
