#pragma once

#include <cstddef>
#include <cstdint>

namespace storyrt {

/// Asks memory for every cache line that the bytes lie on, without waiting for them. Always inlined: a call that only
/// asks memory counts as doing nothing, and the compiler may drop it.
[[gnu::always_inline]] inline void prefetchBytes(const void* first, std::size_t bytes) {
    constexpr std::uintptr_t line = 64;
    const auto start = reinterpret_cast<std::uintptr_t>(first);
    for (std::uintptr_t at = start & ~(line - 1); at < start + bytes; at += line) {
        __builtin_prefetch(reinterpret_cast<const void*>(at));
    }
}

}  // namespace storyrt
