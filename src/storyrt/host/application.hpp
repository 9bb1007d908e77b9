#pragma once

#include <string_view>

#include "storyrt/host/constants.hpp"
#include "storyrt/math/vector2.hpp"

namespace storyrt::host {

struct TouchEvent {
    int pointerId = 0;
    Vector2 position;
    double eventTime = 0;
    TouchPhase touchPhase = TOUCH_BEGIN;
};

/// What the engine calls, all on one thread: `onInitialize` first, `onReshape` before the first frame, in each frame
/// `onUpdate` and `onRender`, and `onTerminate` last. None of them throws.
class Application {
public:
    virtual ~Application() = default;

    /// False when the story cannot run; the log says why.
    virtual bool onInitialize() = 0;
    /// The surface's size in pixels.
    virtual void onReshape(int width, int height) = 0;
    virtual void onUpdate() = 0;
    virtual void onRender() = 0;
    /// A command of the editor link, between frames.
    virtual void onCommand(std::string_view /*text*/) {}
    virtual void onTerminate() {}
    /// Whether the application may exit.
    virtual bool onRequestExit() { return true; }

    // Notifications of the device, which stories do not use.
    virtual void onRotation(DeviceOrientation /*deviceRotation*/) {}
    virtual void onInterceptTouch(Vector2 /*window*/, Vector2 /*position*/, double /*eventTime*/, bool /*onTSB*/) {}
    virtual void onPPStateChange(int /*window*/) {}
    virtual void onPPLocSizeChanged(bool /*appBecameFullScreen*/, int /*window*/) {}
    virtual void onSystemUIVizUpdate(int /*newVisibility*/) {}
    virtual void onActivityEvent(std::string_view /*eventString*/) {}
    virtual void onChangeDisplaySize(Vector2 /*screen*/, Vector2 /*available*/) {}
    virtual void onVolumeUp(double /*newVolume*/) {}
    virtual void onVolumeDown(double /*newVolume*/) {}
    virtual void onScreenEvent(int /*newState*/) {}
    virtual void onBatteryEvent(int /*newState*/) {}
    virtual void onHeadsetEvent(int /*newState*/) {}
    virtual void onBluetoothEvent(int /*newState*/) {}
    virtual void onKeyPress(int /*keyCode*/, int /*action*/, bool /*isLongPress*/, double /*downTime*/) {}
    virtual void onTouchDown(const TouchEvent&) {}
    virtual void onTouchUp(const TouchEvent&) {}
    virtual void onTouchMove(const TouchEvent&) {}
};

}  // namespace storyrt::host
