/*
 * Renders small pictures through the engine and checks single pixels or counts of a colour, so the
 * tests hold without stored reference images. The Pictures fixture builds a scene, a render graph
 * with one blue view and a camera; look() then photographs the current state, and most tests
 * compare pictures taken before and after a change. The last test draws on a Canvas directly,
 * without an engine.
 */
#include <gmock/gmock.h>

#include "devhost/engine.hpp"
#include "storyrt/foundation/table.hpp"
#include "storyrt/math/scalar.hpp"
#include "support/near.hpp"
#include "support/recorded_log.hpp"
#include "support/temp_folder.hpp"

namespace devhost {
namespace {

using storyrt::Table;
using storyrt::test::isNear;
using testing::ElementsAre;
using testing::SizeIs;

constexpr Image::Pixel red{255, 0, 0};
constexpr Image::Pixel blue{0, 0, 255};

int count(const Image& image, const Image::Pixel& pixel) {
    return static_cast<int>(std::count(image.pixels.begin(), image.pixels.end(), pixel));
}

/// A camera of 90 degrees at the origin, which a graph shows on blue in 200 by 100 pixels.
struct Pictures : testing::Test {
    Pictures() {
        // The graph names its camera and its view by text: "eye" and "view" must match the camera
        // made below and the key in the table of views.
        const auto binding = Table::record({{"type", int{host::RGIB_RENDER_VIEW}}, {"arg0", "view"}});
        const auto node =
            Table::record({{"name", "node"}, {"camera", "eye"}, {"inputBindings", Table::list({binding})}});
        graph = manager.createRenderGraph(
            *scene, Table::record({{"name", "graph"}, {"rendergraph", Table::list({node})}}),
            Table::record({{"view", Table::record({{"clearcolor", Table::list({0, 0, 1})}, {"viewFlag", 1}})}}));
        manager.setActiveRenderGraph(*graph);
        // The camera is created after the graph that names it, so the graph has to find it later
        // by that name.
        camera = scene->createCamera("eye");
        camera->setPerspective({90, 1, 1000});
    }

    Image look() { return *engine.picture().photograph({200, 100}); }

    storyrt::test::TempFolder folder;
    storyrt::test::RecordedLog log;
    // The engine uses the folder and the log, and the handles below come from the engine. Members
    // are built in this order and destroyed in reverse, so the order must stay.
    Engine engine{{.log = log, .workingFolder = folder.path(), .width = 200, .height = 100}};
    RenderManager& manager = engine.renderManager();
    Handle<host::Scene> scene = engine.createScene();
    Handle<host::RenderGraph> graph;
    Handle<host::Camera> camera;
};

TEST_F(Pictures, TheMainViewUnprojectsThroughItsCameraAndGoesWithTheScene) {
    camera->setRotation(Quaternion::fromAxisAngle(Vector3::up, storyrt::math::halfpi));
    EXPECT_EQ(manager.getMainRenderview(), graph->findNodeView("node"));
    // The top right corner is (2, 1, -1) in the camera's space, with 90 degrees of height and
    // twice the width. The quarter turn about up takes it to (-1, 1, -2).
    EXPECT_THAT(manager.getMainRenderview()->unproject({200, 0}), isNear(Vector3{-1, 1, -2}.normalized()));
    scene->destroy();
    EXPECT_FALSE(manager.getRenderGraphByName("graph"));
    EXPECT_FALSE(manager.getMainRenderview());
    EXPECT_EQ(engine.liveObjects(), 0U);
    // With the scene's graph gone no view clears to blue, so the picture is black.
    EXPECT_EQ(count(look(), {0, 0, 0}), 200 * 100);
}

TEST_F(Pictures, AnActorShowsWhereItIsAndOnlyWhileItShould) {
    const Image empty = look();
    const auto actor = scene->createActor("", "placeholder");
    // The centre lands at x = 100 + 50 * 4 / 4 = 150 and y = 50 - 50 * 2 / 4 = 25, close to the
    // pixel tested. The pixel (47, 78) is its mirror image through the middle.
    actor->setLocal({{4, 2, -4}});
    EXPECT_NE(look().at(153, 22), empty.at(153, 22));
    EXPECT_EQ(look().at(47, 78), empty.at(47, 78));

    // The view has flag 1. Flags 2 share no bit with it and hide the actor; 3 does and shows it
    // again.
    actor->setViewFlags(2);
    EXPECT_EQ(look().pixels, empty.pixels);
    actor->setViewFlags(3);
    // Behind the eye. Dividing by the negative depth without clipping would put the actor back at
    // (150, 25).
    actor->setPosition({-4, -2, 4});
    EXPECT_EQ(look().pixels, empty.pixels);
    actor->setVisibility(false);
    // The reference has its own position and is drawn even though the actor it refers to is
    // hidden.
    scene->createActorRef("", *actor)->setPosition({-4, -2, -4});
    EXPECT_NE(look().at(47, 78), empty.at(47, 78));
}

TEST_F(Pictures, AHugeFloorThatPassesBehindTheEyeCoversOnlyTheLowerHalf) {
    const Image empty = look();
    scene->createActor("", "placeholder")->setLocal({{0, -3, 0}, {}, {1e9, 1, 1e9}});
    const Image image = look();
    // The eye looks level, so the floor ends at row 50. The first 48 rows must be untouched, and
    // the floor must fill at least 45 of the 50 rows below.
    EXPECT_TRUE(std::equal(image.pixels.begin(), image.pixels.begin() + 200 * 48, empty.pixels.begin()));
    EXPECT_GT(count(image, image.at(5, 90)), 200 * 45);
    EXPECT_NE(image.at(5, 90), blue);
}

TEST_F(Pictures, NoNumberUpsetsTheDrawing) {
    const auto actor = scene->createActor("actor", "placeholder");
    for (const double number : {std::nan(""), storyrt::math::infinity, -1e308, 1e30, -1e10, 0.0}) {
        const Vector3 wild{number, -number, number};
        actor->setLocal({wild, {}, wild});
        engine.renderDebug().line({0, 0, -2}, wild, {number, 0, 0, number});
        engine.renderDebug().circle({0, 0, -2}, number, wild, Color::red);
        engine.renderDebug().label(wild, {}, "label");
        // The bytes are not valid UTF-8, so the text tests decoding as well as its wild position
        // and scale.
        engine.renderDebug().text({number, 5}, {.scale = number}, "\xff\xf7\xbf\xbf\xbf\xe2");
        // Some background must remain: nothing drawn with such a number may flood the picture.
        // With the camera itself set to the number, only the size of the picture is checked.
        EXPECT_GT(count(look(), blue), 0) << number;
        camera->setPerspective({number, number, number});
        EXPECT_THAT(look().pixels, SizeIs(200 * 100));
        camera->setPerspective({90, 1, 1000});
        // Ends the frame, so the debug drawings do not pile up into the next round.
        engine.runFrames();
    }
}

TEST_F(Pictures, TheOutputFadesToTheBackgroundUnderTextsThatLastOneFrame) {
    engine.displayDevice().setBackgroundColor(Color::red);
    engine.displayDevice().setOutputAlpha(0);
    engine.renderDebug().text({0, 76}, {.align = host::Align::center}, "fps");
    const Image image = look();
    // At alpha 0 the view is entirely the background colour. The text starts at row 76, so the
    // rows above stay red, while over 100 pixels below must differ.
    EXPECT_EQ(std::count(image.pixels.begin(), image.pixels.begin() + 200 * 76, red), 200 * 76);
    EXPECT_LT(count(image, red), 200 * 100 - 100);
    engine.runFrames();
    EXPECT_EQ(count(look(), red), 200 * 100);
}

TEST_F(Pictures, ThumbnailsAndCapturedFramesAreTgaFilesBelowTheWorkingFolder) {
    int paintings = 0;
    engine.picture().overlay = [&paintings](Canvas&) { ++paintings; };
    const auto sizeOf = [this](const char* file) {
        const std::string bytes = folder.read(file);
        // Bytes 12 and 14 of a TGA header are the low bytes of width and height, enough for the
        // small sizes used here.
        return std::pair<int, int>(bytes.at(12), bytes.at(14));
    };
    manager.enableRenderToDisk({true, "out/f[###].tga", 2, 30, 20});
    for (int frame = 0; frame < 4; ++frame) manager.draw();
    manager.enableRenderToDisk({true, "../f[#].tga"});
    for (int frame = 0; frame < 4; ++frame) manager.draw();
    // Two of the first four draws are captured, and the refused path captures none. It logs a
    // single error, not one for each frame.
    EXPECT_EQ(paintings, 2);
    EXPECT_EQ(sizeOf("out/f003.tga"), std::pair(30, 20));
    EXPECT_THAT(log.errors, SizeIs(1));

    EXPECT_TRUE(manager.captureThumbnail("small.tga", 0.25));
    EXPECT_EQ(sizeOf("small.tga"), std::pair(50, 25));
    EXPECT_FALSE(manager.captureThumbnail("../small.tga", 0.25));
    EXPECT_FALSE(manager.captureThumbnail("huge.tga", 1e9));
    // The refused captures must leave no file behind.
    EXPECT_THAT(folder.names(), ElementsAre("out", "small.tga"));
}

TEST(Canvases, DrawingStaysInsideTheClipAndTextInsideItsMeasure) {
    Result<Canvas> canvas = Canvas::create(100, 100);
    canvas->setScale(2);
    // A clip without height lets nothing through. The next clip replaces it rather than narrowing
    // it, or the red fill would be lost too.
    canvas->clip({5, 5}, {10, 0});
    canvas->fillRect({}, canvas->size(), Color::blue);
    canvas->clip({5, 5}, {10, 20});
    canvas->fillRect({-1e12, -1e12}, {1e13, 1e13}, Color::red);
    EXPECT_EQ(count(canvas->image(), blue), 0);
    // The clip of 10 by 20 units covers 20 by 40 pixels at scale 2.
    EXPECT_EQ(count(canvas->image(), red), 20 * 40);

    const Font font = Font::named("common:fonts/arial_default_14.fnt", 0.5);
    // Two lines of 7 units each, the 14 of the font at scale 0.5.
    EXPECT_EQ(font.measure("größer\nW"), (Vector2{21, 14}));
    canvas->unclip();
    canvas->fillRect({}, canvas->size(), Color::blue);
    canvas->text({10, 10}, "größer\nW", font, Color::white);
    EXPECT_LT(count(canvas->image(), blue), 100 * 100 - 100);
    // Covers the measured size plus half a unit, which is one pixel. If any part of the text stuck
    // out further, some pixels would not be blue again.
    canvas->fillRect({10, 10}, {21.5, 14.5}, Color::blue);
    EXPECT_EQ(count(canvas->image(), blue), 100 * 100);
}

}  // namespace
}  // namespace devhost
