#include "storyrt/tasks/timer.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "storyrt/foundation/table.hpp"

namespace storyrt {
namespace {

/// Up to here `wrap` subtracts one duration at a time, which rounds as so many separate passes would.
constexpr double mostSubtractions = 64;

}  // namespace

void Timer::reset() {
    localtime = lasttime = totaltime = dt = 0;
    asyncLastTime_.reset();
}

double Timer::wrap(double duration) {
    lasttime = 0;
    asyncLastTime_.reset();
    if (!(duration > 0 && localtime >= duration)) return 0;

    if (localtime / duration <= mostSubtractions) {
        double count = 0;
        for (; localtime >= duration; ++count) localtime -= duration;
        return count;
    }
    const double rest = std::isfinite(localtime) ? std::fmod(localtime, duration) : 0;
    const double count = toInt(std::round((localtime - rest) / duration));
    localtime = rest;
    return count;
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
