#include "storyrt/tasks/task_context.hpp"

#include <stdexcept>

#include "storyrt/tasks/fiber.hpp"

namespace storyrt {

void TaskContext::yield(double secs) {
    if (!running_) throw std::logic_error("attempt to yield from outside a task");
    running_->suspend(secs);
}

}  // namespace storyrt
