/*
 * Keeps pairs in the order they were stored, with an index from each tag to the positions of its
 * pairs, so that a lookup need not search them. Taking a pair only marks it, which keeps the other
 * positions valid. Writing goes through `toList`, which leaves out taken pairs, and loading
 * through `fromList`.
 */
#include "storyrt/story/saves/serializer.hpp"

#include "storyrt/foundation/files.hpp"
#include "storyrt/foundation/table_text.hpp"

namespace storyrt {

// An empty list is accepted and gives an empty store. One pair without a text tag refuses the
// whole list; a missing value is not checked for.
Result<Serializer> Serializer::fromList(const Value& pairs) {
    const Failure malformed{"it is no list of tagged values"};
    if (!pairs.table() || !pairs.table()->keyed().empty()) return malformed;

    Serializer serializer;
    serializer.data_.reserve(pairs.table()->items().size());
    serializer.index_.reserve(pairs.table()->items().size());
    for (const auto& pair : pairs.table()->items()) {
        if (!pair[1].text()) return malformed;
        serializer.store(std::string(*pair[1].text()), pair[2]);
    }
    return serializer;
}

void Serializer::store(std::string tag, Value value) {
    // Indexing comes first, because the push moves the tag away, and the size before it is the new
    // pair's position.
    index_[tag].all.push_back(data_.size());
    data_.push_back({std::move(tag), std::move(value)});
}

Value Serializer::access(std::string_view tag) const {
    const auto found = index_.find(tag);
    if (found == index_.end()) return {};
    const auto& [all, first] = found->second;
    return first < all.size() ? data_[all[first]].value : Value();
}

std::optional<Value> Serializer::takeFirst(std::string_view tag) {
    return take(tag, true);
}

std::optional<Value> Serializer::takeLast(std::string_view tag) {
    return take(tag, false);
}

// After storing a, b, a, the positions of a are {0, 2}. Taking the last pops 2; taking the first
// then gives 0 and raises `first` to 1, which equals the size, so a third take is empty.
std::optional<Value> Serializer::take(std::string_view tag, bool first) {
    const auto found = index_.find(tag);
    if (found == index_.end() || found->second.first == found->second.all.size()) return std::nullopt;
    auto& positions = found->second;
    auto& pair = data_[first ? positions.all[positions.first++] : positions.all.back()];
    if (!first) positions.all.pop_back();
    pair.taken = true;
    return std::move(pair.value);
}

TablePtr Serializer::toList() const {
    auto list = Table::make();
    for (const auto& [tag, value, taken] : data_) {
        if (!taken) list->append(Table::list({tag, value}));
    }
    return list;
}

bool Serializer::saveToDisk(const std::string& filename, const Log& log) const {
    const auto written = serialize(*toList(), filename);
    if (!written) {
        log.warning("File could not be written: " + filename);
        log.message(written.failure().message);
    }
    return static_cast<bool>(written);
}

Result<Serializer> Serializer::loadFromDisk(const std::string& filename) {
    const auto pairs = readTableFile(filename);
    return pairs ? fromList(*pairs) : pairs.failure();
}

Result<Value> readTableFile(const std::string& filename) {
    const auto text = readFile(filename);
    return text ? table_text::read(*text) : text.failure();
}

}  // namespace storyrt
