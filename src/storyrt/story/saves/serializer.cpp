#include "storyrt/story/saves/serializer.hpp"

#include <algorithm>

#include "storyrt/foundation/files.hpp"
#include "storyrt/foundation/table_text.hpp"

namespace storyrt {

Result<Serializer> Serializer::fromList(const Value& pairs) {
    const Failure malformed{"it is no list of tagged values"};
    if (!pairs.table() || !pairs.table()->keyed().empty()) return malformed;

    Serializer serializer;
    for (const auto& pair : pairs.table()->items()) {
        if (!pair[1].text()) return malformed;
        serializer.store(*pair[1].text(), pair[2]);
    }
    return serializer;
}

void Serializer::store(std::string tag, Value value) {
    data_.push_back({std::move(tag), std::move(value)});
}

Value Serializer::access(std::string_view tag) const {
    const auto pair = std::ranges::find(data_, tag, &Pair::tag);
    return pair == data_.end() ? Value() : pair->value;
}

std::optional<Value> Serializer::takeFirst(std::string_view tag) {
    const auto pair = std::ranges::find(data_, tag, &Pair::tag);
    return pair == data_.end() ? std::nullopt : std::optional(take(pair));
}

std::optional<Value> Serializer::takeLast(std::string_view tag) {
    const auto pair = std::ranges::find(data_.rbegin(), data_.rend(), tag, &Pair::tag);
    return pair == data_.rend() ? std::nullopt : std::optional(take(std::prev(pair.base())));
}

Value Serializer::take(std::vector<Pair>::const_iterator pair) {
    auto value = pair->value;
    data_.erase(pair);
    return value;
}

TablePtr Serializer::toList() const {
    auto list = Table::make();
    for (const auto& [tag, value] : data_) list->append(Table::list({tag, value}));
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
