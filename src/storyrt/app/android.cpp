/*
 * Sets up the window through the host's avatar, and returns without effect off Android or where
 * there is no avatar, so callers need no check.
 */
#include "storyrt/app/android.hpp"

#include "storyrt/host/avatar.hpp"

namespace storyrt {

void acquireScreen(host::Host& host) {
    auto* avatar = host.avatar();
    if (!host.platform().android || !avatar) return;

    avatar->setWindowLockOrientation(true);
    avatar->setWindowKeepScreenOn(true);
    avatar->setEnableActivity(
        {.enableActivity = true, .excludeFromRecents = true, .opaqueTSB = true, .fullscreen = true});
    avatar->setWindowKeepScreenOn(true);
    avatar->setCanPreempt(false);
}

}  // namespace storyrt
