#pragma once

#include "devhost/names.hpp"
#include "storyrt/host/constants.hpp"

namespace devhost {

enum class PlayState { Stopped = host::PS_STOPPED, Paused = host::PS_PAUSED, Playing = host::PS_PLAYING };

/// A position that runs through a range, in any unit of time. It is always finite.
struct Playhead {
    /// Wraps at the range's end, or stops there after the last loop.
    void advance(double amount);
    void seek(double target);
    bool playing() const { return state == PlayState::Playing; }

    PlayState state = PlayState::Stopped;
    double position = 0;
    double start = 0;
    double length = 0;
    bool looping = false;
    double maxLoops = 0;  ///< 0 is no limit.
    double loops = 0;     ///< How many are complete.
};

/// The number itself, or 0 in place of not-a-number and the infinities.
double finiteOrZero(double number);

}  // namespace devhost
