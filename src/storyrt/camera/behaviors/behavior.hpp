#pragma once

#include <type_traits>
#include <utility>

#include "storyrt/host/host.hpp"
#include "storyrt/math/quaternion.hpp"
#include "storyrt/tasks/interpolator.hpp"

namespace storyrt {

/// The owner of camera behaviours.
class BehaviorController {
public:
    /// The evaluation time, in seconds.
    virtual double getCurrentTime() const = 0;

protected:
    virtual ~BehaviorController() = default;
};

/// What every behaviour is made from. All three outlive it.
struct BehaviorContext {
    const BehaviorController& controller;
    host::Host& host;
    const Log& log;
};

/// The part of a behaviour that does not depend on its output: whether it is on, and the ramp between off and on.
class BehaviorSwitch {
public:
    virtual ~BehaviorSwitch() = default;

    /// On at once, while the parameter takes `duration` seconds of story time to follow. Replaces a running ramp.
    void activate(double duration = 0, double from = 0, double to = 1, const Easing& easing = "easeInOut");
    /// Off at the tick that finds the ramp ended. Without a duration only the parameter changes, and it stays on.
    void deactivate(double duration = 0, double from = 1, double to = 0, const Easing& easing = "easeInOut");

    bool isActive() const { return isActive_; }
    bool isActivating() const { return ramp_ == Ramp::Activating; }
    bool isDeactivating() const { return ramp_ == Ramp::Deactivating; }
    /// As of the last tick.
    double interpolatorParam() const { return interpolatorParam_; }

    /// Makes the next request compute afresh, even at the same evaluation time.
    void setIsDirty() { isDirty_ = true; }
    void log(std::string_view title) const;

protected:
    explicit BehaviorSwitch(const BehaviorContext& context);

    const BehaviorContext& context() const { return context_; }
    void turnOff() { isActive_ = false; }
    /// Ticks when the evaluation time has advanced, and takes the dirty mark.
    bool needsOutput();

private:
    enum class Ramp { None, Activating, Deactivating };

    void startRamp(Ramp ramp, double duration, double from, double to, const Easing& easing);
    double computeInterpolatedParam();

    BehaviorContext context_;
    Interpolator<> interpolator_;
    Ramp ramp_ = Ramp::None;
    bool isActive_ = false;
    bool isDirty_ = false;
    double interpolatorParam_ = 0;
    double lastEvalTime_ = -9999;
};

/// Computes one value for its controller, at most once for each evaluation time unless an input changes.
template <class Output = double>
class Behavior : public BehaviorSwitch {
public:
    explicit Behavior(const BehaviorContext& context) : BehaviorSwitch(context) {}

    const Output& getOutput() {
        if (needsOutput()) outputValue_ = computeOutput();
        return outputValue_;
    }

protected:
    virtual Output computeOutput() {
        if constexpr (std::is_same_v<Output, double>) return interpolatorParam();
        return {};
    }

    template <class Input>
    void setInput(Input& input, const Input& value) {
        input = value;
        setIsDirty();
    }

private:
    Output outputValue_{};
};

}  // namespace storyrt
