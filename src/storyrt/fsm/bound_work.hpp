#pragma once

#include <memory>
#include <memory_resource>

#include "storyrt/fsm/call.hpp"

namespace storyrt {

/// The work of a command or condition, bound to the arguments that a state gives it. Unlike a `std::function` it is
/// kept in the memory that it is given, beside the states that call it.
template <class Outcome>
class BoundWork {
public:
    template <class Work>
    BoundWork(Work work, std::pmr::memory_resource& memory)
        : work_(std::allocate_shared<Work>(std::pmr::polymorphic_allocator<>(&memory), std::move(work))),
          run_([](const void* kept, const Call& call) -> Outcome { return (*static_cast<const Work*>(kept))(call); }) {}

    Outcome operator()(const Call& call) const { return run_(work_.get(), call); }
    /// Asks memory for what the work keeps, without waiting for it.
    [[gnu::always_inline]] void prefetch() const {
        __builtin_prefetch(work_.get());
        __builtin_prefetch(static_cast<const char*>(work_.get()) + 64);
    }

private:
    std::shared_ptr<const void> work_;
    Outcome (*run_)(const void*, const Call&);
};

}  // namespace storyrt
