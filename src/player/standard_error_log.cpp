#include "player/standard_error_log.hpp"

#include <cstdio>
#include <string>

#include <fmt/core.h>

namespace player {
namespace {

using storyrt::Severity;

std::string_view prefix(Severity severity) {
    if (severity == Severity::Message) return "";
    return severity == Severity::Warning ? "warning: " : "error: ";
}

/// Line breaks and the other control characters but the tab, with which a text could start lines of its own or move
/// over them on a terminal.
bool breaksLines(char character) {
    const auto code = static_cast<unsigned char>(character);
    return (code < 0x20 && character != '\t') || code == 0x7f;
}

/// Writes those characters as escapes, such as \n.
void appendEscaped(std::string& line, std::string_view text) {
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = start;
        while (end < text.size() && !breaksLines(text[end])) ++end;
        line.append(text.substr(start, end - start));
        if (end == text.size()) return;
        const char character = text[end];
        if (character == '\n') {
            line.append("\\n");
        } else if (character == '\r') {
            line.append("\\r");
        } else {
            line.append(fmt::format("\\x{:02x}", static_cast<unsigned char>(character)));
        }
        start = end + 1;
    }
}

}  // namespace

StandardErrorLog::StandardErrorLog() {
    std::setvbuf(stderr, nullptr, _IOFBF, 1 << 16);
}

void StandardErrorLog::write(Severity severity, std::string_view text) {
    std::string line(prefix(severity));
    appendEscaped(line, text);
    line.push_back('\n');
    std::fwrite(line.data(), 1, line.size(), stderr);
    if (severity == Severity::Fatal) std::fflush(stderr);
}

}  // namespace player
