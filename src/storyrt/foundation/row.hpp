#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>

namespace storyrt {

/// Elements of a table in one block of memory, with their count before them: a table without any keeps one empty
/// pointer for them, and one with some keeps one block.
template <class Element>
class Row {
public:
    using value_type = Element;
    using iterator = Element*;
    using const_iterator = const Element*;

    Row() = default;
    Row(const Row& other) {
        if (other.empty()) return;
        block_ = allocate(other.size());
        // Counted as each is made, so that a failure frees those made before it.
        for (const Element& element : other) {
            new (end()) Element(element);
            ++block_->size;
        }
    }
    Row& operator=(const Row& other) {
        if (this != &other) *this = Row(other);
        return *this;
    }
    Row(Row&&) noexcept = default;
    Row& operator=(Row&&) noexcept = default;

    Element* begin() const { return block_ ? block_->elements() : nullptr; }
    Element* end() const { return begin() + size(); }
    std::size_t size() const { return block_ ? block_->size : 0; }
    std::size_t capacity() const { return block_ ? block_->capacity : 0; }
    bool empty() const { return size() == 0; }
    Element& operator[](std::size_t index) const { return begin()[index]; }

    /// Room for that many elements in all.
    void reserve(std::size_t elements) {
        if (elements > capacity()) regrow(elements);
    }
    /// Before `place`, which may be the end.
    template <class... Parts>
    void insert(Element* place, Parts&&... parts) {
        const auto index = static_cast<std::size_t>(place - begin());
        if (size() == capacity()) regrow(std::max<std::size_t>(1, 2 * size()));
        Element* first = begin() + index;
        Element* last = end();
        if (first == last) {
            new (last) Element(std::forward<Parts>(parts)...);
        } else {
            new (last) Element(std::move(*(last - 1)));
            std::move_backward(first, last - 1, last);
            *first = Element(std::forward<Parts>(parts)...);
        }
        ++block_->size;
    }
    void erase(Element* place) {
        std::move(place + 1, end(), place);
        std::destroy_at(end() - 1);
        --block_->size;
    }
    /// Keeps the first `count`.
    void truncate(std::size_t count) {
        if (count >= size()) return;
        std::destroy(begin() + count, end());
        block_->size = static_cast<std::uint32_t>(count);
    }

private:
    struct Block {
        std::uint32_t size = 0;  ///< Of the elements that have been made.
        std::uint32_t capacity = 0;
        Element* elements() { return reinterpret_cast<Element*>(this + 1); }
    };
    static_assert(sizeof(Block) % alignof(Element) == 0);
    struct Free {
        void operator()(Block* block) const {
            std::destroy_n(block->elements(), block->size);
            ::operator delete(block);
        }
    };
    using Owned = std::unique_ptr<Block, Free>;

    static Owned allocate(std::size_t capacity) {
        Owned block(new (::operator new(sizeof(Block) + capacity * sizeof(Element))) Block);
        block->capacity = static_cast<std::uint32_t>(capacity);
        return block;
    }
    /// Moves the elements into a block with room for `capacity`.
    void regrow(std::size_t capacity) {
        Owned grown = allocate(capacity);
        for (Element& element : *this) {
            new (grown->elements() + grown->size) Element(std::move(element));
            ++grown->size;
        }
        block_ = std::move(grown);
    }

    Owned block_;
};

}  // namespace storyrt
