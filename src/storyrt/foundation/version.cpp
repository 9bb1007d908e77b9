/*
 * Splits a version text at its first and last dot, reads the three parts as whole numbers, and
 * turns the result into a table for content to read. A text that does not fit is kept as it is,
 * with a warning, so the caller gets a `Version` either way.
 */
#include "storyrt/foundation/version.hpp"

#include <fmt/core.h>

#include "storyrt/foundation/table.hpp"

namespace storyrt {
namespace {

// The digits are checked first because `toNumber` also takes blanks and "0x" numbers. A group too
// large for `int` is held at its maximum by `toInt`.
std::optional<int> digitGroup(std::string_view text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    return toInt(toNumber(text).value_or(0));
}

}  // namespace

Version version(std::string_view text, const Log& log) {
    const auto firstDot = text.find('.');
    const auto lastDot = text.rfind('.');
    if (firstDot != lastDot) {
        const auto first = digitGroup(text.substr(0, firstDot));
        const auto second = digitGroup(text.substr(firstDot + 1, lastDot - firstDot - 1));
        const auto third = digitGroup(text.substr(lastDot + 1));
        if (first && second && third) return {std::string(text), *first, *second, *third};
    }
    log.warning(fmt::format("Malformed version string passed to version(): {}", text));
    return {std::string(text)};
}

Value toValue(const Version& parsed) {
    return Table::record({{"versionString", parsed.versionString},
                          {"majorVersion", parsed.majorVersion},
                          {"minorVersion", parsed.minorVersion},
                          {"patchVersion", parsed.patchVersion}});
}

}  // namespace storyrt
