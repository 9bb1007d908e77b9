#include "storyrt/tasks/task_context.hpp"

#include <stdexcept>

#include "storyrt/tasks/fiber.hpp"

namespace storyrt {

Resumer TaskContext::beginYield(double secs) {
    if (!running_) throw std::logic_error("attempt to yield from outside a task");
    return running_->suspend(secs);
}

void TaskContext::finishYield(Resumer resumer) {
    running_->resumed(resumer);
}

}  // namespace storyrt
