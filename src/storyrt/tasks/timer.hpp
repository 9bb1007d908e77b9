#pragma once

#include <optional>

#include "storyrt/foundation/value.hpp"
#include "storyrt/host/time.hpp"

namespace storyrt {

/// A clock in seconds that moves only when its owner steps it.
class Timer {
public:
    enum class Mode {
        FrameSynchronous,  ///< A step adds the frame's story time.
        Asynchronous,      ///< A step adds the process time since the previous step, also during a pause.
    };

    explicit Timer(const host::Time& time, Mode mode = Mode::FrameSynchronous) : time_(&time), mode_(mode) {}

    void reset();

    /// Both return the new `localtime`.
    double step() { return step(mode_ == Mode::Asynchronous ? sinceLastReading() : time_->dt()); }
    double step(double seconds) {
        dt = seconds;
        lasttime = localtime;
        totaltime += seconds;
        return localtime += seconds;
    }

    /// Up to this many times, `wrap` subtracts one duration at a time, which rounds as so many separate passes would.
    static constexpr double maxSubtractions = 1000;

    /// Takes whole durations off `localtime` and returns how many, at most the largest `int`. A duration of 0 or less
    /// takes nothing off. Either way `lasttime` becomes 0.
    double wrap(double duration);
    /// Cuts `localtime` to the duration; true when it was above.
    bool clamp(double duration);

    double clock() const { return time_->clock(); }

    /// A record of `lasttime`, `localtime` and `totaltime`.
    Value save() const;
    /// A time that the record lacks becomes 0.
    Timer& restore(const Value& data);

    double localtime = 0;  ///< Since the last reset or wrap. The owner may set it.
    double lasttime = 0;   ///< `localtime` before the latest step.
    double totaltime = 0;  ///< Since the last reset; never wrapped or clamped.
    double dt = 0;         ///< What the latest step added.

private:
    double sinceLastReading();

    const host::Time* time_;
    Mode mode_;
    std::optional<double> asyncLastTime_;
};

}  // namespace storyrt
