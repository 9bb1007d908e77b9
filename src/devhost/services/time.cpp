#include "devhost/services/time.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "storyrt/foundation/value.hpp"

namespace devhost {
namespace {

constexpr double largestScale = 1000;
constexpr double millisecondsPerDay = 86'400'000;

}  // namespace

void Time::advance(double seconds) {
    frameSeconds_ = fixedMilliseconds_ ? *fixedMilliseconds_ / 1000 : seconds;
    clock_ += frameSeconds_;
    dt_ = paused_ && !stepping_ ? 0 : corrected(frameSeconds_ * scale_);
    stepping_ = false;
    storySeconds_ += dt_;
}

double Time::corrected(double seconds) {
    if (!correctionRate_) return seconds;
    // The story clock never runs backwards.
    const double share = std::max(errorMilliseconds_ * *correctionRate_ / 1000, -seconds);
    errorMilliseconds_ -= share * 1000;
    return seconds + share;
}

std::string Time::string() const {
    const int seconds = storyrt::toInt(storySeconds_);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void Time::pause() {
    paused_ = true;
}

void Time::resume() {
    paused_ = false;
}

void Time::step() {
    paused_ = true;
    stepping_ = true;
}

void Time::setTimeScale(double scale) {
    if (!std::isnan(scale)) scale_ = std::clamp(scale, 0.0, largestScale);
}

void Time::setFixedTimeStep(double milliseconds) {
    fixedMilliseconds_.reset();
    if (milliseconds > 0) fixedMilliseconds_ = std::min(milliseconds, millisecondsPerDay);
}

void Time::setErrorCorrectParams(bool enabled, double rate) {
    correctionRate_.reset();
    if (enabled && rate >= 0) correctionRate_ = std::min(rate, 1.0);
}

void Time::setErrorTime(double milliseconds) {
    if (std::abs(milliseconds) <= millisecondsPerDay) errorMilliseconds_ = milliseconds;
}

std::tm Time::calendar() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace devhost
