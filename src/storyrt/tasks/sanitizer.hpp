#pragma once

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define STORYRT_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define STORYRT_ADDRESS_SANITIZER
#endif
#endif

#ifdef STORYRT_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#endif

/// AddressSanitizer reports false errors unless it is told of every change of stack. Other builds tell nobody.
namespace storyrt::sanitizer {

#ifdef STORYRT_ADDRESS_SANITIZER
inline constexpr bool enabled = true;
inline constexpr auto startSwitch = __sanitizer_start_switch_fiber;
inline constexpr auto finishSwitch = __sanitizer_finish_switch_fiber;
inline constexpr auto unpoison = __asan_unpoison_memory_region;
#else
inline constexpr bool enabled = false;
inline void startSwitch(void**, const void*, std::size_t) {}
inline void finishSwitch(void*, const void**, std::size_t*) {}
inline void unpoison(const void*, std::size_t) {}
#endif

}  // namespace storyrt::sanitizer
