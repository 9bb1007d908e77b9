#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#include "storyrt/foundation/value.hpp"

namespace storyrt {

/// A few entries of a table in one block of memory, with their count before them: a table without such entries keeps
/// one empty pointer for them, and one with some keeps one block.
class EntryRow {
public:
    using Entry = std::pair<Value, Value>;

    EntryRow() = default;
    EntryRow(const EntryRow& other);
    EntryRow& operator=(const EntryRow&) = delete;
    EntryRow(EntryRow&&) noexcept = default;
    EntryRow& operator=(EntryRow&&) noexcept = default;

    Entry* begin() const { return block_ ? block_->entries() : nullptr; }
    Entry* end() const { return begin() + size(); }
    std::size_t size() const { return block_ ? block_->size : 0; }
    bool empty() const { return size() == 0; }

    /// Room for that many entries in all.
    void reserve(std::size_t entries);
    /// Before `place`, which may be the end.
    void insert(Entry* place, Value key, Value value);
    void erase(Entry* place);

private:
    struct Block {
        std::uint32_t size = 0;  ///< Of the entries that have been made.
        std::uint32_t capacity = 0;
        Entry* entries() { return reinterpret_cast<Entry*>(this + 1); }
    };
    static_assert(sizeof(Block) % alignof(Entry) == 0);
    struct Free {
        void operator()(Block* block) const;
    };
    using Owned = std::unique_ptr<Block, Free>;

    static Owned allocate(std::size_t capacity);
    /// Moves the entries into a block with room for `capacity`.
    void regrow(std::size_t capacity);

    Owned block_;
};

}  // namespace storyrt
