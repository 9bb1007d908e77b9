/*
 * Logs the first time a frame exceeds its budget; `renew` leaves the flag set, so later frames
 * stay silent.
 */
#include "storyrt/fsm/frame_budget.hpp"

#include <utility>

#include <fmt/core.h>

namespace storyrt {

void FrameBudget::report() {
    if (std::exchange(reported_, true)) return;
    log_.error(fmt::format(
        "The state machines take more than {} steps in a frame; the rest of such a frame is left out.", stepsPerFrame));
}

}  // namespace storyrt
