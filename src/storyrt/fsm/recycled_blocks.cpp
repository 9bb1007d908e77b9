/*
 * A memory resource that reuses blocks of one size, taking the one given back last first. Other
 * requests are cut from a buffer within the object, and go to the heap when that has no room.
 */
#include "storyrt/fsm/recycled_blocks.hpp"

namespace storyrt {

RecycledBlocks::~RecycledBlocks() {
    for (void* block : spare_) {
        if (!isNearby(block)) std::pmr::new_delete_resource()->deallocate(block, bytes_, alignment_);
    }
}

void* RecycledBlocks::do_allocate(std::size_t bytes, std::size_t alignment) {
    if (spare_.empty() || !fits(bytes, alignment)) {
        if (void* block = takeNearby(bytes, alignment)) return block;
        return std::pmr::new_delete_resource()->allocate(bytes, alignment);
    }
    void* block = spare_.back();
    spare_.pop_back();
    return block;
}

void RecycledBlocks::do_deallocate(void* block, std::size_t bytes, std::size_t alignment) {
    // The first block given back settles which size is kept from then on.
    if (bytes_ == 0) {
        bytes_ = bytes;
        alignment_ = alignment;
    }
    if (fits(bytes, alignment)) {
        spare_.push_back(block);
    } else if (!isNearby(block)) {
        std::pmr::new_delete_resource()->deallocate(block, bytes, alignment);
    }
}

void* RecycledBlocks::takeNearby(std::size_t bytes, std::size_t alignment) {
    // Rounds up to the next multiple of the alignment: 20 bytes used and an alignment of 16 give
    // 35 / 16 * 16 = 32.
    const std::size_t start = (nearbyUsed_ + alignment - 1) / alignment * alignment;
    if (start + bytes > nearbyBytes) return nullptr;
    nearbyUsed_ = start + bytes;
    return nearby_ + start;
}

}  // namespace storyrt
