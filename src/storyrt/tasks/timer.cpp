#include "storyrt/tasks/timer.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "storyrt/foundation/table.hpp"

namespace storyrt {

void Timer::reset() {
    localtime = lasttime = totaltime = dt = 0;
    asyncLastTime_.reset();
}

double Timer::wrap(double duration) {
    lasttime = 0;
    asyncLastTime_.reset();
    if (!(duration > 0 && localtime >= duration)) return 0;

    double count = 0;
    for (; localtime >= duration && count < maxSubtractions; ++count) localtime -= duration;
    if (localtime < duration) return count;
    // So many passes that only their number matters, and a duration below the clock's precision would never be used up.
    const double rest = std::isfinite(localtime) ? std::fmod(localtime, duration) : 0;
    count += toInt(std::round((localtime - rest) / duration));
    localtime = rest;
    return std::min(count, static_cast<double>(std::numeric_limits<int>::max()));
}

bool Timer::clamp(double duration) {
    if (!(localtime > duration)) return false;
    // A clock at minus infinity would never move again, and its save could not be restored.
    localtime = std::max(duration, std::numeric_limits<double>::lowest());
    return true;
}

Value Timer::save() const {
    return Table::record({{"lasttime", lasttime}, {"localtime", localtime}, {"totaltime", totaltime}});
}

Timer& Timer::restore(const Value& data) {
    lasttime = data["lasttime"].number().value_or(0);
    localtime = data["localtime"].number().value_or(0);
    totaltime = data["totaltime"].number().value_or(0);
    return *this;
}

double Timer::sinceLastReading() {
    const double now = clock();
    const double seconds = now - asyncLastTime_.value_or(now);
    asyncLastTime_ = now;
    return seconds;
}

}  // namespace storyrt
