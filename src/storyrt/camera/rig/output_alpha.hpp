#pragma once

#include "storyrt/camera/rig/smoothing.hpp"
#include "storyrt/host/display_device.hpp"

namespace storyrt {

/// The opacity of the final picture. The display hears of every change, and of nothing else.
class OutputAlpha {
public:
    /// `time` is a smoothing time in seconds; without one the display gets the alpha at once.
    void fadeTo(host::DisplayDevice& display, double alpha, double time) {
        desiredOutputAlpha_ = alpha;
        outputAlphaTime_ = time;
        if (time > 0) return;
        outputAlpha_.value = alpha;
        display.setOutputAlpha(alpha);
    }

    void update(host::DisplayDevice& display, double dt) {
        if (outputAlphaTime_ <= 0) return;
        const double before = outputAlpha_.value;
        outputAlpha_ = smoothDamp(outputAlpha_, desiredOutputAlpha_, outputAlphaTime_, outputAlphaMaxSpeed, dt);
        if (outputAlpha_.value != before) display.setOutputAlpha(outputAlpha_.value);
    }

private:
    static constexpr double outputAlphaMaxSpeed = 100;

    Damped outputAlpha_{.value = 1};
    double desiredOutputAlpha_ = 1;
    double outputAlphaTime_ = 0;
};

}  // namespace storyrt
