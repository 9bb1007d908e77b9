#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "storyrt/foundation/log.hpp"
#include "storyrt/foundation/result.hpp"
#include "storyrt/foundation/table.hpp"

namespace storyrt {

/// An ordered store of tagged values, kept on disk as the table text of a list of {tag, value} pairs.
class Serializer {
public:
    Serializer() = default;
    /// Fails unless `pairs` is a list of such pairs.
    static Result<Serializer> fromList(const Value& pairs);

    void store(std::string tag, Value value);
    /// The value of the first pair with that tag.
    Value access(std::string_view tag) const;
    /// Removes the first pair with that tag, or the last, and gives its value. Empty when there is no such pair.
    /// Neither searches the pairs.
    std::optional<Value> takeFirst(std::string_view tag);
    std::optional<Value> takeLast(std::string_view tag);

    TablePtr toList() const;

    /// Replaces the file whole, or leaves it as it was and warns.
    bool saveToDisk(const std::string& filename, const Log& log) const;
    /// Runs nothing of what it reads.
    static Result<Serializer> loadFromDisk(const std::string& filename);

private:
    struct Pair {
        std::string tag;
        Value value;
        bool taken = false;
    };
    struct TagHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view tag) const { return std::hash<std::string_view>()(tag); }
    };
    /// The positions of the pairs with one tag, in order. Those from `first` to the end are left.
    struct Positions {
        std::vector<std::size_t> all;
        std::size_t first = 0;
    };
    using Index = std::unordered_map<std::string, Positions, TagHash, std::equal_to<>>;

    std::optional<Value> take(std::string_view tag, bool first);

    std::vector<Pair> data_;
    Index index_;
};

/// The value whose table text a file holds.
Result<Value> readTableFile(const std::string& filename);

}  // namespace storyrt
