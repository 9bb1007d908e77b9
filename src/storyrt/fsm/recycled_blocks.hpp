#pragma once

#include <memory_resource>
#include <vector>

namespace storyrt {

/// Memory that keeps the blocks given back to it for the next requests of the same size. A machine makes its states
/// from it, so that once it has been through a few of them, entering a state takes no memory of the system.
class RecycledBlocks final : public std::pmr::memory_resource {
public:
    RecycledBlocks() = default;
    RecycledBlocks(const RecycledBlocks&) = delete;
    RecycledBlocks& operator=(const RecycledBlocks&) = delete;
    ~RecycledBlocks() override;

private:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override;
    void do_deallocate(void* block, std::size_t bytes, std::size_t alignment) override;
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

    bool fits(std::size_t bytes, std::size_t alignment) const { return bytes == bytes_ && alignment == alignment_; }

    /// Those of the first block given back: a machine's requests are all of one size.
    std::size_t bytes_ = 0;
    std::size_t alignment_ = 0;
    std::vector<void*> spare_;
};

}  // namespace storyrt
