/*
 * Carries out the two halves of a yield for the innermost running task, and gives task errors and
 * traces their text.
 */
#include "storyrt/tasks/task_context.hpp"

#include <stdexcept>

#include <fmt/core.h>

#include "storyrt/tasks/fiber.hpp"

namespace storyrt {

Resumer TaskContext::beginYield(double secs) {
    // This is a `std::exception`, so a wait that yields under `NoYield` ends as a logged task
    // error.
    if (!running_) throw std::logic_error("attempt to yield from outside a task");
    return running_->suspend(secs);
}

void TaskContext::finishYield(Resumer resumer) {
    running_->resumed(resumer);
}

void TaskContext::reportError(std::string_view scheduler, std::string_view error, TaskId id, TaskOrigin origin) {
    ++failures_;
    log_.error(fmt::format("Scheduler ({}) : task error: {}: {}", scheduler, error, trace(id, origin)));
}

std::string TaskContext::trace(TaskId id, TaskOrigin origin) {
    const std::string_view path = origin.file;
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole path.
    return fmt::format("task {}, scheduled at {}:{}", id, path.substr(path.rfind('/') + 1), origin.line);
}

}  // namespace storyrt
