/*
 * Moves a value along a named curve, and turns the movement into a save record and back. While it
 * is under way, `step` calls `advance`, which derives the value anew from the start, the goal and
 * the elapsed time, so rounding does not pile up from step to step. `save` writes a list of four,
 * `read` checks one into a `Saved`, and `restore` hands that to `startInterpolation`.
 */
#include "storyrt/tasks/interpolator.hpp"

#include <cmath>
#include <type_traits>
#include <utility>

#include "storyrt/foundation/table.hpp"
#include "storyrt/foundation/value_math.hpp"
#include "storyrt/math/easing.hpp"

namespace storyrt {
namespace {

constexpr std::string_view neverStarted = "none";

auto curveNamed(std::string_view name) {
    if (name == "easeInOut") return math::easeInOutSine;
    if (name == "cubicEaseInOut") return math::easeInOutCubic;
    if (name == "expoInOut") return math::easeInOutExpo;
    return math::easeLinear;
}

template <class T>
Value written(const T& value) {
    if constexpr (std::is_same_v<T, double>) {
        return value;
    } else {
        return storyrt::toValue(value);
    }
}

template <class T>
std::optional<T> readAs(const Value& value) {
    if constexpr (std::is_same_v<T, double>) return value.number();
    if constexpr (std::is_same_v<T, Vector2>) return toVector2(value);
    if constexpr (std::is_same_v<T, Vector3>) return toVector3(value);
    if constexpr (std::is_same_v<T, Vector4>) return toVector4(value);
}

}  // namespace

// `name_` is declared before `curve_`, so it is filled when `curveNamed` reads it; the parameter
// has been moved from by then.
Easing::Easing(std::string name) : name_(std::move(name)), curve_(curveNamed(name_)) {}

template <class T>
void Interpolator<T>::startInterpolation(T fromValue, T toValue, double duration, Easing interpType) {
    fromValue_ = fromValue;
    toValue_ = toValue;
    // With a NaN, `localtime_ >= duration_` in `advance` would stay false; as 0 it takes the value
    // straight to the goal.
    duration_ = std::isnan(duration) ? 0 : duration;
    interpType_ = std::move(interpType);
    localtime_ = 0;
    timer_.reset();
    isInterpolating_ = duration_ != 0 && fromValue != toValue;
    currentValue_ = isInterpolating_ ? fromValue : toValue;
}

template <class T>
void Interpolator<T>::stopInterpolation() {
    isInterpolating_ = false;
    timer_.reset();
}

// From 10 to 20 over 2 seconds, a linear curve at 0.5 seconds gives 10 + 10 * 0.25 = 12.5.
template <class T>
void Interpolator<T>::advance() {
    localtime_ = timer_.step();
    isInterpolating_ = !timer_.clamp(duration_);
    // The goal itself, which the start plus the whole way can miss by a rounding.
    currentValue_ = localtime_ >= duration_
                        ? toValue_
                        : fromValue_ + (toValue_ - fromValue_) * (*interpType_)(localtime_ / duration_);
}

template <class T>
Value Interpolator<T>::save() const {
    if (!interpType_) return Table::list({0, 0, 0, neverStarted});
    return Table::list({written(currentValue_), written(toValue_), remainingTime(), interpType_->name()});
}

template <class T>
auto Interpolator<T>::read(const Value& data) -> Result<Saved> {
    // Fields count from 1. The easing is looked at first, because a record that never started
    // holds plain zeros even where `T` is a vector.
    const auto name = data[4].text();
    if (name && *name == neverStarted) return Saved{};

    const auto current = readAs<T>(data[1]);
    const auto goal = readAs<T>(data[2]);
    const auto remaining = data[3].number();
    if (!current || !goal || !remaining || !name) return Failure{"expected a value, a goal, a time and an easing"};
    return Saved{*current, *goal, *remaining, *name};
}

template <class T>
void Interpolator<T>::restore(const Saved& saved) {
    if (saved.interpType.name() == neverStarted) return;
    // With 12.5 reached, a goal of 20 and 1.5 seconds left, a new curve runs from 12.5 to 20 in
    // 1.5 seconds.
    startInterpolation(saved.currentValue, saved.toValue, saved.remainingTime, saved.interpType);
}

template <class T>
Result<> Interpolator<T>::restore(const Value& data) {
    const Result<Saved> saved = read(data);
    if (!saved) return saved.failure();
    restore(*saved);
    return {};
}

template class Interpolator<double>;
template class Interpolator<Vector2>;
template class Interpolator<Vector3>;
template class Interpolator<Vector4>;

}  // namespace storyrt
