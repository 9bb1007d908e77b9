#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "storyrt/foundation/result.hpp"
#include "storyrt/foundation/value.hpp"
#include "storyrt/math/vector2.hpp"
#include "storyrt/math/vector3.hpp"
#include "storyrt/math/vector4.hpp"
#include "storyrt/tasks/timer.hpp"

namespace storyrt {

/// A curve by its name: "easeInOut", "cubicEaseInOut" or "expoInOut". Any other name is linear, and is kept for saves.
class Easing {
public:
    Easing() : Easing("linear") {}
    Easing(const char* name) : Easing(std::string(name)) {}
    Easing(std::string_view name) : Easing(std::string(name)) {}
    Easing(std::string name);

    /// The share of the way that is done at that share of the time, both from 0 to 1.
    double operator()(double fraction) const { return curve_(fraction, 0, 1, 1); }
    const std::string& name() const { return name_; }

private:
    std::string name_;
    double (*curve_)(double t, double b, double c, double d);
};

/// Moves a number, `Vector2`, `Vector3` or `Vector4` to a goal over time. Its owner steps it once in each frame.
template <class T = double>
class Interpolator {
public:
    struct Sample {
        T value;
        bool isInterpolating;
    };

    /// A save record whose form has been checked.
    struct Saved {
        T currentValue{};
        T toValue{};
        double remainingTime = 0;
        Easing interpType = "none";
    };

    explicit Interpolator(const host::Time& time, Timer::Mode mode = Timer::Mode::FrameSynchronous)
        : timer_(time, mode) {}

    /// With no duration, or nowhere to go, the value is the goal at once and nothing is under way.
    void startInterpolation(T fromValue, T toValue, double duration = 0, Easing interpType = {});
    /// Ends it at the value it has reached.
    void stopInterpolation();

    /// A step that lands exactly on the duration gives the goal, but only the next one ends the interpolation.
    Sample step() {
        if (isInterpolating_) advance();
        return getInterpolatedValue();
    }
    Sample getInterpolatedValue() const { return {currentValue_, isInterpolating_}; }

    bool isInterpolating() const { return isInterpolating_; }
    const T& currentValue() const { return currentValue_; }
    const T& fromValue() const { return fromValue_; }
    const T& toValue() const { return toValue_; }
    /// Seconds; negative once it has run past its duration. It counts down only while the interpolation is under way,
    /// so one that had nowhere to go keeps its whole duration.
    double remainingTime() const { return duration_ > 0 ? duration_ - localtime_ : 0; }

    /// The list of the current value, the goal, the remaining time and the easing's name.
    Value save() const;
    /// Checks a save record and changes nothing.
    static Result<Saved> read(const Value& data);
    /// Eases afresh over the remaining time. A record of the easing "none" leaves the interpolator as it is.
    void restore(const Saved& saved);
    /// Reads and restores. A record of the wrong form changes nothing.
    Result<> restore(const Value& data);

private:
    void advance();

    bool isInterpolating_ = false;
    Timer timer_;
    double localtime_ = 0;
    T currentValue_{};
    T fromValue_{};
    T toValue_{};
    std::optional<Easing> interpType_;  ///< Empty until the first start.
    double duration_ = 0;
};

extern template class Interpolator<double>;
extern template class Interpolator<Vector2>;
extern template class Interpolator<Vector3>;
extern template class Interpolator<Vector4>;

}  // namespace storyrt
