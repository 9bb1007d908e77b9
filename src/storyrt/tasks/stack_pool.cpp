#include "storyrt/tasks/stack_pool.hpp"

#include <sys/mman.h>

#include "storyrt/tasks/sanitizer.hpp"

namespace storyrt {
namespace {

/// Room for the deepest nesting that content is allowed. Instrumented calls take several times as much.
constexpr std::size_t stackBytes = std::size_t{sanitizer::enabled ? 4 : 1} << 20;
/// With it a mapping is an odd number of 4 KB pages, which spreads the stacks over the processor's page cache.
constexpr std::size_t guardBytes = std::size_t{68} << 10;
constexpr std::size_t maxIdle = 64;

/// Stacks that all began at the same place in a page would compete for the same few lines of the processor's cache.
std::size_t stagger(std::size_t index) {
    return index % 48 * 64;
}

void unmap(Stack stack) {
    munmap(stack.bottom - guardBytes, guardBytes + stackBytes);
}

}  // namespace

StackPool::~StackPool() {
    for (const Stack stack : idle_) unmap(stack);
}

Result<Stack> StackPool::take() {
    if (!idle_.empty()) {
        const Stack stack = idle_.back();
        idle_.pop_back();
        return stack;
    }
    if (mapped_ == maxStacks) return Failure{"too many tasks are running"};
    idle_.reserve(maxIdle);

    void* memory =
        mmap(nullptr, guardBytes + stackBytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (memory == MAP_FAILED) return Failure{"no memory for the task's stack"};
    std::byte* bottom = static_cast<std::byte*>(memory) + guardBytes;
    const Stack stack{bottom, bottom + stackBytes - stagger(mapped_)};
    if (mprotect(bottom, stackBytes, PROT_READ | PROT_WRITE) != 0) {
        unmap(stack);
        return Failure{"no memory for the task's stack"};
    }
    ++mapped_;
    return stack;
}

void StackPool::giveBack(Stack stack) noexcept {
    if (idle_.size() < maxIdle) {
        idle_.push_back(stack);
    } else {
        unmap(stack);
        --mapped_;
    }
}

}  // namespace storyrt
