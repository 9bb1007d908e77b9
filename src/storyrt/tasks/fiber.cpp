#include "storyrt/tasks/fiber.hpp"

#include <cstring>
#include <exception>
#include <utility>

#include <boost/context/detail/fcontext.hpp>
#include <cxxabi.h>

#include "storyrt/tasks/sanitizer.hpp"

namespace storyrt {
namespace {

// Boost's `fiber` class switches stacks by itself when it is made, ends or is destroyed, where the sanitizer cannot be
// told. The two functions below it leave every switch to us.
using boost::context::detail::jump_fcontext;
using boost::context::detail::make_fcontext;
using boost::context::detail::transfer_t;

/// No `std::exception`, so that a task's own handlers let it pass.
struct Unwind {};

}  // namespace

struct Fiber::Entry {
    static void enter(transfer_t from) {
        Fiber& fiber = *static_cast<Fiber*>(from.data);
        sanitizer::finishSwitch(nullptr, &fiber.resumerBottom_, &fiber.resumerSize_);
        fiber.other_ = from.fctx;
        fiber.run();
        fiber.status_ = Status::Ended;
        sanitizer::startSwitch(nullptr, fiber.resumerBottom_, fiber.resumerSize_);
        jump_fcontext(fiber.other_, nullptr);
    }
};

Fiber::~Fiber() {
    if (status_ == Status::Suspended) {
        unwinding_ = true;
        resume();
    }
    if (!stack_.top) return;
    // The entry function never returned, so the sanitizer still guards its variables.
    sanitizer::unpoison(other_, static_cast<std::size_t>(stack_.top - static_cast<std::byte*>(other_)));
    context_.stacks_.giveBack(stack_);
}

void Fiber::resume() {
    if (status_ == Status::Fresh && !start()) return;
    Fiber* outer = std::exchange(context_.running_, this);
    status_ = Status::Running;
    swapExceptions();

    void* fakeStack = nullptr;
    sanitizer::startSwitch(&fakeStack, stack_.bottom, stack_.size());
    other_ = jump_fcontext(other_, this).fctx;
    sanitizer::finishSwitch(fakeStack, nullptr, nullptr);

    swapExceptions();
    context_.running_ = outer;
}

void Fiber::suspend(double seconds) {
    if (unwinding_) throw Unwind{};
    yielded_ = seconds;
    status_ = Status::Suspended;

    void* fakeStack = nullptr;
    sanitizer::startSwitch(&fakeStack, resumerBottom_, resumerSize_);
    other_ = jump_fcontext(other_, nullptr).fctx;
    sanitizer::finishSwitch(fakeStack, &resumerBottom_, &resumerSize_);

    if (unwinding_) throw Unwind{};
}

bool Fiber::start() {
    const Result<Stack> stack = context_.stacks_.take();
    if (!stack) {
        status_ = Status::Ended;
        error_ = stack.failure().message;
        return false;
    }
    stack_ = *stack;
    other_ = make_fcontext(stack_.top, stack_.size(), Entry::enter);
    return true;
}

void Fiber::run() noexcept {
    try {
        function_();
    } catch (const Unwind&) {
        return;
    } catch (const std::exception& exception) {
        error_ = exception.what();
    } catch (...) {
        error_ = "unknown error";
    }
}

void Fiber::swapExceptions() {
    void* thread = abi::__cxa_get_globals();
    const Exceptions own = exceptions_;
    std::memcpy(static_cast<void*>(&exceptions_), thread, sizeof own);
    std::memcpy(thread, &own, sizeof own);
}

}  // namespace storyrt
