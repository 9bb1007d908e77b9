#pragma once

#include <cstddef>
#include <vector>

#include "storyrt/foundation/result.hpp"

namespace storyrt {

/// The memory that one task runs on. It grows down from `top`, and a guard page lies below `bottom`.
struct Stack {
    std::byte* bottom = nullptr;
    std::byte* top = nullptr;

    std::size_t size() const { return static_cast<std::size_t>(top - bottom); }
};

/// Hands out stacks, and keeps a few that came back. A stack is address space: only the pages a task touches count.
class StackPool {
public:
    /// A stack takes two of the 65,530 mappings that Linux allows a process by default, and the heap needs some too.
    static constexpr std::size_t maxStacks = 30'000;

    StackPool() = default;
    StackPool(const StackPool&) = delete;
    StackPool& operator=(const StackPool&) = delete;
    ~StackPool();

    Result<Stack> take();
    void giveBack(Stack stack) noexcept;

private:
    std::vector<Stack> idle_;
    std::size_t mapped_ = 0;
};

}  // namespace storyrt
