/*
 * Keeps a table's entries in either the sorted row or the tree, never both: a set `tree_` means
 * that the row is empty and every method works on the tree. `assign` makes the switch through
 * `moveToTree`, and removing entries does not undo it. Both forms order entries through
 * `KeyOrder`, so lookups and walks give the same results in either.
 */
#include "storyrt/foundation/keyed.hpp"

#include <algorithm>
#include <functional>

namespace storyrt {

bool Keyed::KeyOrder::operator()(const Value& a, const Value& b) const {
    if (a.kind() != b.kind()) return a.kind() < b.kind();
    switch (a.kind()) {
        case Value::Kind::Boolean: return a.boolean() < b.boolean();
        case Value::Kind::Number: return a.number() < b.number();
        case Value::Kind::Text: return *a.text() < *b.text();
        default: return std::less<>()(a.table(), b.table());
    }
}

bool Keyed::KeyOrder::operator()(const Value& a, std::string_view b) const {
    // A text key compares by its bytes, another kind by its place before or after texts, just as
    // two values would. Lookups by bare name therefore need no `Value` and still agree with the
    // stored order.
    return a.text() ? *a.text() < b : a.kind() < Value::Kind::Text;
}

bool Keyed::KeyOrder::operator()(std::string_view a, const Value& b) const {
    return b.text() ? a < *b.text() : Value::Kind::Text < b.kind();
}

Keyed::Keyed(const Keyed& other)
    : row_(other.row_), tree_(other.tree_ ? std::make_unique<Tree>(*other.tree_) : nullptr) {}

Keyed& Keyed::operator=(const Keyed& other) {
    // The copy is complete before anything here changes, so a throw while copying leaves this
    // table as it was.
    if (this != &other) *this = Keyed(other);
    return *this;
}

template <class Key>
const Value* Keyed::findIn(const Key& key) const {
    if (tree_) {
        const auto entry = tree_->find(key);
        return entry == tree_->end() ? nullptr : &entry->second;
    }
    const auto entry = std::lower_bound(row_.begin(), row_.end(), key, EntryOrder());
    // `lower_bound` gives the first entry not below the key. It is a match only if the key is not
    // below it either.
    return entry == row_.end() || EntryOrder()(key, *entry) ? nullptr : &entry->second;
}

const Value* Keyed::find(const Value& key) const {
    return findIn(key);
}

const Value* Keyed::find(std::string_view name) const {
    return findIn(name);
}

void Keyed::assign(Value key, Value value) {
    if (!tree_) {
        // Readers give most tables their keys in order.
        if (row_.empty() || KeyOrder()((row_.end() - 1)->first, key)) {
            if (row_.size() < mostInRow) return row_.insert(row_.end(), std::move(key), std::move(value));
        } else if (const auto entry = std::lower_bound(row_.begin(), row_.end(), key, EntryOrder());
                   !EntryOrder()(key, *entry)) {
            // The key is not above the last entry here, so `entry` is never the end. Replacing
            // needs no room, so a full row of 32 stays a row.
            return void(entry->second = std::move(value));
        } else if (row_.size() < mostInRow) {
            return row_.insert(entry, std::move(key), std::move(value));
        }
        // Only a new key that finds the row full gets here: the 33rd entry.
        moveToTree();
    }
    const auto entry = tree_->lower_bound(key);
    // The position found doubles as the hint, which spares a second search.
    if (entry == tree_->end() || EntryOrder()(key, *entry))
        return void(tree_->emplace_hint(entry, std::move(key), std::move(value)));
    // The tree orders by keys alone.
    const_cast<Value&>(entry->second) = std::move(value);
}

Value Keyed::take(const Value& key) {
    if (tree_) {
        const auto entry = tree_->find(key);
        // Entries in a set are const; extracting the node first lets the value be moved out.
        return entry == tree_->end() ? Value() : std::move(tree_->extract(entry).value().second);
    }
    const auto entry = std::lower_bound(row_.begin(), row_.end(), key, EntryOrder());
    if (entry == row_.end() || EntryOrder()(key, *entry)) return {};
    Value taken = std::move(entry->second);
    row_.erase(entry);
    return taken;
}

void Keyed::reserve(std::size_t entries) {
    if (!tree_ && entries <= mostInRow) row_.reserve(entries);
}

void Keyed::clear() {
    row_ = {};
    tree_.reset();
}

void Keyed::moveToTree() {
    tree_ = std::make_unique<Tree>();
    // The row is sorted already, so each entry belongs at the end and the hint is always right.
    for (Entry& entry : row_) tree_->emplace_hint(tree_->end(), std::move(entry));
    row_ = {};
}

}  // namespace storyrt
