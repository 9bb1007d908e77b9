#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string_view>

namespace storyrt::fuzz {

/// Reads an input as a series of choices, a byte for each. Once it is used up, every choice is the first one.
class Choices {
public:
    explicit Choices(std::string_view input) : rest_(input) {}

    bool empty() const { return rest_.empty(); }

    /// From 0 to `count - 1`, which is at most 255.
    std::size_t below(std::size_t count) {
        const auto byte = bytes(1);
        return byte.empty() ? 0 : static_cast<unsigned char>(byte[0]) % count;
    }
    bool oneIn(std::size_t count) { return below(count) == count - 1; }

    template <class Range>
    const auto& among(const Range& options) {
        return *std::next(std::begin(options), static_cast<std::ptrdiff_t>(below(std::size(options))));
    }
    template <class T>
    T among(std::initializer_list<T> options) {
        return options.begin()[below(options.size())];
    }

    /// Fewer when there are no more.
    std::string_view bytes(std::size_t count) {
        const auto taken = rest_.substr(0, count);
        rest_.remove_prefix(taken.size());
        return taken;
    }

private:
    std::string_view rest_;
};

}  // namespace storyrt::fuzz
