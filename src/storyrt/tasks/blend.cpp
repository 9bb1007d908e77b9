/*
 * Drives an interpolator on the task's clock: each pass applies one step's value and then yields,
 * so the calling task stays in here meanwhile.
 */
#include "storyrt/tasks/blend.hpp"

namespace storyrt {

void blend(TaskContext& tasks, double start, double goal, double duration, const Easing& easing,
           const std::function<void(double value)>& apply) {
    Interpolator<> interpolator(tasks.time());
    interpolator.startInterpolation(start, goal, duration, easing);
    while (interpolator.isInterpolating() && interpolator.remainingTime() > 0) {
        apply(interpolator.step().value);
        tasks.yield();
    }
}

}  // namespace storyrt
