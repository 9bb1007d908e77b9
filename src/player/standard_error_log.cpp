#include "player/standard_error_log.hpp"

#include <algorithm>
#include <cstdio>
#include <string>

namespace player {
namespace {

using storyrt::Severity;

std::string_view prefix(Severity severity) {
    if (severity == Severity::Message) return "";
    return severity == Severity::Warning ? "warning: " : "error: ";
}

}  // namespace

StandardErrorLog::StandardErrorLog() {
    std::setvbuf(stderr, nullptr, _IOFBF, 1 << 16);
}

void StandardErrorLog::write(Severity severity, std::string_view text) {
    std::string lines;
    do {
        const std::string_view line = text.substr(0, text.find('\n'));
        lines.append(prefix(severity)).append(line).push_back('\n');
        text.remove_prefix(std::min(line.size() + 1, text.size()));
    } while (!text.empty());
    std::fwrite(lines.data(), 1, lines.size(), stderr);
    if (severity == Severity::Fatal) std::fflush(stderr);
}

}  // namespace player
