/*
 * Manages a growable row of key and value pairs that shares one allocation with its header. The
 * entries lie directly behind the header, and `size` counts the constructed ones, so every step
 * that makes or destroys an entry must keep it exact for `Free` to clean up correctly.
 */
#include "storyrt/foundation/entry_row.hpp"

#include <algorithm>
#include <new>

namespace storyrt {

void EntryRow::Free::operator()(Block* block) const {
    // Only the first `size` places hold objects; the rest up to the capacity is raw memory.
    std::destroy_n(block->entries(), block->size);
    ::operator delete(block);
}

auto EntryRow::allocate(std::size_t capacity) -> Owned {
    Owned block(new (::operator new(sizeof(Block) + capacity * sizeof(Entry))) Block);
    block->capacity = static_cast<std::uint32_t>(capacity);
    return block;
}

EntryRow::EntryRow(const EntryRow& other) {
    if (other.empty()) return;
    block_ = allocate(other.size());
    // Counted as each is made, so that a failure frees those made before it.
    for (const Entry& entry : other) {
        new (end()) Entry(entry);
        ++block_->size;
    }
}

void EntryRow::reserve(std::size_t entries) {
    if (entries > (block_ ? block_->capacity : 0)) regrow(entries);
}

void EntryRow::regrow(std::size_t capacity) {
    Owned grown = allocate(capacity);
    for (Entry& entry : *this) {
        // Constructs into raw memory and counts along. The old block, with its moved-from entries,
        // is freed by the assignment after the loop.
        new (grown->entries() + grown->size) Entry(std::move(entry));
        ++grown->size;
    }
    block_ = std::move(grown);
}

void EntryRow::insert(Entry* place, Value key, Value value) {
    // Kept as an index, because growing frees the block that `place` points into.
    const auto index = static_cast<std::size_t>(place - begin());
    // The capacity doubles from 1 to 2, 4 and so on.
    if (!block_ || block_->size == block_->capacity) regrow(std::max<std::size_t>(1, 2 * size()));
    Entry* first = begin() + index;
    Entry* last = end();
    if (first == last) {
        new (last) Entry(std::move(key), std::move(value));
    } else {
        // The place behind the last entry is raw memory, so it is constructed, while the others
        // are assigned. Inserting b before c in a, c, d constructs d one place on, moves c over
        // the old d and assigns b to c's place.
        new (last) Entry(std::move(*(last - 1)));
        std::move_backward(first, last - 1, last);
        *first = Entry(std::move(key), std::move(value));
    }
    ++block_->size;
}

void EntryRow::erase(Entry* place) {
    // Closes the gap in order and leaves a moved-from entry at the end to destroy. `place` must be
    // an entry, not the end.
    std::move(place + 1, end(), place);
    std::destroy_at(end() - 1);
    --block_->size;
}

}  // namespace storyrt
