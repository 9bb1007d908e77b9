/*
 * Stores window settings so that they can be read back; a later call overwrites the earlier value.
 */
#pragma once

#include <optional>

#include "devhost/features.hpp"
#include "devhost/names.hpp"
#include "storyrt/host/avatar.hpp"

namespace devhost {

/// Keeps the settings of an Android window that is not there.
class Avatar final : public host::Avatar {
public:
    struct State {
        bool orientationLocked = false;
        bool keepScreenOn = false;
        // Empty until setEnableActivity() is called, which tells flags that were never set from
        // flags set to their defaults.
        std::optional<host::ActivityFlags> activity;
        bool canPreempt = true;
    };

    explicit Avatar(const Features& features) : features_(features) {}

    void setWindowLockOrientation(bool locked) override { state.orientationLocked = locked; }
    void setWindowKeepScreenOn(bool keepOn) override { state.keepScreenOn = keepOn; }
    void setEnableActivity(const host::ActivityFlags& flags) override { state.activity = flags; }
    void setCanPreempt(bool allowed) override {
        // Without the feature the call changes nothing, and canPreempt starts as true.
        if (features_.offers(Feature::CanPreempt)) state.canPreempt = allowed;
    }

    State state;

private:
    const Features& features_;
};

}  // namespace devhost
