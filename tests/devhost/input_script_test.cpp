/*
 * Feeds lines of JSON to the input script of the development engine and checks what an application
 * sees of them in each frame. The fixture is itself the application: its update calls a watcher
 * and stores one number per frame, so a list of numbers describes a whole run. Where several
 * conditions matter, the watcher adds them up with weights 1, 2, 4 and so on, and each expected
 * number can be taken apart again. A line without a frame takes effect in the first frame that
 * runs after it is added.
 */
#include <gmock/gmock.h>

#include "devhost/engine.hpp"
#include "support/recorded_log.hpp"

namespace devhost {
namespace {

using namespace storyrt;
using namespace storyrt::host;
using testing::ElementsAre;

/// An application that notes, in each frame, what `watch` sees.
struct ScriptedInput : testing::Test, Application {
    bool onInitialize() override { return true; }
    void onReshape(int /*width*/, int /*height*/) override {}
    void onUpdate() override { seen.push_back(watch()); }
    void onRender() override {}
    void onCommand(std::string_view text) override { commands.emplace_back(text); }

    // The engine lives on between calls and its frame numbers continue, so after a play of 4
    // frames the next one begins with frame 5. The exchange empties seen, which keeps the results
    // of two calls apart.
    std::vector<double> play(int frames, std::string_view lines, std::function<double()> watcher) {
        watch = std::move(watcher);
        const Result<> added = engine.script().add(lines);
        EXPECT_TRUE(added) << added.failure().message;
        engine.initialize(*this);
        engine.runFrames(frames);
        return std::exchange(seen, {});
    }

    // The order of these members matters: engine is built from log and input is bound to a part of
    // engine, and members are constructed from top to bottom.
    test::RecordedLog log;
    Engine engine{{.log = log}};
    devhost::Input& input = engine.input();
    std::function<double()> watch;
    std::vector<double> seen;
    std::vector<std::string> commands;
};

TEST_F(ScriptedInput, KeysArePressedOnceOrHeld) {
    const auto state = [this] {
        return input.isKeyDown(KB_F5, Press::Held) + 2 * input.isKeyDown(KB_F5, Press::OneShot) +
               4 * input.isModifierDown(KB_LSHIFT) + 8 * input.isKeyDown(KB_1, Press::Held);
    };
    // The lines need not be in frame order, and a blank line is allowed. Without "down" a key is
    // pressed for one frame, so frames 2 and 3 are two separate presses of 1 + 2 = 3. The press of
    // frame 5 is held, leaving 1 in frame 6, and the shift key makes it 1 + 4 = 5 in frame 7.
    EXPECT_THAT(play(7, R"({"frame": 5, "key": "F5", "down": true}
                           {"frame": 2, "key": "F5"}
                           {"frame": 3, "key": "F5"}

                           {"frame": 7, "key": "LSHIFT"})",
                     state),
                ElementsAre(0, 3, 3, 0, 3, 1, 5));
}

TEST_F(ScriptedInput, PointersMoveOnlyInTheFrameOfTheirLine) {
    // The held button counts 1 and the move from 640 to 650 adds 10 in frame 2 alone, which gives
    // 11 and then 1 again.
    EXPECT_THAT(play(4, R"({"mouse": [640, 360], "down": true}
                           {"frame": 2, "mouse": [650, 360]}
                           {"frame": 4, "down": false})",
                     [this] { return input.getMouseDelta().x + input.getMouseButton(MB_L_BUTTON); }),
                ElementsAre(1, 11, 1, 0));
    // These are frames 5 to 8 of the same engine. The touch counts 1, and its move from 10 to 30
    // adds 20 in frame 6.
    EXPECT_THAT(play(4, R"({"touch": [10, 10]}
                           {"frame": 6, "touch": [10, 30]}
                           {"frame": 8, "touch": null})",
                     [this] { return input.getTouch(0).delta.y + input.getTouchCount(); }),
                ElementsAre(1, 21, 1, 0));
}

TEST_F(ScriptedInput, GamepadButtonsHaveTheirEdges) {
    const auto state = [this] {
        return input.isGamepadButtonDown(C_0, C_BUTTON_B, Press::Held) +
               2 * input.isGamepadButtonDown(C_ANY, C_BUTTON_B, Press::OneShot) +
               4 * input.isGamepadButtonUp(C_0, C_BUTTON_B, Press::OneShot) +
               8 * input.isGamepadButtonDown(C_1, C_BUTTON_B, Press::Held) + 16 * input.getGamepadButtonMask(C_ANY);
    };
    // The mask bit of B is 2 and weighs 32. Frame 2 is held, newly pressed and masked, 1 + 2 + 32
    // = 35; frame 3 loses the edge, 33; frame 4 shows the release alone, 4.
    EXPECT_THAT(play(5, R"({"frame": 2, "button": "B", "down": true}
                           {"frame": 4, "button": "B", "down": false})",
                     state),
                ElementsAre(0, 35, 33, 4, 0));
}

TEST_F(ScriptedInput, ControllersKeepTheirIdWhenOthersLeave) {
    // The controller with ID 2 moves from index 1 to index 0 when the other one leaves, so an
    // index is good for the current frame while the ID lasts.
    EXPECT_THAT(play(2, R"({"axis": "LTHUMB_X", "value": 0.25}
                           {"pad": 2, "controller": "MOTION", "axis": "LTHUMB_X", "value": -3, "orientation": [0,1,0,0]}
                           {"frame": 2, "controller": null})",
                     [this] { return input.getGamepadIndexFromID(2).value_or(-1); }),
                ElementsAre(1, 0));
    EXPECT_EQ(input.getGamepadClass(0), C_TYPE_MOTION);
    EXPECT_EQ(input.getGamepadIDFromIndex(1), std::nullopt);
    // The scripted value -3 is limited to -1, the end of the axis range.
    EXPECT_EQ(input.getGamepadAxis(C_ANY, C_AXIS_LTHUMB_X), -1);
    EXPECT_EQ(input.getGamepadOrientation(C_ANY), (Quaternion{0, 1, 0, 0}));
}

TEST_F(ScriptedInput, AControllerMovesTheObjectBoundToIt) {
    const auto hand = engine.createScene()->createTransform("hand");
    const auto bindAndWatch = [&] {
        input.bindController("hand", 1);
        return hand->getWorld().position.y;
    };
    // The binding is made inside the first update, which therefore still reads 0; the position of
    // the first line shows from frame 2 on.
    EXPECT_THAT(play(3, R"({"pad": 1, "controller": "MOTION", "position": [0, 5, 0]}
                           {"frame": 3, "pad": 1, "position": [0, 7, 0], "orientation": [0, 1, 0, 0]})",
                     bindAndWatch),
                ElementsAre(0, 5, 7));
    EXPECT_EQ(hand->getWorld().rotation, (Quaternion{0, 1, 0, 0}));
}

TEST_F(ScriptedInput, ReachesTheDeviceTheStoryManagerAndTheEditorLink) {
    EXPECT_EQ(engine.sensor().getSensorFusionOrientation(), Quaternion::identity);
    EXPECT_FALSE(engine.displayDevice().getSensorFusionTranslation());
    // The last line has no frame and so applies first. Changing to next succeeds in frame 1, fails
    // while its content is withheld in frame 2 and succeeds again after the delivery in frame 3.
    EXPECT_THAT(play(3, R"({"frame": 2, "withhold": "Main:next", "network": false, "install": "other"}
                           {"frame": 3, "deliver": "Main:next", "editor": {"cmd": "pauseMovie"}}
                           {"display": "headset", "sensor": [0, 1, 0, 0], "head": [0, 100, 0], "editor": "{raw"})",
                     [this] { return engine.storyManager().getFSM("Main")->setState("next"); }),
                ElementsAre(1, 0, 1));
    EXPECT_TRUE(engine.storyManager().isStoryInstalled("other") && !engine.storyManager().isNetworkAvailable(false));
    EXPECT_EQ(engine.displayDevice().getSensorFusionOrientation(), (Quaternion{0, 1, 0, 0}));
    EXPECT_EQ(engine.displayDevice().getSensorFusionTranslation(), (Vector3{0, 100, 0}));
    // An editor command given as text is passed on unchanged, even if it is not valid JSON, while
    // an object arrives as compact JSON.
    EXPECT_THAT(commands, ElementsAre("{raw", R"({"cmd":"pauseMovie"})"));
}

TEST_F(ScriptedInput, AMalformedLineIsRefusedWholeWithItsNumber) {
    const std::string fields[] = {R"("frame": 0)",
                                  R"("frame": 1.5)",
                                  R"("key": "NOPE")",
                                  R"("button": "MAX")",
                                  R"("sensor": [0, 1])",
                                  R"("head": [0, "1", 2])",
                                  R"("display": "wall")",
                                  R"("install": 1)",
                                  R"("netwrok": true)",
                                  R"("axis": "TRIGGER_L")",
                                  R"("button": "A", "pad": 4)",
                                  R"("mouse": [1e999, 0])",
                                  R"("editor": )" + std::string(100'000, '[') + std::string(100'000, ']'),
                                  "oops"};
    for (const std::string& field : fields) {
        InputScript script;
        // These two lines are accepted and still counted, so the faulty line added next is number
        // 3.
        EXPECT_TRUE(script.add("{}\n\n"));
        EXPECT_THAT(script.add(R"({"network": false, )" + field + "}").failure().message, testing::StartsWith("3: "));
        // Applying the script after the refusal gives the valid part of the line, "network":
        // false, a chance to show. The network check below the loop proves that nothing of it was
        // kept.
        script.apply(10, engine);
    }
    EXPECT_TRUE(engine.storyManager().isNetworkAvailable(false));
    EXPECT_EQ(InputScript().add(R"({"sensor": [0, -1e400, 0, 1]})").failure().message,
              "1: a number out of range (number overflow parsing '-1e400')");
}

}  // namespace
}  // namespace devhost
