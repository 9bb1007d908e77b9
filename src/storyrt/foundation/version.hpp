#pragma once

#include <string>
#include <string_view>

#include "storyrt/foundation/log.hpp"
#include "storyrt/foundation/value.hpp"

namespace storyrt {

/// The version of a story's content.
struct Version {
    std::string versionString;
    int majorVersion = 0;
    int minorVersion = 0;
    int patchVersion = 0;
};

/// Reads three groups of digits joined by dots, like "2.3.45". Any other text warns and leaves the numbers 0.
Version version(std::string_view text, const Log& log);

/// A new table of the four fields.
Value toValue(const Version& parsed);

}  // namespace storyrt
