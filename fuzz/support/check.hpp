#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace storyrt::fuzz {

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline void print(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

/// Whether the environment asks to see what an input does.
inline bool isVerbose() {
    return std::getenv("FUZZ_VERBOSE") != nullptr;
}

/// Ends the run as a finding unless the promise is kept.
inline void check(bool kept, std::string_view promise) {
    if (kept) return;
    std::fputs("Broken promise: ", stderr);
    print(promise);
    std::abort();
}

}  // namespace storyrt::fuzz
