#pragma once

#include <string_view>

#include "storyrt/foundation/result.hpp"
#include "storyrt/foundation/value.hpp"

namespace storyrt::host {

/// The data that definition modules read and write.
struct ModuleGlobals {
    Value def;    ///< The definition tree.
    Value debug;  ///< The debug flags.
};

/// Runs the definition modules of the content package.
class ModuleLoader {
public:
    virtual ~ModuleLoader() = default;

    /// Runs a module, named like "hearthway/scripts/data/package", and gives the globals as it left them.
    /// Tables that it shared are shared in the result, and may hold each other: the caller owns them (see `dismantle`).
    virtual Result<ModuleGlobals> load(std::string_view module, const ModuleGlobals& globals) = 0;

    /// The file extension of modules, with its dot.
    virtual std::string_view extension() const = 0;
};

}  // namespace storyrt::host
