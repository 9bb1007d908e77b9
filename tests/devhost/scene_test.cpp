/*
 * Runs a whole Engine at four frames a second and checks what a story sees of its scenes, from
 * asset lookup to cameras and sound. The fixture owns the temporary folder, the recorded log, the
 * engine and one scene; tests write small assets into the folder, build objects through handles
 * and let time pass with play(). A frame lasts exactly 0.25 s, so many expected values are
 * compared without tolerance. What was logged is checked along with the results.
 */
#include <gmock/gmock.h>

#include "devhost/engine.hpp"
#include "storyrt/math/scalar.hpp"
#include "support/near.hpp"
#include "support/recorded_log.hpp"
#include "support/temp_folder.hpp"

namespace devhost {
namespace {

using storyrt::test::isNear;
using testing::ElementsAre;
using testing::IsEmpty;

// Takes -z to -x and +x to -z, which the expected positions below rest on: (0, 0, -2) becomes (-2,
// 0, 0).
const Quaternion quarterLeft = Quaternion::fromAxisAngle(Vector3::up, storyrt::math::halfpi);

struct Hooks final : host::ComponentHooks {
    Hooks(host::Transform& transform, std::vector<std::string>& record) : name(transform.getName()), calls(record) {
        // The transform calls back through this address, so a Hooks must stay where it was built.
        transform.addComponent(host::hookComponent, this);
    }

    void onUpdate() override { note("update ", update); }
    void onLateUpdate() override { note("late ", {}); }
    void onDestroy() override { note("destroy ", destroy); }
    void note(const char* hook, const std::function<void()>& work) {
        // Noted before the work runs, so a hook stands ahead of those it sets off: "update a"
        // precedes the "destroy b" it causes.
        calls.push_back(hook + name);
        if (work) work();
    }

    std::string name;
    std::vector<std::string>& calls;
    std::function<void()> update;
    std::function<void()> destroy;
};

struct Scenes : testing::Test {
    /// Each is a quarter of a second.
    void play(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // The clock moves before the scene follows it, so play(3) leaves an animation at 0.75
            // s.
            engine.runFrames();
            scene->update();
        }
    }

    Handle<host::Actor> robot() {
        // A bone's key names the bone first and then its ancestors, so Hand hangs from Arm and
        // rests at (1, 2, 0) in the actor.
        folder.write("pkg/robot", R"({"bounds": {"min": [-1, 0, -2], "max": [1, 3, 2]}, "materials": ["steel"],
            "bones": {"Arm|Root": {"position": [0, 2, 0], "attributes": {"grip": 7, "fov": 1}},
                      "Hand|Arm|Root": {"position": [1, 0, 0]}}})");
        folder.write("pkg/wave", R"({"frames": 48, "sourceFrameOffset": 100, "bones": {"Arm|Root": [
            {"frame": 0, "position": [0, 0, 0], "attributes": {"fov": 40}},
            {"frame": 24, "position": [0, 8, 0], "attributes": {"fov": 60}}]}})");
        return scene->createActor("robot", "pkg:robot");
    }

    // Built before the engine and torn down after it, as is the log, since the engine is handed
    // both.
    storyrt::test::TempFolder folder;
    storyrt::test::RecordedLog log;
    Engine engine{{.log = log, .packageFolder = folder / "pkg", .workingFolder = folder.path(), .fps = 4}};
    Handle<host::Scene> scene = engine.createScene();
    std::vector<std::string> calls;
};

TEST_F(Scenes, AssetsResolveBesideThePackageThenAmongTheShippedOnesAndNeverOutside) {
    folder.write("pkg/a", "{}");
    folder.write("story/a", "{}");
    folder.write("secret", "{}");
    std::filesystem::create_symlink(folder / "secret", folder / "pkg/link");
    Assets& assets = engine.assets();
    EXPECT_EQ(*assets.resolve(".:/a"), folder / "pkg/a");
    EXPECT_EQ(*assets.resolve("story:a"), folder / "story/a");
    // Refused are paths and links that lead out, package names that are empty, ".." or hold a
    // slash, a URI without a colon and an unknown package. None of these refusals logs anything.
    for (const char* uri : {"pkg:../secret", "..:secret", ":secret", "pkg/..:secret", "pkg://etc/passwd", "pkg:link",
                            "/etc:passwd", "secret", "nowhere:a"}) {
        EXPECT_FALSE(assets.resolve(uri)) << uri;
    }
    for (const char* name : {"infiniteprogress", "qxcontroller", "vr_controller_vive"}) {
        EXPECT_TRUE(assets.model(std::string("common:models/") + name + ".vkd").bounds);
    }
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(Scenes, TheShippedRigHasEveryBoneAtTheOrigin) {
    const auto rig = scene->createActor("rig", "story:models/camerarig.vkd");
    rig->addAnimation("test", {"story:anims/camerarig_anim01.vkn", 0, -1, true})->play();
    play(1);
    EXPECT_EQ(rig->listTransforms().size(), 6U);
    const int anchor = rig->getBoneIndex("CameraAnchor|CameraPivot|CameraRoot|Camera_Skeleton|Camera|RootNode");
    ASSERT_NE(anchor, host::noBone);
    EXPECT_EQ(rig->getBoneWorld(anchor), SRT{});
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(Scenes, AMissingOrMalformedAssetIsAPlaceholderAndOneWarning) {
    // The last two are deep: 100,000 open brackets, and a bone path of 100,000 separators. A
    // reader that recursed once per level could run out of stack.
    const std::string malformed[] = {"",
                                     "[]",
                                     R"({"bounds": 3})",
                                     R"({"bones": {"a": {"scale": [1, "x"]}}})",
                                     std::string(100000, '['),
                                     "{\"bones\": {\"" + std::string(100000, '|') + "\": {}}}"};
    for (const std::string& text : malformed) {
        // Each bad asset adds one warning, so the count yields a fresh name every round: bad0,
        // bad1 and so on.
        const std::string name = "bad" + std::to_string(log.warnings.size());
        folder.write("pkg/" + name, text);
        scene->createActor("first", "pkg:" + name);
        EXPECT_EQ(scene->createActor("second", "pkg:" + name)->getWorldBounds().exents(), Vector3::one);
        EXPECT_EQ(log.count("pkg:" + name), 1);
    }
    EXPECT_EQ(engine.assets().soundMilliseconds("pkg:missing.wav"), 10000);
}

TEST_F(Scenes, ASoundLastsAsItsHeaderOrDescriptionSays) {
    using namespace std::string_literals;
    // The suffix keeps the full length; as a plain C string the text would end at its first zero
    // byte.
    const std::string start =
        "RIFF\0\0\0\0WAVELIST\1\0\0\0x\0fmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x80\x3e\0\0\2\0\x10\0"s;
    // No samples follow, so the 1500 ms come from the header's fields alone.
    folder.write("pkg/a.wav", start + "data\xc0\x5d\0\0"s);
    folder.write("pkg/cut.wav", start);
    folder.write("pkg/b.ogg", R"({"seconds": 2.5})");
    EXPECT_EQ(engine.assets().soundMilliseconds("pkg:a.wav"), 1500);
    EXPECT_EQ(engine.assets().soundMilliseconds("pkg:b.ogg"), 2500);
    EXPECT_EQ(engine.assets().soundMilliseconds("pkg:cut.wav"), 10000);
}

TEST_F(Scenes, ChildrenFollowTheirParentRefuseCyclesAndOutliveIt) {
    const auto parent = scene->createTransform("parent");
    const auto child = robot();
    child->setPosition({0, 0, -1});
    parent->addChild(*child);
    parent->setLocal({{10, 0, 0}, quarterLeft, {2, 2, 2}});
    // The offset (0, 0, -1) is scaled to -2, turned to (-2, 0, 0) and added to 10, which gives 8.
    EXPECT_THAT(child->getWorld().position, isNear(Vector3{8, 0, 0}));
    // The turn swaps the box's sides: scaled, z spans -4 to 4 and lands on x, giving 8 - 4 to 8 +
    // 4.
    EXPECT_THAT(child->getWorldBounds().min, isNear(Vector3{4, 0, -2}));
    EXPECT_THAT(child->getWorldBounds().max, isNear(Vector3{12, 6, 2}));

    // The parent already stands above the child, so this would close a loop. It is refused and the
    // parent stays a root.
    child->addChild(*parent);
    parent->addChild(*parent);
    EXPECT_FALSE(parent->getParent());
    parent->setVisibility(false);
    EXPECT_FALSE(Node::of(*child).shown());

    parent->destroy();
    EXPECT_FALSE(child->getParent());
    EXPECT_TRUE(Node::of(*child).shown());
    EXPECT_EQ(child->getWorld(), child->getLocal());
}

TEST_F(Scenes, ANameFindsTheNewestLivingObjectOfItAndOfItsKind) {
    std::vector<Handle<host::Transform>> made;
    for (int i = 0; i < 300; ++i) made.push_back(scene->createTransform(i % 3 == 0 ? "twin" : "n" + std::to_string(i)));
    // Every third object is a twin, so the newest of the 300 is number 297 and the next 294.
    EXPECT_EQ(scene->find("twin"), made[297]);
    made[297]->destroy();
    EXPECT_EQ(scene->find("twin"), made[294]);
    // Leaves 0, 1, 298 and 299 alive, as 297 is gone already.
    for (int i = 2; i < 297; ++i) made[i]->destroy();
    // Enough more to sweep the dead ones away.
    for (int i = 0; i < 600; ++i) scene->createTransform("more");
    EXPECT_EQ(scene->find("twin"), made[0]);
    EXPECT_EQ(scene->find("n1"), made[1]);
    EXPECT_FALSE(scene->find("n2"));
    EXPECT_FALSE(scene->find("n"));

    const auto actor = scene->createActor("twin", "pkg:robot");
    scene->createTransform("twin");
    auto& own = static_cast<Scene&>(*scene);
    // The newest twin is a plain transform, which a search for an Actor passes over.
    EXPECT_EQ(own.get<Actor>("twin"), actor.get());
    EXPECT_EQ(own.get<Actor>("n1"), nullptr);
}

TEST_F(Scenes, AVeryLongChainIsBuiltReadAndDestroyed) {
    std::vector<Handle<host::Transform>> chain;
    for (int index = 0; index < 50000; ++index) {
        chain.push_back(scene->createTransform("link"));
        chain.back()->setPosition({1, 0, 0});
        if (index > 0) chain[index - 1]->addChild(*chain.back());
    }
    // Reading starts at the far end, so the first answer must take in all 50,000 links, each one
    // unit beyond its parent.
    for (std::size_t depth = chain.size(); depth > 0; --depth)
        ASSERT_EQ(chain[depth - 1]->getWorld().position.x, depth);
    for (const auto& link : chain) link->destroy();
    engine.runFrames();
    // The one object left is the scene itself.
    EXPECT_EQ(engine.liveObjects(), 1U);
}

TEST_F(Scenes, AnimationsPoseBonesAttributesAndAttachments) {
    const auto actor = robot();
    const int arm = actor->getBoneIndex("Arm|Root");
    const auto cup = scene->createTransform("cup");
    actor->addAttachment("Hand|Arm|Root", *cup);
    actor->setRotation(quarterLeft);
    EXPECT_THAT(cup->getWorld().position, isNear(Vector3{0, 2, -1}));

    // A last frame of -1 means the clip's end: 48 frames in 2 s, so 24 a second.
    const auto wave = actor->addAnimation("wave", {"pkg:wave", 0, -1});
    EXPECT_EQ(wave->getDuration(), 2);
    EXPECT_EQ(wave->getSourceFrameOffset(), 100);
    wave->play();
    play(3);
    // After 0.75 s the clip is at frame 18, three quarters of the way between its keys: y is 6 and
    // fov 40 + 15. The keyed position replaces the rest height of 2, while grip has no key and
    // keeps the asset's 7.
    EXPECT_THAT(cup->getWorld().position, isNear(Vector3{0, 6, -1}));
    EXPECT_EQ(actor->getCustomAttribute(arm, "fov"), 55);
    EXPECT_EQ(actor->getCustomAttribute(arm, "grip"), 7);
    EXPECT_EQ(actor->getCustomAttribute(host::noBone, "grip"), 0);
    EXPECT_EQ(actor->getBoneWorld(99), actor->getWorld());

    wave->destroy();
    EXPECT_THAT(cup->getWorld().position, isNear(Vector3{0, 2, -1}));
    actor->removeAttachment(*cup);
    EXPECT_EQ(cup->getWorld(), SRT{});
    EXPECT_TRUE(actor->setMaterial("steel", {}));
    EXPECT_FALSE(actor->setMaterial("wood", {}));
}

TEST_F(Scenes, AnAnimationLoopsUpToItsLimitAndHoldsItsLastFrame) {
    const auto clip = robot()->addAnimation("wave", {"pkg:wave", 12, 35, true});
    clip->setMaxLoopCount(2);
    clip->play();
    clip->setProgress(0.5);
    play(3);
    // A pass of 12 to 35 is 24 frames, or 1 s. Half way is frame 24, 18 frames on is 42, and one
    // pass less is 18.
    EXPECT_EQ(clip->getFrame(), 18);
    clip->setPaused(true);
    play(1);
    clip->setPaused(false);
    EXPECT_EQ(clip->getFrame(), 18);
    // The second and last pass has 18 frames left, 0.75 s, so a full second overruns it and the
    // clip stops.
    play(4);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(clip->getFrame(), 35);
    clip->play();
    clip->setProgress(std::nan(""));
    EXPECT_EQ(clip->getFrame(), 12);
}

TEST_F(Scenes, HooksRunInCreationOrderAndMayCreateAndDestroyAnything) {
    const auto a = scene->createTransform("a");
    const auto b = scene->createTransform("b");
    const auto c = scene->createTransform("c");
    // Registered in reverse, yet a is updated first: the transforms' creation order counts, not
    // the hooks'.
    Hooks onC(*c, calls), onB(*b, calls), onA(*a, calls);
    std::optional<Hooks> onD;
    onA.update = [&] {
        b->destroy();
        onD.emplace(*scene->createTransform("d"), calls);
        a->destroy();
    };
    // Destroying b again from its own hook must not call that hook twice.
    onB.destroy = [&] { b->destroy(); };
    play(2);
    // The transform d is made during the first frame and gets its first update in the second.
    EXPECT_THAT(calls, ElementsAre("update a", "destroy b", "destroy a", "update c", "late c",  //
                                   "update c", "update d", "late c", "late d"));

    calls.clear();
    onC.update = [&] { scene->destroy(); };
    onC.destroy = [&] {
        EXPECT_FALSE(scene->createTransform("too late"));
        throw std::runtime_error("broken");
    };
    play(1);
    // The scene ends within c's update, so d's update and the late updates never come. What c's
    // hook throws is logged, and d is still told.
    EXPECT_THAT(calls, ElementsAre("update c", "destroy c", "destroy d"));
    EXPECT_THAT(log.errors, ElementsAre("A component of \"c\" failed: broken"));
    EXPECT_EQ(engine.liveObjects(), 0U);
}

TEST_F(Scenes, AFrustumHoldsWhatTheCameraSees) {
    const auto camera = scene->createCamera("eye");
    camera->setLocal({{0, 5, 0}, quarterLeft});
    const auto sees = [&](const Vector3& point) {
        const auto [znear, zfar, bottom, top, left, right] = camera->getFrustum();
        bool inside = true;
        for (const host::Plane& plane : {znear, zfar, bottom, top, left, right}) {
            // The planes' normals point inward, so a point inside has no negative distance to any
            // of them.
            inside = inside && Vector3::dot(plane.normal, point) + plane.distance >= 0;
        }
        return inside;
    };
    camera->setPerspective({90, 1, 100});
    // The camera looks along -x from a height of 5. At distance 10 a vertical field of 90 degrees
    // reaches 10 up and down, so y may go to 15, and z to about 17.78 at 16:9.
    EXPECT_TRUE(sees({-10, 14.9, 17.7}));
    for (const Vector3& point : {Vector3{-10, 15.1, 0}, {-10, -5.1, 0}, {-10, 5, 17.8}, {-0.9, 5, 0}, {-101, 5, 0}}) {
        EXPECT_FALSE(sees(point)) << toText(point);
    }
    camera->setOrthographic({.left = -1, .right = 3, .bottom = 0, .top = 2});
    // The camera's right is -z, so left -1 to right 3 covers z from 1 down to -3, and y runs from
    // 5 to 7.
    EXPECT_TRUE(sees({-50, 6.9, -2.9}));
    EXPECT_FALSE(sees({-50, 6.9, 1.1}));
}

TEST_F(Scenes, ARecordedPathIsReplayedAndItsMarkersKeepItInStep) {
    const auto recorded = scene->createCamera("recorded");
    recorded->record("path.txt");
    for (int frame = 0; frame < 5; ++frame) {
        if (frame == 3) recorded->setMarker("Main:next");
        recorded->setLocal({{frame / 3.0, 0, 0}, quarterLeft});
        play(1);
    }
    recorded->destroy();

    const auto replayed = scene->createCamera("replayed");
    replayed->replay("path.txt");
    play(2);
    EXPECT_EQ(replayed->getLocal(), (SRT{{1 / 3.0, 0, 0}, quarterLeft}));
    replayed->setMarker("Main:next");
    play(1);
    // The marker skips the third pose, x = 2/3, and goes on with the one recorded after it, frame
    // 3 with x = 1. Past the end the last pose is held.
    EXPECT_EQ(replayed->getPosition().x, 1);
    play(5);
    EXPECT_EQ(replayed->getPosition().x, 4 / 3.0);

    folder.write("bad.txt", "pose 0 0 0 0 0 0 1\npose 1");
    replayed->replay("bad.txt");
    replayed->record("../outside.txt");
    EXPECT_THAT(log.errors, ElementsAre(testing::StartsWith("bad.txt:2"), testing::HasSubstr("outside.txt")));
}

TEST_F(Scenes, VideosSoundsAndFlipbooksKeepTrueTime) {
    const auto video = scene->createVideoPlayer("pkg:a.mp4", {}).as<VideoPlayer>();
    video->setLooping(true);
    // The range is a start and a length, 4 to 5 s: 4.5 + 0.75 is 5.25, which wraps to 4.25.
    video->setLoopRange(4, 1);
    video->seek(4.5);
    video->play();
    const auto emitter = engine.createDeprecatedAudioEmitter();
    const auto sound = emitter->addSound("track", {.uri = "pkg:a.wav", .start = 100, .end = 1000});
    sound->play();
    engine.features().disable(Feature::FlipbookUpdate);
    const auto flipbook = engine.textureAnimationManager().insertFlipbook("intro", {"pkg:a.vfb", 0, 47});
    engine.textureAnimationManager().playFlipbook(flipbook.flipbookId, flipbook.animationId, false);

    play(3);
    EXPECT_EQ(video->playhead().position, 4.25);
    // Positions are in milliseconds and begin at the start given: 100 + 750. A fourth frame would
    // reach 1100 but stops at the end, 1000.
    EXPECT_EQ(sound->getSeekPosition(), 850);
    EXPECT_EQ(flipbook.animation->getFrame(), 18);
    play(1);
    EXPECT_EQ(sound->getSeekPosition(), 1000);

    engine.textureAnimationManager().removeFlipbook(flipbook.flipbookId, *flipbook.animation);
    emitter->destroy();
    scene->destroy();
    EXPECT_EQ(engine.liveObjects(), 0U);
}

}  // namespace
}  // namespace devhost
