#pragma once

#include <span>

#include "storyrt/audio/audio_manager.hpp"
#include "storyrt/camera/camera_controllers.hpp"
#include "storyrt/interaction/interaction_detector.hpp"
#include "storyrt/interaction/motion_controller_manager.hpp"
#include "storyrt/story/editor/rpc.hpp"
#include "storyrt/story/hud_manager.hpp"
#include "storyrt/story/saves/saves.hpp"

namespace storyrt {

/// The one story of a runtime: its stage, with the lifecycle and the frame on top.
///
/// It is initialised, started and terminated, any number of times in that order. Its variables, its active render
/// graph and its size last from one run to the next.
class Story final : public Stage {
public:
    explicit Story(Environment& environment);
    ~Story() override;

    /// Builds the scene, the cameras, the state machines and the managers from the story definition. Throws, having
    /// built nothing, when the definitions lack the render graph "defaultrg".
    void initialize();
    /// Runs the machines towards the preload barrier, from the save that `loadFile` names when that is usable.
    void start();
    /// Drops every task of the main scheduler.
    void stop();
    void terminate();
    void restart();
    bool started() const { return started_; }

    /// One frame. Like `render`, it does nothing without a scene.
    void update();
    void render();
    /// The surface's size in pixels. The first call builds the render graphs.
    void reshape(int width, int height);

    void enableFps(bool enable) { showFPS_ = enable; }

    Saves& saves() { return saves_; }
    RPC& rpc() { return rpc_; }
    /// While there is a scene.
    HUDManager& hudManager() { return hudManager_.value(); }
    MotionControllerManager& motionControllerManager() { return motionControllerManager_.value(); }

    /// A save, a thumbnail or another file of the story could not be written. The story goes on, and the warning is
    /// in the log already.
    void noteUnwrittenOutput() { unwrittenOutput_ = true; }
    bool hasUnwrittenOutput() const { return unwrittenOutput_; }
    /// Some of what the story was given could not be read: the save that the engine asked to start from was refused,
    /// and the story began afresh, or the state machines were cut short. The error is in the log.
    void noteUnreadInput() { unreadInput_ = true; }
    bool hasUnreadInput() const { return unreadInput_; }

    AudioManager& audio() { return audio_; }
    CameraControllers& cameras() { return cameras_; }
    InteractionDetector& interactionDetector() { return interactionDetector_; }

private:
    friend Saves;

    void onClockChanged() override;

    /// A step of `initialize`, and what `terminate` does to undo it, if anything.
    struct Step {
        void (Story::*make)();
        void (Story::*undo)();
    };
    /// In the order of `initialize`; `terminate` takes them backwards.
    static std::span<const Step> steps();

    void destroyTasks();
    void initAtmospherics();
    void destroyAtmospherics();
    void initAudio();
    void destroyAudio();
    void initProfiler();
    void destroyProfiler();
    void initStateMachines();
    [[noreturn]] void fsmUpdateTask();
    void initAnalytics();
    void destroyAnalytics();
    void initVideos();
    void destroyVideos();
    void initManagers();
    void destroyManagers();
    void initInteractionDetector();
    void rebuildDisplay();

    void initDisplay();
    void restoreRenderGraph(const std::optional<std::string>& name);
    /// `runMachines` is the step of starting that differs between a fresh start and a restore.
    void startWith(const std::function<void()>& runMachines);
    void restartWith(const std::function<void()>& runMachines);
    void waitForPreloadSyncTask();

    void checkGamepad();
    void checkSaveKeys();
    void showBuffering();
    void checkDebugKeys();

    AudioManager audio_{*this};
    Saves saves_{*this};
    RPC rpc_{*this};
    std::optional<HUDManager> hudManager_;
    std::optional<MotionControllerManager> motionControllerManager_;
    CameraControllers cameras_;
    InteractionDetector interactionDetector_{host()};
    bool started_ = false;
    bool firstReshape_ = false;  ///< Set once the first reshape has scaled the render views.
    bool showFPS_ = false;
    bool unwrittenOutput_ = false;
    bool unreadInput_ = false;
    std::uint32_t oldButtonMask_ = 0;
};

}  // namespace storyrt
