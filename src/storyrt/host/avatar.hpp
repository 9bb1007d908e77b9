/*
 * Lets the runtime control its Android window and activity through an interface that the engine
 * implements.
 */
#pragma once

namespace storyrt::host {

struct ActivityFlags {
    bool enableActivity = false;
    bool excludeFromRecents = false;
    int systemUIVisible = 0;
    int backgroundColor = 0;
    bool transparent = false;
    bool opaqueTSB = false;
    bool fullscreen = false;
};

/// The Android window and activity.
class Avatar {
public:
    virtual ~Avatar() = default;

    virtual void setWindowLockOrientation(bool locked) = 0;
    virtual void setWindowKeepScreenOn(bool keepOn) = 0;
    // Takes the flags as one set, so a field left alone is passed as false or 0.
    virtual void setEnableActivity(const ActivityFlags& flags) = 0;
    virtual void setCanPreempt(bool /*allowed*/) {}
};

}  // namespace storyrt::host
