#pragma once

#include <cstdint>

namespace storyrt {

/// Counts from 1 within a scheduler, which never gives an id twice.
using TaskId = std::int64_t;
inline constexpr TaskId noTask = 0;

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
