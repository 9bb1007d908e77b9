#pragma once

#include <cstddef>

#include "storyrt/foundation/log.hpp"
#include "storyrt/host/time.hpp"
#include "storyrt/tasks/stack_pool.hpp"

namespace storyrt {

class Fiber;

/// What a switch of stacks hands to the task that goes on.
struct Resumer {
    void* context;
    void* data;
};

/// What the schedulers of one runtime share. It must outlive them.
class TaskContext {
public:
    TaskContext(const host::Time& time, const Log& log) : time_(time), log_(log) {}

    /// Suspends the innermost running task, and moves its due time on by `secs`. Throws outside a task.
    ///
    /// When the task is removed meanwhile, this throws something that is no `std::exception`, to unwind the task's
    /// stack. So never yield below a destructor, and rethrow whatever `catch (...)` catches.
    void yield(double secs = 0) { finishYield(beginYield(secs)); }
    bool insideTask() const { return running_ != nullptr; }
    /// Tells tasks apart: the innermost one that is running, or null.
    const Fiber* runningTask() const { return running_; }

    /// How many tasks have ended with an error.
    std::size_t failures() const { return failures_; }

    const host::Time& time() const { return time_; }
    const Log& log() const { return log_; }

private:
    friend class Fiber;
    friend class Scheduler;
    friend class TaskList;

    /// The processor mispredicts every return that follows a switch of stacks. So `yield` is in two halves, of which
    /// the first ends with the switch and the second is called after it.
    Resumer beginYield(double secs);
    void finishYield(Resumer resumer);

    const host::Time& time_;
    const Log& log_;
    StackPool stacks_;
    Fiber* running_ = nullptr;
    std::size_t schedulersMade_ = 0;
    std::size_t failures_ = 0;
};

}  // namespace storyrt
