#pragma once

#include <functional>

#include "storyrt/tasks/interpolator.hpp"
#include "storyrt/tasks/task_context.hpp"

namespace storyrt {

/// The work of a task that moves a number over `duration` seconds of story time: `apply` gets its value once in each
/// tick, and the goal last. With no time, or nowhere to go, it gets nothing.
void blend(TaskContext& tasks, double start, double goal, double duration, const Easing& easing,
           const std::function<void(double value)>& apply);

}  // namespace storyrt
