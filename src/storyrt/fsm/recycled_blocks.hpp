#pragma once

#include <algorithm>
#include <cstddef>
#include <new>
#include <vector>

namespace storyrt {

/// Memory for objects of one kind that come and go, in blocks of `bytes`: those given back are kept for the next. A
/// machine makes its states from it, so that once it has been through a few of them, entering a state takes no memory
/// of the system. The first blocks lie within it, beside the rest of the machine, which a tick reads too.
template <std::size_t blockBytes, std::size_t blockAlignment>
class RecycledBlocks {
public:
    static constexpr std::size_t bytes = blockBytes;
    static constexpr std::size_t alignment = blockAlignment;
    /// Room for the state that a machine is in, and the next.
    static constexpr std::size_t nearbyBlocks = 2;
    static_assert(bytes % alignment == 0, "each block within it must be aligned");

    RecycledBlocks() = default;
    RecycledBlocks(const RecycledBlocks&) = delete;
    RecycledBlocks& operator=(const RecycledBlocks&) = delete;
    ~RecycledBlocks() {
        for (void* block : spare_) {
            if (!isNearby(block)) ::operator delete(block, std::align_val_t(alignment));
        }
    }

    void* take() {
        if (!spare_.empty()) {
            void* block = spare_.back();
            spare_.pop_back();
            return block;
        }
        if (nearbyUsed_ < nearbyBlocks) return nearby_ + bytes * nearbyUsed_++;
        return ::operator new(bytes, std::align_val_t(alignment));
    }

    void giveBack(void* block) { spare_.push_back(block); }

private:
    bool isNearby(const void* block) const { return block >= nearby_ && block < nearby_ + sizeof nearby_; }

    std::vector<void*> spare_;
    std::size_t nearbyUsed_ = 0;
    alignas(std::max(alignment, std::size_t{64})) std::byte nearby_[nearbyBlocks * bytes];
};

/// Takes the objects that `std::allocate_shared` makes from `Blocks`, one at a time. Whether one fits a block is
/// checked when it is compiled, for the type that it really allocates: the object with the counts beside it.
template <class T, class Blocks>
class BlockAllocator {
public:
    using value_type = T;

    explicit BlockAllocator(Blocks& blocks) : blocks_(&blocks) {}
    template <class Other>
    BlockAllocator(const BlockAllocator<Other, Blocks>& other) : blocks_(other.blocks()) {}

    T* allocate(std::size_t count) {
        static_assert(sizeof(T) <= Blocks::bytes && alignof(T) <= Blocks::alignment, "a block must hold it");
        if (count != 1) throw std::bad_array_new_length();
        return static_cast<T*>(blocks_->take());
    }
    void deallocate(T* object, std::size_t) { blocks_->giveBack(object); }

    Blocks* blocks() const { return blocks_; }
    template <class Other>
    bool operator==(const BlockAllocator<Other, Blocks>& other) const {
        return blocks_ == other.blocks();
    }

private:
    Blocks* blocks_;
};

}  // namespace storyrt
