#pragma once

#include <cstddef>
#include <memory_resource>
#include <vector>

namespace storyrt {

/// Memory that keeps the blocks given back to it for the next requests of the same size. A machine makes its states
/// from it, so that once it has been through a few of them, entering a state takes no memory of the system. The first
/// blocks lie within it, beside the rest of the machine, which a tick reads too.
class RecycledBlocks final : public std::pmr::memory_resource {
public:
    RecycledBlocks() = default;
    RecycledBlocks(const RecycledBlocks&) = delete;
    RecycledBlocks& operator=(const RecycledBlocks&) = delete;
    ~RecycledBlocks() override;

private:
    /// Room for a machine's first two states.
    static constexpr std::size_t nearbyBytes = 1024;

    void* do_allocate(std::size_t bytes, std::size_t alignment) override;
    void do_deallocate(void* block, std::size_t bytes, std::size_t alignment) override;
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

    bool fits(std::size_t bytes, std::size_t alignment) const { return bytes == bytes_ && alignment == alignment_; }
    bool isNearby(const void* block) const { return block >= nearby_ && block < nearby_ + nearbyBytes; }
    /// Null when there is no more room.
    void* takeNearby(std::size_t bytes, std::size_t alignment);

    /// Those of the first block given back: a machine's requests are all of one size.
    std::size_t bytes_ = 0;
    std::size_t alignment_ = 0;
    std::vector<void*> spare_;
    std::size_t nearbyUsed_ = 0;
    alignas(64) std::byte nearby_[nearbyBytes];
};

}  // namespace storyrt
