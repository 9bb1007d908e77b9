#pragma once

#include <string_view>

#include "storyrt/foundation/result.hpp"
#include "storyrt/foundation/value.hpp"

namespace storyrt::host {

/// Runs the lines that a developer types, in the engine's scripting language.
class Console {
public:
    virtual ~Console() = default;

    /// The name of that language, for a person.
    virtual std::string_view language() const = 0;

    /// Fails only for a line that does not compile. Otherwise it gives the line's first result, or the message of the
    /// error that stopped it. With a `sandbox`, the line's global names are that table's entries.
    virtual Result<Value> run(std::string_view line, Table* sandbox) = 0;
};

}  // namespace storyrt::host
