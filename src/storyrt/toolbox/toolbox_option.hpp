#pragma once

#include <functional>
#include <optional>
#include <string>

#include "storyrt/foundation/result.hpp"
#include "storyrt/foundation/table.hpp"

namespace storyrt {

class Stage;

/// It needs `accessorFns` or `globalVar`.
struct OptionDescription {
    struct Accessors {
        std::function<bool()> get;
        std::function<void(bool)> set;
    };

    std::string name;
    std::optional<Accessors> accessorFns;
    /// Names joined by dots. The first is `debug`, `def` or one of the project's globals: "debug.overlay".
    std::string globalVar;
};

/// A switch in the toolbox's Options menu.
struct ToolboxOption {
    /// A path is followed anew at every call. While it leads nowhere the option is off, and setting it warns.
    static Result<ToolboxOption> make(const OptionDescription& description, const Stage& stage,
                                      const TablePtr& globals);

    std::string name;
    std::function<bool()> get;
    std::function<void(bool)> set;
};

}  // namespace storyrt
