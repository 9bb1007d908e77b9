/*
 * Runs one frame of the story and draws it. `update` first handles the gamepad and the save keys,
 * then ticks the scheduler, then updates the scene, and after that the audio and the interactions.
 * Garbage collection follows near the end, and the debug keys come last. Drawing is a separate
 * call, `render`.
 */
#include "storyrt/story/story.hpp"

#include "storyrt/camera/rig/camera_rig_controller.hpp"
#include "storyrt/host/display_device.hpp"
#include "storyrt/host/input.hpp"
#include "storyrt/host/render_debug.hpp"
#include "storyrt/host/render_manager.hpp"
#include "storyrt/host/system.hpp"
#include "storyrt/host/texture_animation_manager.hpp"
#include "storyrt/host/time.hpp"
#include "storyrt/story/overlay.hpp"

namespace storyrt {
namespace {

constexpr double gcBudget = 2;

bool pressed(const host::Input& input, host::Key key) {
    return input.isKeyDown(key, host::Press::OneShot);
}

}  // namespace

void Story::update() {
    // The managers used below sit in optionals that `initialize` fills and `terminate` empties;
    // `value()` would throw on an empty one.
    if (!scene()) return;

    machines().beginFrame();
    checkGamepad();
    checkSaveKeys();
    showBuffering();
    motionControllerManager().update();
    scheduler().update();
    host().textureAnimationManager().updateFlipbooks();
    scene()->update();
    drawInfo(*this);
    audio_.onUpdate();
    interactionDetector_.evaluate();
    host().system().gc(gcBudget);
    factory().collect();
    // Last, because it may call `restart`, which destroys the scene and the scheduler that the
    // steps above work on.
    checkDebugKeys();
}

void Story::checkGamepad() {
    const auto mask = host().input().getGamepadButtonMask(host::C_ANY);
    // A change in either direction counts: going from 0 to 4 broadcasts, holding 4 does not, and
    // going back to 0 broadcasts again.
    if (std::exchange(oldButtonMask_, mask) == mask) return;
    log().message("input");
    broadcast("input");
}

void Story::checkSaveKeys() {
    if (pressed(host().input(), host::KB_F5)) {
        const auto name = saves_.quickSave();
        log().message(name ? "F5: saved " + *name : "F5: the quick save could not be written");
    }
    if (pressed(host().input(), host::KB_F9)) {
        // The name is fetched for the log, and to tell a missing quick save from one that fails to
        // load; `quickLoad` is not given it.
        const auto name = saves_.quickSaveToLoad();
        if (!name) return log().message("F9: there is no quick save to load");
        log().message(saves_.quickLoad() ? "F9: restoring " + *name : "F9: " + *name + " could not be loaded");
    }
}

void Story::showBuffering() {
    if (isBuffering() && host().displayDevice().getType() == host::DT_HMD) {
        hudManager().showHUD(progressHud);
        host().time().pause();
        audio_.pause();
    } else {
        hudManager().hideHUD(progressHud);
    }
}

void Story::checkDebugKeys() {
    const auto& input = host().input();
    const auto& platform = host().platform();

    if (const auto& rig = cameras_.maincamerarigcontroller; rig && pressed(input, host::KB_C)) rig->calibrate("Both");
    if (pressed(input, host::KB_M) &&
        definitions().settings()["display"]["stereo"]["canToggleMirrorMode"].value() == true) {
        host().renderManager().toggleMirrorMode();
    }
    const bool menuButton =
        !platform.candidate && input.isGamepadButtonDown(host::C_ANY, host::C_BUTTON_MENU, host::Press::OneShot);
    if (menuButton || (platform.win32 && pressed(input, host::KB_R))) restart();
}

void Story::render() {
    if (!scene()) return;

    if (showFPS_ && host().gui()) {
        auto& debugDrawing = host().renderDebug();
        debugDrawing.text({10, 0}, {.scale = host().platform().android ? 1.5 : 1.0},
                          "fps: " + debugDrawing.fpsString());
    }
    host().renderManager().draw();
}

}  // namespace storyrt
