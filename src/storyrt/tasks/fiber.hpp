#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include <boost/context/detail/fcontext.hpp>

#include "storyrt/tasks/sanitizer.hpp"
#include "storyrt/tasks/task_context.hpp"

namespace storyrt {

// Boost's `fiber` class switches stacks by itself when it is made, ends or is destroyed, where the sanitizer cannot be
// told. The functions below it leave every switch to us.
namespace fcontext = boost::context::detail;

/// `jump_fcontext` itself, with a result that our public header can name. Converting it would undo the tail call.
Resumer jumpToResumer(void* context, void* data) asm("jump_fcontext");
static_assert(sizeof(Resumer) == sizeof(fcontext::transfer_t));

/// A function that runs on a stack of its own, so that it can stop at any depth of calls and go on later.
/// Only this folder's sources include it.
class Fiber {
public:
    enum class Status { Fresh, Suspended, Running, Ended };

    /// The exceptions being handled and being thrown, as the C++ ABI records them for a thread. Each stack has its own.
    struct Exceptions {
        void* caught = nullptr;
        unsigned uncaught = 0;

        static Exceptions& ofThisThread();
    };

    /// Takes no stack before the first `resume`.
    Fiber(TaskContext& context, std::function<void()> function) : context_(context), function_(std::move(function)) {}
    Fiber(const Fiber&) = delete;
    Fiber& operator=(const Fiber&) = delete;
    /// Unwinds a suspended function, which runs its destructors. The fiber must not be running.
    ~Fiber();

    /// Runs a fresh or suspended function until it suspends or ends.
    void resume(Exceptions& thread);
    /// Called by the function, to return from `resume`.
    Resumer suspend(double seconds);
    /// Called by the function next, with what `suspend` gave.
    void resumed(Resumer resumer);

    /// Asks the processor for the part of the stack that `resume` reads first.
    [[gnu::always_inline]] void prefetch() const {
        __builtin_prefetch(other_);
        if (other_) __builtin_prefetch(static_cast<const std::byte*>(other_) + 64);
    }

    Status status() const { return status_; }
    /// False for a fiber made without a function, which has nothing to run.
    bool hasWork() const { return static_cast<bool>(function_); }
    /// What the latest `suspend` was given.
    double yielded() const { return yielded_; }
    /// Why it ended, unless the function returned.
    const std::optional<std::string>& error() const { return error_; }

private:
    /// No `std::exception`, so that the function's own handlers let it pass.
    struct Unwind {};

    static void enter(fcontext::transfer_t from);
    bool start();
    void run() noexcept;

    TaskContext& context_;
    void* other_ = nullptr;  ///< Where the side that is not running goes on: the function, or its resumer.
    double yielded_ = 0;
    Exceptions exceptions_;
    Status status_ = Status::Fresh;
    bool unwinding_ = false;

    Stack stack_;
    void* fakeStack_ = nullptr;
    const void* resumerBottom_ = nullptr;
    std::size_t resumerSize_ = 0;
    std::function<void()> function_;
    std::optional<std::string> error_;
};

// Both switches are inline because the processor mispredicts every return that follows one.

[[gnu::always_inline]] inline void Fiber::resume(Exceptions& thread) {
    if (status_ == Status::Fresh && !start()) return;
    Fiber* outer = std::exchange(context_.running_, this);
    status_ = Status::Running;
    const Exceptions resumers = std::exchange(thread, exceptions_);

    void* fakeStack = nullptr;
    sanitizer::startSwitch(&fakeStack, stack_.bottom, stack_.size());
    other_ = fcontext::jump_fcontext(other_, this).fctx;
    sanitizer::finishSwitch(fakeStack, nullptr, nullptr);

    exceptions_ = std::exchange(thread, resumers);
    context_.running_ = outer;
}

[[gnu::always_inline]] inline Resumer Fiber::suspend(double seconds) {
    if (unwinding_) throw Unwind{};
    yielded_ = seconds;
    status_ = Status::Suspended;
    sanitizer::startSwitch(&fakeStack_, resumerBottom_, resumerSize_);
    return jumpToResumer(other_, nullptr);
}

inline void Fiber::resumed(Resumer resumer) {
    sanitizer::finishSwitch(fakeStack_, &resumerBottom_, &resumerSize_);
    other_ = resumer.context;
    if (unwinding_) throw Unwind{};
}

}  // namespace storyrt
