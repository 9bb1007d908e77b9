/*
 * Builds small stories from snippets of definitions, runs a few frames and looks at what the audio
 * components handed to the test mixer and the debug drawing. The definitions become components
 * when the story is set up, and poses and overlays reach the engine as frames are run, so most
 * tests change something, run a frame and then compare. Emitters, occluders and the listener are
 * covered, followed by the older sounds and the pan and volume worked out from a position.
 */
#include <gmock/gmock.h>

#include "devhost/scene/media.hpp"
#include "storyrt/audio/emitter_component.hpp"
#include "storyrt/audio/pan_volume.hpp"
#include "storyrt/foundation/table.hpp"
#include "storyrt/math/scalar.hpp"
#include "support/audio_story.hpp"
#include "support/near.hpp"

namespace storyrt::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Parameters = std::vector<devhost::AudioEmitter::Parameter>;

constexpr double inf = math::infinity;

/// Values for the ids from `first` on.
struct Block {
    int slot;
    int first;
    std::vector<double> values;
};

// Numbers the values of a block upwards from its first id: {3, 47, {2, 3}} becomes the value 2 for
// id 47 and 3 for id 48, both in slot 3.
Parameters parametersOf(const std::vector<Block>& blocks) {
    Parameters parameters;
    for (const Block& block : blocks) {
        int id = block.first;
        for (const double value : block.values) parameters.push_back({block.slot, id++, value});
    }
    return parameters;
}

TEST(AudioEmitter, SendsTheParametersOfItsTypeOnce) {
    // The cases pin down how fields are read. Switches follow Lua, where 0 is true:
    // `positionalPanning = 0` sends 1, and so does the leading 0 of `viscosity`, while `false`
    // sends 0. Among the numbers 0 is a real value and `false` means not given: the angles 0,
    // false, 0, 3 are sent as 0, 180, 0, 3. With "None" the distances 5 and 20 are dropped and 0,
    // 0 sent in their place.
    const struct {
        std::string fields;
        int type;
        std::vector<Block> blocks;
    } cases[] = {
        {R"(distanceAttenuation = {"None", 5, 20})", 0, {{-1, 0, {0, 0, 0, 1, 0, 0, 180, 180, 1, 0, 0, 0}}}},
        {R"(positionalPanning = 0, distanceAttenuation = {"Linear"}, angularAttenuation = {"Linear", 0, false, 0, 3},
            environmentalReverbMix = 0.5)",
         0,
         {{-1, 0, {1, 1, 1, 1, 0, 1, 0, 180, 0, 3, 1, 0.5}}}},
        {R"(spatialType = "3D", binauralBypass = true)",
         1,
         {{3, 46, {0}},
          {3, 58, {1}},
          {3, 47, {0, 0, 1, 0, 0, 180, 180, 1, 0, 0, 0}},
          {0, 12, {0, 0, inf, 0, 0, 0, 1, 0, 0, inf, 0, 0, 0, 1}},
          {0, 26, {0, 0, inf, 0, 0, 0, 1, 0, inf, 0, 0, 0, 1, 0, 0, 0}},
          {1, 42, {0, 0, inf, 0}},
          {2, 59, {0}},
          {2, 79, {0}}}},
        {R"(spatialType = "3D", positionalPanning = true, occlusion = true, environmentalReverbMix = 9,
            distanceAttenuation = {"Linear", 2, 3, 4, 5}, motionSimulation = {
                viscosity = {0, 2, 3, 4, 5, 6, 7}, attenuation = {false, 12, 13, 14, 15, 16, 17},
                doppler = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, phase = {1, 22, 23}, reverb = {1, 32, 33, 34}})",
         1,
         {{3, 46, {1}},
          {3, 58, {0}},
          {3, 47, {2, 3, 4, 5, 1, 180, 180, 1, 0, 0, 9}},
          {0, 12, {1, 2, 3, 4, 5, 6, 7, 0, 12, 13, 14, 15, 16, 17}},
          {0, 26, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1, 22, 23}},
          {1, 42, {1, 32, 33, 34}},
          {2, 59, {1}},
          {2, 79, {0}}}},
        {R"(spatialType = "Surround", occlusion = true, distanceAttenuation = {"Odd", 5, 20}, angularAttenuation = {"Odd"})",
         2,
         {{-1, 78, {0}}, {-1, 60, {1}}, {-1, 80, {0}}, {-1, 61, {5, 20, 1, 0}}, {-1, 66, {180, 180, 1, 0, 1}}}},
        {R"(spatialType = "Quad", distanceAttenuation = {"Linear"})", 3, {{-1, 71, {180, 180, 1, 0, 0, 0}}}},
        {R"(spatialType = "Stereo", environmentalReverbMix = 0.25)", 4, {{-1, 77, {0.25}}}},
    };
    for (const auto& expected : cases) {
        AudioStory test("", "emitter('radio', {" + expected.fields + "})");
        // Several frames pass before the whole list is compared, order included, so an id may
        // occur only as often as the blocks say.
        test.frames(3);
        EXPECT_EQ(test.emitter("radio").type, expected.type) << expected.fields;
        EXPECT_EQ(test.emitter("radio").parameters, parametersOf(expected.blocks)) << expected.fields;
    }
}

TEST(AudioEmitter, TheStoryHasOneForSurroundSound) {
    AudioStory test;
    EXPECT_EQ(test.emitter("GlobalSurroundEmitter").parameters,
              parametersOf({{-1, 78, {0}}, {-1, 60, {0}}, {-1, 80, {0}}, {-1, 61, {0, 0, 0, 1, 0, 0, 0, 0, 1, 0}}}));
    // A known emitter is answered with the engine's name for it, an unknown one with an empty
    // string.
    EXPECT_EQ(test.story.rpc().getAudioEmitter("GlobalSurroundEmitter"), "emitter 1");
    EXPECT_EQ(test.story.rpc().getAudioEmitter("music"), "");
}

TEST(AudioEmitter, ThatTheEngineRefusesIsLoggedOnceAndInert) {
    // The type is spelled with a small d, which is not the "3D" used above, and the engine refuses
    // it. Debug drawing is switched on for this emitter, so the absence of labels shows that the
    // refused component draws nothing.
    AudioStory test("", R"(emitter("radio", {spatialType = "3d", debug = true}) debug.overlay = true)");
    test.frames(2);
    EXPECT_THAT(test.log.errors, ElementsAre("Failed to create radio__audioemittercomponent"));
    EXPECT_FALSE(test.audio.findAudioEmitter("radio"));
    EXPECT_THAT(test.engine.renderDebug().labels(), IsEmpty());
}

TEST(AudioEmitter, CompletesItsDefinitionAndConvertsTheOlderForm) {
    AudioStory test("", R"(emitter("radio", {innerRadius = 2, outerRadius = 3, outerAngle = 90}))");
    const Value def = test.story.find("radio")->def().value()["components"][1];
    EXPECT_EQ(def["spatialType"], "2.5D");
    EXPECT_EQ(def["emitterType"], "2.5D");
    EXPECT_TRUE(def["motionSimulation"]["phase"].table());

    // An empty table does not count as the older form; one with the radius and angle fields does.
    EXPECT_FALSE(AudioEmitterComponent::deprecated(*Table::make()));
    ASSERT_TRUE(AudioEmitterComponent::deprecated(*def.table()));
    // The radii 2 and 3 take the places after the type, and 0 and 1 fill the rest. No inner angle
    // was given, so the second entry of the angular table stays nil and the outer angle still
    // lands in the third.
    EXPECT_THAT(def["distanceAttenuation"].table()->items(), ElementsAre("Linear", 2, 3, 0, 1));
    EXPECT_TRUE(def["angularAttenuation"][2].isNil());
    EXPECT_EQ(def["angularAttenuation"][3], 90);
}

TEST(AudioEmitter, DrawsItsRangesOnlyWithTheOverlay) {
    AudioStory test("", R"(emitter("radio", {debug = true, distanceAttenuation = {"Linear", 2, 10}}))");
    const auto& drawn = test.engine.renderDebug();
    test.frames();
    // The emitter's own debug flag is not enough; the overlay has to be on as well.
    EXPECT_THAT(drawn.labels(), IsEmpty());

    test.story.debug().overlay = true;
    // Attenuation falls in a line from 1 at the inner range of 2 to 0 at the outer range of 10: at
    // distance 6 it is (10 - 6) / (10 - 2) = 0.5. Nearer than 2 it stays 1, beyond 10 it stays 0.
    const struct {
        double distance;
        std::string text;
        Vector4 color;
    } cases[] = {{1, "(Dist=1.00,Atten=1.00)", {0, 1, 1, 1}},
                 {6, "(Dist=6.00,Atten=0.50)", {0, 0.4, 0.65, 0.625}},
                 {12, "(Dist=12.00,Atten=0.00)", {0.8, 0.8, 0.8, 0.2}}};
    for (const auto& expected : cases) {
        test.node("radio").setPosition({expected.distance, 0, 0});
        test.frames();
        ASSERT_EQ(drawn.labels().size(), 1U);
        ASSERT_EQ(drawn.circles().size(), 2U);
        EXPECT_EQ(drawn.labels()[0].text, "radio__audioemittercomponent\n" + expected.text);
        const auto [r, g, b, a] = drawn.circles()[0].color;
        EXPECT_THAT((Vector4{r, g, b, a}), isNear(expected.color));
        EXPECT_EQ(std::tuple(drawn.circles()[0].radius, drawn.circles()[1].radius), std::tuple(2, 10));
        // The emitter lies along +x, so this normal points from it back to the viewer at the
        // origin.
        EXPECT_THAT(drawn.circles()[1].normal, isNear(Vector3{-1, 0, 0}));
    }

    // This flag also brings in emitters without a debug flag of their own, here the story's
    // surround emitter, which adds a label but no circles.
    test.story.debug().audioEmitters = true;
    test.frames();
    EXPECT_EQ(drawn.circles().size(), 2U);
    EXPECT_EQ(drawn.labels()[0].text, "+");
    EXPECT_EQ(drawn.labels()[1].text, "GlobalSurroundEmitter__audioemittercomponent\n(Dist=0.00,Atten=1.00)");

    // A frame with the overlay on must get by without the main camera and log nothing.
    test.story.destroy("MainCamera");
    test.frames();
    EXPECT_THAT(test.log.errors, IsEmpty());
}

TEST(AudioComponents, FollowTheWorldPoseAndGoWithTheirObject) {
    AudioStory test("", R"(
        table.insert(def.audioemitters.radio.components, {type = "AudioOccluderComponent", name = "a"})
        table.insert(def.audioemitters.radio.components, {type = "AudioOccluderComponent", name = "b",
                                                          size = {2, 3}, absorption = 0, thickness = 4, falloff = 5})
        def.actors.cart = {type = "Transform"})");
    const Quaternion turn = Quaternion::fromAxisAngle(Vector3::up, math::halfpi);
    auto& cart = *test.story.findOrCreate("cart")->node();
    // The radio's local (1, 0, 0) is doubled by the scale to (2, 0, 0), turned a quarter about the
    // up axis to (0, 0, -2) and moved by the cart to (0, 5, -2), as expected below.
    cart.setLocal({{0, 5, 0}, turn, {2, 2, 2}});
    cart.addChild(test.node("radio"));
    test.node("radio").setPosition({1, 0, 0});
    test.frames();

    EXPECT_THAT(test.emitter("radio").position, isNear(Vector3{0, 5, -2}));
    EXPECT_THAT(test.emitter("radio").rotation, isNear(turn));
    const auto occluders = test.mixer.occluders().living();
    ASSERT_EQ(occluders.size(), 2U);
    EXPECT_EQ(occluders[0]->pose, test.node("radio").getWorld());
    const auto fields = [](const host::OccluderProperties& given) {
        return std::tuple(given.size, given.absorption, given.thickness, given.falloff);
    };
    // The first occluder gives no fields and gets the defaults, with absorption 1. The second sets
    // absorption to 0, which must be kept and not taken for missing.
    EXPECT_EQ(fields(occluders[0]->properties), std::tuple(Vector2{}, 1, 0, 0));
    EXPECT_EQ(fields(occluders[1]->properties), std::tuple(Vector2{2, 3}, 0, 4, 5));

    // No frame is run in between, so the occluders have to go at once with their object. The one
    // emitter left is the story's surround emitter.
    test.story.destroy("radio");
    EXPECT_THAT(test.mixer.occluders().living(), IsEmpty());
    EXPECT_EQ(test.mixer.emitters().living().size(), 1U);
}

TEST(AudioListener, TakesTheStorysSettingsAndTheRigsPosition) {
    const std::string listener = R"(def.cameras.MainCamera.components = {{type = "AudioListenerComponent"}}
                                    def.cameras.MainCameraRig = {type = "Transform"})";
    AudioStory test("", listener);
    EXPECT_EQ(test.mixer.state.hrtfUri, "common:audio/biquad_hrtf_subject_015_order_12_foa.vkhrtf");
    EXPECT_EQ(test.mixer.state.ambisonicFormat, 0);

    const SRT pose{{1, 2, 3}, Quaternion::fromAxisAngle(Vector3::up, 1)};
    test.node("MainCamera").setLocal(pose);
    test.frames();
    EXPECT_THAT(test.mixer.state.listenerPosition, isNear(pose.position));
    // A position set on the story replaces the camera's, but only the position: the rotation
    // checked below is still the camera's.
    test.story.audioListenerPos = Vector3{7, 8, 9};
    test.frames();
    EXPECT_EQ(test.mixer.state.listenerPosition, (Vector3{7, 8, 9}));
    EXPECT_THAT(test.mixer.state.listenerRotation, isNear(pose.rotation));

    const AudioStory chosen("", listener + R"( def.story.settings.audio = {hrtf = "test:ears", ambisonicFormat = 1})");
    EXPECT_EQ(chosen.mixer.state.hrtfUri, "test:ears");
    EXPECT_EQ(chosen.mixer.state.ambisonicFormat, 1);
}

TEST(OlderSounds, AreDrivenByTheirPlayState) {
    AudioStory test;
    const auto sound = test.engine.createDeprecatedAudioEmitter()->addSound("track", {.uri = "test:long.wav"});
    sound->play();
    test.frames(5);
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_EQ(sound->getDurationSeconds(), 10);
    // Five frames come to half a second, so each lasts 0.1 s here.
    EXPECT_NEAR(sound->getSeekPositionSeconds(), 0.5, 1e-9);
    sound->pause();
    EXPECT_EQ(sound->getPlayState(), host::PS_PAUSED);
    sound->stop();
    EXPECT_EQ(sound->getPlayState(), host::PS_STOPPED);
}

TEST(OlderSounds, GetAPanAndAVolumeFromAPosition) {
    AudioStory test;
    auto& camera = test.node("radio");
    // Volume runs from 0.3 at the side to 1 in front (-z) or to the last argument, 0.5, behind. At
    // 45 degrees the cosine is 0.7071, which gives 0.3 + 0.7 * 0.7071 = 0.794975 in front and 0.3
    // + 0.2 * 0.7071 = 0.441421 behind. A position of zero has no direction and gets the values of
    // the right side.
    const struct {
        Vector3 position;
        Vector2 panAndVolume;
    } cases[] = {{{0, 0, -3}, {0, 1}},
                 {{0, 0, 3}, {0, 0.5}},
                 {{3, 0, 0}, {1, 0.3}},
                 {{-3, 0, 0}, {-1, 0.3}},
                 {{1, 0, -1}, {0.415908, 0.794975}},
                 {{1, 0, 1}, {0.415908, 0.441421}},
                 {{0, 0, 0}, {1, 0.3}}};
    for (const auto& expected : cases) {
        const auto [pan, volume] = getPanVolume3D(camera, expected.position, 0.5);
        EXPECT_THAT((Vector2{pan, volume}), isNear(expected.panAndVolume, 1e-6));
    }

    // The position is taken as an offset from the camera. If the camera's own 50 were subtracted,
    // 3 - 50 = -47 would lie to the left and the pan would be -1.
    test.node("MainCamera").addChild(camera);
    camera.setPosition({50, 0, 0});
    EXPECT_EQ(getPanVolume3D(camera, {3, 0, 0}, 0.5).pan, 1);
}

}  // namespace
}  // namespace storyrt::test
