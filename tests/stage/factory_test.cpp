#include <gmock/gmock.h>

#include "devhost/scene/actor.hpp"
#include "devhost/scene/effects.hpp"
#include "storyrt/stage/templates/camera_platform_object.hpp"
#include "storyrt/stage/templates/render_templates.hpp"
#include "support/test_story.hpp"

namespace storyrt::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

/// Creates the object of that name and gives the stand-in's half of it.
template <class T>
T& made(TestStory& test, std::string_view name) {
    // The result is dereferenced unchecked, so the name must be one that can be created and whose
    // native half is a T. The reference is good only while the object lives.
    return *test.story.findOrCreate(name)->native().as<T>();
}

TEST(Factory, ActorsTakeAttachmentsChildrenAndViewFilters) {
    TestStory test(R"(
        def.actors.hat = {type = "Transform"}
        def.actors.hero = {
            type = "Actor", model = "test:hero.vkd", boneRadius = 2, viewTags = {"a", "b"},
            transform = {position = Vector3(1, 0, 0)},
            animation = {start = {"test:walk.vkn", 0, 9}},
            flipbooks = {eyes = {"test:eyes.vfb", 0, 3, true, false, "skin", {}}},
            attachments = {{name = "hat", boneName = "Head|RootNode"}, inline = {name = "cane", def = {type = "Transform"}}},
            children = {{type = "Transform", name = "shadow"}, {type = "Nothing"}},
        }
        def.actors.double = {type = "ActorRef", ref = "hero"})",
                   {.files = {{"hero.vkd", R"({"bones": {"Head|RootNode": {"position": [0, 5, 0]}}})"}}});
    const auto& hero = made<devhost::Actor>(test, "hero");
    EXPECT_EQ(hero.viewFlags(), 1u);
    EXPECT_THAT(hero.viewTags(), ElementsAre("a", "b"));
    EXPECT_EQ(hero.boneRadius(), 2);
    EXPECT_TRUE(hero.flipbooks().contains("eyes"));
    // The hat hangs on the bone: the hero's position (1, 0, 0) plus the bone's (0, 5, 0) gives (1,
    // 5, 0).
    EXPECT_EQ(test.node("hat").getWorld().position, (Vector3{1, 5, 0}));

    const auto shadow = test.story.scene()->find("shadow");
    EXPECT_EQ(shadow->getParent(), test.story.find("hero")->node());
    // A child is a node in the scene but is not registered with the story under its name. The
    // second child, of an unknown type, does not stop the hero from being made.
    EXPECT_FALSE(test.story.find("shadow"));

    EXPECT_TRUE(test.story.findOrCreate("double"));
    // Creating a reference to the hero hides the hero itself.
    EXPECT_FALSE(hero.isVisible());

    // Children go with their parent, while attachments are only detached: hat and cane can still
    // be looked up, but have no parent.
    test.story.destroy("hero");
    EXPECT_FALSE(shadow);
    EXPECT_FALSE(test.node("hat").getParent() || test.node("cane").getParent());
}

TEST(Factory, EachPlaneOfAProjectionArrivesUnderItsOwnName) {
    TestStory test(R"(
        def.cameras.byCall = {type = "Camera", proj = ortho(-1, 2, -3, 4, 5, 6)}
        def.cameras.byRecord = {type = "Camera", proj = {type = "ortho", left = -1, right = 2, bottom = -3, top = 4, znear = 5, zfar = 6}})");
    for (const auto* name : {"byCall", "byRecord"}) {
        const auto& box = *made<devhost::Camera>(test, name).orthographic();
        // The six values all differ, so two planes that changed places would show.
        EXPECT_THAT((std::array{box.left, box.right, box.bottom, box.top, box.znear, box.zfar}),
                    ElementsAre(-1, 2, -3, 4, 5, 6));
        // An orthographic camera still has a perspective, with a field of view of 60 that neither
        // definition gives.
        EXPECT_EQ(test.story.find(name).as<CameraObject>()->perspective().fov, 60);
    }
}

TEST(Factory, LightsEffectsAndViewsGetTheirDefinitions) {
    TestStory test(R"(
        def.lights.spot = {type = "Quillmere", range = {1, 2}, spotAngle = {3, 4}, wrap = 0, diffuse = Color(1, 0, 1, 1)}
        def.lights.slide = {type = "OrthographicProjector", range = {1, 50}, cookie = "c", transform = {scale = Vector3(2, 3, 1)}}
        def.lights.lamp = {type = "PerspectiveProjector", range = {1, 50}}
        def.effect = {fog = {type = "Fog"}, smoke = {type = "Particles", shader = "s", viewFlags = -1}}
        def.cameras._shadowLight02 = {type = "Camera", proj = {}}
        def.cameras.platform = {type = "CameraPlatform"}
        def.effect.graph = {type = "RenderGraph", name = "glow", model = "m"})");
    const auto& spot = made<devhost::Light>(test, "spot");
    EXPECT_EQ(spot.state.type, host::LT_SPOT);
    EXPECT_EQ(spot.state.range, (Vector2{1, 2}));
    EXPECT_EQ(spot.state.spotAngle, (Vector2{3, 4}));
    EXPECT_EQ(spot.state.wrap, 0);
    EXPECT_EQ(spot.state.color, (Vector3{1, 0, 1}));
    // Without viewFlags in the definition none are set on the light, whereas the -1 given for
    // smoke below becomes all 32 bits.
    EXPECT_FALSE(spot.hasViewFlags());

    const auto box = *made<devhost::Projector>(test, "slide").state.orthographic;
    // The projector's box comes from its scale and range: a scale of (2, 3, 1) gives 2 to -2
    // across, with left and right mirrored, and -3 to 3 upwards, while the range gives the near
    // and far planes.
    EXPECT_THAT((std::array{box.left, box.right, box.bottom, box.top, box.znear, box.zfar}),
                ElementsAre(2, -2, -3, 3, 1, 50));
    EXPECT_FALSE(made<devhost::Projector>(test, "lamp").state.perspective);
    EXPECT_EQ(made<devhost::Fog>(test, "fog").state->end, 100);
    EXPECT_EQ(made<devhost::ParticleEmitter>(test, "smoke").viewFlags(), 0xffffffffu);
    EXPECT_EQ(made<host::RenderGraph>(test, "graph").getName(), "glow");

    // No definition has this name: the view comes from the camera _shadowLight02, without its
    // underscore and with a capital S.
    const auto& view = made<devhost::RenderView>(test, "ShadowLight02");
    EXPECT_EQ(view.camera()->getName(), "_shadowLight02");
    EXPECT_EQ(view.state.alphaRange, (Vector2{1, 1}));
    EXPECT_EQ(view.state.materialOverrides[1]["overrideflag"], 32768);

    const auto platform = test.story.findOrCreate("platform").as<CameraPlatformObject>();
    // Taken before the platform is destroyed, so that the handle can show afterwards that the
    // camera went too.
    const auto camera = platform->camera;
    EXPECT_TRUE(platform->isDefault());
    EXPECT_EQ(test.story.factory().helpers().cameras.at("platform"), camera);
    test.story.destroy("platform");
    EXPECT_FALSE(camera);
}

TEST(Factory, AFailedCreationLeavesNothingBehind) {
    TestStory test(R"(def.actors = {
        untyped = {}, unknown = {type = "Model"}, blind = {type = "Camera", children = {{type = "Transform"}}},
        bare = {type = "Particles", shader = ""}, orphan = {type = "ActorRef", ref = "nobody"},
        loose = {type = "Actor", attachments = {{name = "nobody"}}}, view = {type = "RenderView", camera = "nobody"},
        undecided = {type = "Selector", switch = "nothing"}})");
    // The baseline for each name below. Some definitions fail with parts already described, such
    // as the child of blind, and none of those parts may stay alive.
    const auto before = test.engine.liveObjects();
    for (const std::string name : {"untyped", "unknown", "blind", "bare", "orphan", "loose", "view", "undecided"}) {
        EXPECT_FALSE(test.story.findOrCreate(name) || test.story.find(name)) << name;
        // Exactly one warning per name, even though the name is looked up again after the failure.
        EXPECT_EQ(std::ranges::count(test.log.warnings, "Failed to create: " + name), 1);
        EXPECT_EQ(test.engine.liveObjects(), before) << name;
    }
    // A definition that cannot be created is only a warning and does not make the run a failure.
    EXPECT_FALSE(test.runtime.failed());
}

TEST(Factory, DefinitionsThatNameEachOtherStopWithOneError) {
    TestStory test(R"(
        local loop = {type = "Transform"}
        loop.children = {loop, loop, loop, loop, loop, loop, loop, loop}
        local wide = {type = "Transform"}
        for level = 1, 12 do wide = {type = "Transform", children = {wide, wide, wide, wide, wide, wide}} end
        def.actors = {
            children = loop, wide = wide,
            ping = {type = "ActorRef", ref = "pong"}, pong = {type = "ActorRef", ref = "ping"},
            hook = {type = "Actor", attachments = {{name = "eye"}, {name = "eye"}}},
            eye = {type = "Actor", attachments = {{name = "hook"}, {name = "hook"}}},
            choice = {type = "Selector", switch = "controllerType", case = {"choice"}},
            plain = {type = "Transform"},
        })");
    const auto before = test.engine.liveObjects();
    for (const auto* name : {"children", "wide", "ping", "hook", "choice"}) {
        // Cleared for each name, so that the check below counts only this creation's errors. One
        // error means that the whole creation stops, not just one branch; with eight children per
        // level, loop would otherwise report a great many.
        test.log.errors.clear();
        EXPECT_FALSE(test.story.findOrCreate(name)) << name;
        EXPECT_THAT(test.log.errors, ElementsAre(HasSubstr("nest more than"))) << name;
        EXPECT_EQ(test.engine.liveObjects(), before) << name;
    }
    // The nesting count does not carry over: after all those failures an ordinary object can still
    // be made.
    EXPECT_TRUE(test.story.findOrCreate("plain"));
}

TEST(Registry, FindsForcesNumbersAndSelects) {
    TestStory test(R"(def.actors = {
        plain = {type = "Transform"}, named = {type = "Transform", name = "given"},
        choice = {type = "Selector", switch = "second", case = {"nothing", "named"}},
        beyond = {type = "Selector", switch = "second", case = {"named"}},
        typo = {type = "Transform", transform = {position = "left"}}})");
    auto& story = test.story;
    const auto actors = story.definitions()["actors"];
    story.definitions().addSwitch("second", [] { return 2; });

    const auto first = story.findOrCreate("plain");
    // A registered name wins over the definition passed in; only the third argument forces a new
    // object, which then takes over the name.
    EXPECT_EQ(story.findOrCreate("plain", actors["named"]), first);
    EXPECT_NE(story.findOrCreate("plain", actors["named"], true), first);
    EXPECT_TRUE(first) << "it stays in the scene, unregistered";

    // With no name given, the definition's own name is used, and failing that a numbered one.
    EXPECT_EQ(story.create({}, actors["named"])->name(), "given");
    EXPECT_THAT(story.create({}, actors["plain"])->name(), testing::MatchesRegex("unnamed_[0-9]+"));
    // The switch gives 2, the second case, and the object carries the chosen definition rather
    // than the selector's. For beyond, which has a single case, the same 2 is out of range and
    // logs the one error expected below.
    EXPECT_EQ(story.findOrCreate("choice")->def().path(), "def.actors.named");
    EXPECT_FALSE(story.findOrCreate("beyond"));
    EXPECT_THAT(test.log.errors, SizeIs(1));

    // A value of the wrong kind costs only a warning with its full path; the object is still made.
    EXPECT_TRUE(story.findOrCreate("typo"));
    EXPECT_THAT(test.log.warnings.back(), HasSubstr("def.actors.typo.transform.position"));
}

TEST(SceneHelpers, MakeActorsAndLightsWithoutTemplates) {
    TestStory test(R"(def.actors = {
        hero = {model = "test:hero.vkd", animation = {default = {"test:a.vkn", 0, 9}, jump = {"test:b.vkn", 0, 9}},
                materials = {{name = "missing"}, {name = "skin"}}},
        lamp = {params = {type = LT_POINT, ambient = Vector3(1, 2, 3)}}})",
                   {.files = {{"hero.vkd", R"({"materials": ["skin"]})"}}});
    auto& helpers = test.story.factory().helpers();
    const auto context = [&](const char* name) {
        return ObjectContext{test.story, name, test.story.definitions()["actors"][name]};
    };

    const auto hero = helpers.createActor(context("hero"));
    // Of the two animations, only the one called default plays from the start.
    EXPECT_TRUE(hero->animation.at("default").clip->isPlaying());
    EXPECT_FALSE(hero->animation.at("jump").clip->isPlaying());
    // The model has only skin, so missing is reported and left out of the list.
    EXPECT_THAT(hero->materials, SizeIs(1));
    EXPECT_THAT(test.log.errors, ElementsAre("Unable to find material missing"));
    // The helper reads the light's values from params, not from the top level as the light
    // templates above do.
    EXPECT_EQ(helpers.createLight(context("lamp"))->native().as<devhost::Light>()->state.ambient, (Vector3{1, 2, 3}));
    EXPECT_FALSE(helpers.createActor(context("undefined")));

    hero->destroy();
    test.frames();
    // The helpers' list is checked after a further frame, not straight after the destroy.
    EXPECT_TRUE(helpers.actors.empty());
}

}  // namespace
}  // namespace storyrt::test
