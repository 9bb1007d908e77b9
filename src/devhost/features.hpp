#pragma once

#include <bitset>
#include <cstddef>

namespace devhost {

/// The optional functions and services of the host interfaces. One that is off behaves as its interface's default.
enum class Feature {
    // Services.
    Avatar,
    DeprecatedAudioEmitter,
    Gui,
    JobManager,
    Profiler,
    Rpc,
    ScriptProfiler,
    Stats,
    Trigger,

    // The application around the story.
    CanPreempt,
    FsmStateAnalytics,
    NativeFsm,
    Niceness,
    SendEvent,

    // The display.
    ARPlaneCalibration,
    BackgroundColor,
    FinalCamera,
    InterpupillaryDistanceQuery,
    OutputAlpha,
    PhysicalToWorldScalar,
    SensorRotation,
    SplashPath,

    // Input.
    ControllerBinding,
    ControllerEnumeration,
    GamepadOrientation,
    Gamepads,

    // The scene and its rendering.
    BoneRadius,
    CaptureSwitch,
    FlipbookUpdate,
    MirrorMode,
    NodeRenderDebug,
    SourceFrameOffset,

    Count
};

/// Which optional things an engine offers: all of them, until they are disabled.
class Features {
public:
    static Features none();

    bool offers(Feature feature) const;
    Features& disable(Feature feature);
    Features& enable(Feature feature);

private:
    std::bitset<static_cast<std::size_t>(Feature::Count)> disabled_;
};

}  // namespace devhost
