#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace storyrt {

/// Numbers names from 0 in the order in which they are met, so that a frame indexes where a definition spells out.
class Names {
public:
    using Numbers = std::map<std::string, std::size_t, std::less<>>;
    /// Names with their numbers, in the order in which `intern` met them. The views last as long as the names.
    using Met = std::vector<std::pair<std::string_view, std::size_t>>;

    std::size_t intern(std::string_view name) {
        auto entry = numbers_.find(name);
        if (entry == numbers_.end()) entry = numbers_.emplace(name, numbers_.size()).first;
        if (met_) met_->emplace_back(entry->first, entry->second);
        return entry->second;
    }

    /// Notes in `met` every name that `intern` meets from now on; null stops it.
    void noteIn(Met* met) { met_ = met; }

    std::optional<std::size_t> find(std::string_view name) const {
        const auto entry = numbers_.find(name);
        return entry == numbers_.end() ? std::nullopt : std::optional(entry->second);
    }

    /// In name order.
    const Numbers& all() const { return numbers_; }

private:
    Numbers numbers_;
    Met* met_ = nullptr;
};

}  // namespace storyrt
