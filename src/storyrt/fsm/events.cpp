/*
 * Turns event names into numbers: local names take their place in `localNames`, and content names
 * follow after `Event::Other`.
 */
#include "storyrt/fsm/events.hpp"

#include <algorithm>
#include <array>

namespace storyrt {
namespace {

/// In the order of `Event`.
constexpr std::array<std::string_view, 8> localNames{"update",   "begin", "end",  "begin_loop",
                                                     "end_loop", "done",  "mute", "unmute"};

Event localEventOrOther(std::string_view name) {
    // A name that is not found gives index 8, which is `Event::Other`.
    return static_cast<Event>(std::find(localNames.begin(), localNames.end(), name) - localNames.begin());
}

Event contentEvent(std::size_t number) {
    // Content number 0 becomes 9, the first value after `Other`.
    return static_cast<Event>(static_cast<std::size_t>(Event::Other) + 1 + number);
}

}  // namespace

bool isLocalEvent(std::string_view event) {
    return isLocalEvent(localEventOrOther(event));
}

Event EventNames::intern(std::string_view name) {
    return isLocalEvent(name) ? localEventOrOther(name) : contentEvent(content_.intern(name));
}

Event EventNames::find(std::string_view name) const {
    // `intern` keeps local names out of the content, so they miss here and the fallback resolves
    // them.
    const auto number = content_.find(name);
    return number ? contentEvent(*number) : localEventOrOther(name);
}

}  // namespace storyrt
