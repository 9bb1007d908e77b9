#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace storyrt {

/// Numbers names from 0 in the order in which they are met, so that a frame indexes where a definition spells out.
class Names {
public:
    using Numbers = std::map<std::string, std::size_t, std::less<>>;

    std::size_t intern(std::string_view name) {
        auto entry = numbers_.find(name);
        if (entry == numbers_.end()) entry = numbers_.emplace(name, numbers_.size()).first;
        return entry->second;
    }

    std::optional<std::size_t> find(std::string_view name) const {
        const auto entry = numbers_.find(name);
        return entry == numbers_.end() ? std::nullopt : std::optional(entry->second);
    }

    /// In name order.
    const Numbers& all() const { return numbers_; }

private:
    Numbers numbers_;
};

}  // namespace storyrt
