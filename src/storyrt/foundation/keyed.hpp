#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <set>
#include <string_view>
#include <utility>

#include "storyrt/foundation/row.hpp"
#include "storyrt/foundation/value.hpp"

namespace storyrt {

/// The entries of a table under keys, in key order: truth values, then numbers, then texts byte by byte, then tables,
/// so that walks over a table repeat exactly. It never holds nil.
///
/// A few entries lie in a sorted row, which takes a third of the memory of a tree's nodes; past `mostInRow` they move
/// to a tree, where an entry that comes out of order costs no more than one in order, whatever the table's size.
class Keyed {
public:
    using Entry = std::pair<Value, Value>;
    static constexpr std::size_t mostInRow = 32;

    struct KeyOrder {
        using is_transparent = void;
        bool operator()(const Value& a, const Value& b) const;
        bool operator()(const Value& a, std::string_view b) const;
        bool operator()(std::string_view a, const Value& b) const;
    };

private:
    /// Orders entries by their keys alone, so that a value may change in place.
    struct EntryOrder {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return KeyOrder()(keyOf(a), keyOf(b));
        }
        static const Value& keyOf(const Entry& entry) { return entry.first; }
        static const Value& keyOf(const Value& key) { return key; }
        static std::string_view keyOf(std::string_view name) { return name; }
    };
    using Tree = std::set<Entry, EntryOrder>;

public:
    class Iterator {
    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;
        using pointer = const Entry*;
        using reference = const Entry&;

        Iterator() = default;
        explicit Iterator(const Entry* inRow) : inRow_(inRow) {}
        explicit Iterator(Tree::const_iterator inTree) : inTree_(inTree), isInTree_(true) {}

        reference operator*() const { return isInTree_ ? *inTree_ : *inRow_; }
        pointer operator->() const { return &**this; }
        Iterator& operator++() {
            isInTree_ ? void(++inTree_) : void(++inRow_);
            return *this;
        }
        Iterator& operator--() {
            isInTree_ ? void(--inTree_) : void(--inRow_);
            return *this;
        }
        Iterator operator++(int) {
            Iterator was = *this;
            ++*this;
            return was;
        }
        Iterator operator--(int) {
            Iterator was = *this;
            --*this;
            return was;
        }
        bool operator==(const Iterator& other) const {
            return isInTree_ ? inTree_ == other.inTree_ : inRow_ == other.inRow_;
        }

    private:
        const Entry* inRow_ = nullptr;
        Tree::const_iterator inTree_{};
        bool isInTree_ = false;
    };

    Keyed() = default;
    Keyed(const Keyed& other);
    Keyed& operator=(const Keyed& other);
    Keyed(Keyed&&) noexcept = default;
    Keyed& operator=(Keyed&&) noexcept = default;

    Iterator begin() const { return tree_ ? Iterator(tree_->begin()) : Iterator(row_.begin()); }
    Iterator end() const { return tree_ ? Iterator(tree_->end()) : Iterator(row_.end()); }
    std::reverse_iterator<Iterator> rbegin() const { return std::reverse_iterator(end()); }
    std::reverse_iterator<Iterator> rend() const { return std::reverse_iterator(begin()); }
    std::size_t size() const { return tree_ ? tree_->size() : row_.size(); }
    bool empty() const { return size() == 0; }

    /// Null when no entry has the key.
    const Value* find(const Value& key) const;
    const Value* find(std::string_view name) const;

    /// Stores the value under the key, in place of what was there.
    void assign(Value key, Value value);
    /// The value under the key, which leaves the table; nil when there is none.
    Value take(const Value& key);
    void erase(const Value& key) { take(key); }
    /// Room for that many entries, when they fit the row.
    void reserve(std::size_t entries);
    void clear();

private:
    template <class Key>
    const Value* findIn(const Key& key) const;
    void moveToTree();

    Row<Entry> row_;
    std::unique_ptr<Tree> tree_;
};

}  // namespace storyrt
