/*
 * Logs which limit stopped the work and sets the flag by which `enter` refuses levels until
 * `leave` clears it.
 */
#include "storyrt/foundation/nesting_guard.hpp"

#include <fmt/core.h>

namespace storyrt {

void NestingGuard::trip() {
    tripped_ = true;
    log_.error(depth_ == maxDepth_ ? fmt::format("{} nest more than {} deep; stopped.", what_, maxDepth_)
                                   : fmt::format("{} nest more than {} times; stopped.", what_, maxLevels_));
}

}  // namespace storyrt
