#pragma once

#include <cstddef>
#include <cstdint>

namespace storyrt {

/// Counts from 1 within a scheduler, which never gives an id twice.
using TaskId = std::int64_t;
inline constexpr TaskId noTask = 0;

/// What one scheduler holds at most. Tasks with a stack of their own are fewer than there are stacks, so that tasks
/// which pile up in one scheduler leave some for the others. Tasks that wait without one take only their memory.
inline constexpr std::size_t maxRunningTasks = 25'000;
inline constexpr std::size_t maxWaitingTasks = 250'000;

/// The place in the source that scheduled a task, for its trace.
struct TaskOrigin {
    const char* file;
    int line;

    /// As a default argument, the place of the call.
    static constexpr TaskOrigin here(const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        return {file, line};
    }
};

}  // namespace storyrt
