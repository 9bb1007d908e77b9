/*
 * Passes log lines to the sink at their severity. `message`, `warning` and `error` need both
 * `enable` and their own switch, while `fatal` and `debug` write straight to the sink.
 */
#include "storyrt/foundation/log.hpp"

#include <array>
#include <cstdlib>
#include <memory>
#include <string>

#if __has_include(<execinfo.h>)
#include <execinfo.h>
#endif

namespace storyrt {
namespace {

/// A line for each call, innermost first, where the C library can tell them.
std::string callStack() {
    std::string trace = "stack traceback:";
#if __has_include(<execinfo.h>)
    std::array<void*, 64> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    // The names come as one allocated block, so a single `free` releases them all.
    const std::unique_ptr<char*, void (*)(void*)> names(backtrace_symbols(frames.data(), count), std::free);
    // Frame 0 is this function itself and is skipped. If the names could not be allocated, only
    // the heading is returned.
    for (int frame = 1; names && frame < count; ++frame) trace.append("\n\t").append(names.get()[frame]);
#endif
    return trace;
}

}  // namespace

void Log::message(std::string_view text) const {
    if (enable && messages) sink_.write(Severity::Message, text);
}

void Log::warning(std::string_view text) const {
    if (enable && warnings) sink_.write(Severity::Warning, text);
}

void Log::error(std::string_view text) const {
    if (enable && errors) sink_.write(Severity::Error, text);
}

void Log::fatal(std::string_view text) const {
    sink_.write(Severity::Fatal, text);
}

void Log::debug(std::string_view text) const {
    sink_.write(Severity::Error, text);
    sink_.write(Severity::Error, callStack());
}

void Log::hook(std::string_view functionName) const {
    // Going through `message` means that `enable` and `messages` silence these traces too.
    message(std::string("[C] : ").append(functionName));
}

}  // namespace storyrt
