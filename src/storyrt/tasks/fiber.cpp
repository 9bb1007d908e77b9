/*
 * Gives a function a stack of its own from the first resume until the fiber is destroyed. `start`
 * prepares the stack, `enter` is the first code on it and jumps away for good once `run` is done,
 * and the destructor unwinds a function that is still suspended.
 */
#include "storyrt/tasks/fiber.hpp"

#include <exception>

#include <cxxabi.h>

namespace storyrt {

void Fiber::enter(fcontext::transfer_t from) {
    Fiber& fiber = *static_cast<Fiber*>(from.data);
    sanitizer::finishSwitch(nullptr, &fiber.resumerBottom_, &fiber.resumerSize_);
    fiber.other_ = from.fctx;
    fiber.run();
    fiber.status_ = Status::Ended;
    sanitizer::startSwitch(nullptr, fiber.resumerBottom_, fiber.resumerSize_);
    fcontext::jump_fcontext(fiber.other_, nullptr);
}

Fiber::~Fiber() {
    if (status_ == Status::Suspended) {
        // Makes the pending suspend throw `Unwind`. It stays set, so a function that swallows the
        // exception meets it again at its next suspend.
        unwinding_ = true;
        resume(Exceptions::ofThisThread());
    }
    if (!stack_.top) return;
    // The entry function never returned, so the sanitizer still guards its variables.
    sanitizer::unpoison(other_, static_cast<std::size_t>(stack_.top - static_cast<std::byte*>(other_)));
    context_.stacks_.giveBack(stack_);
}

bool Fiber::start() {
    const Result<Stack> stack = context_.stacks_.take();
    if (!stack) {
        // `stack_` stays empty here, so the destructor has nothing to give back.
        status_ = Status::Ended;
        error_ = stack.failure().message;
        return false;
    }
    stack_ = *stack;
    other_ = fcontext::make_fcontext(stack_.top, stack_.size(), enter);
    return true;
}

// No exception may leave, as `enter` has no caller on this stack that could catch it.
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

Fiber::Exceptions& Fiber::Exceptions::ofThisThread() {
    // The cast relies on the ABI's record beginning with these two members in this order.
    return *reinterpret_cast<Exceptions*>(abi::__cxa_get_globals());
}

}  // namespace storyrt
