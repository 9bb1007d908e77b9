#pragma once

#include <cstddef>

#include "storyrt/foundation/log.hpp"

namespace storyrt {

/// The work that all machines together may do in one frame, counted in actions, transitions and calls. Loops, events
/// and shared lists each have a limit of their own, but content can multiply them.
class FrameBudget {
public:
    static constexpr std::size_t stepsPerFrame = 1'000'000;

    explicit FrameBudget(const Log& log) : log_(log) {}

    void renew() { steps_ = 0; }
    /// False when the work must not be done, and from then on until `renew`. The first refusal is logged.
    bool spend(std::size_t steps) {
        steps_ += steps;
        if (spent()) report();
        return !spent();
    }
    bool spent() const { return steps_ > stepsPerFrame; }

private:
    void report();

    const Log& log_;
    std::size_t steps_ = 0;
    bool reported_ = false;
};

}  // namespace storyrt
