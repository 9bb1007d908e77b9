#pragma once

#include <functional>
#include <optional>
#include <string>

#include "storyrt/tasks/task_context.hpp"

namespace storyrt {

/// A function that runs on a stack of its own, so that it can stop at any depth of calls and go on later.
class Fiber {
public:
    enum class Status { Fresh, Suspended, Running, Ended };

    /// Takes no stack before the first `resume`.
    Fiber(TaskContext& context, std::function<void()> function) : context_(context), function_(std::move(function)) {}
    Fiber(const Fiber&) = delete;
    Fiber& operator=(const Fiber&) = delete;
    /// Unwinds a suspended function, which runs its destructors. The fiber must not be running.
    ~Fiber();

    /// Runs a fresh or suspended function until it suspends or ends.
    void resume();
    /// Called by the function, to return from `resume`.
    void suspend(double seconds);

    Status status() const { return status_; }
    /// What the latest `suspend` was given.
    double yielded() const { return yielded_; }
    /// Why it ended, unless the function returned.
    const std::optional<std::string>& error() const { return error_; }

private:
    /// The exceptions being handled and being thrown, as the C++ ABI records them for a thread. Each stack has its own.
    struct Exceptions {
        void* caught = nullptr;
        unsigned uncaught = 0;
    };
    struct Entry;

    bool start();
    void run() noexcept;
    void swapExceptions();

    TaskContext& context_;
    void* other_ = nullptr;  ///< Where the side that is not running goes on: the function, or its resumer.
    double yielded_ = 0;
    Exceptions exceptions_;
    Status status_ = Status::Fresh;
    bool unwinding_ = false;

    Stack stack_;
    const void* resumerBottom_ = nullptr;
    std::size_t resumerSize_ = 0;
    std::function<void()> function_;
    std::optional<std::string> error_;
};

}  // namespace storyrt
