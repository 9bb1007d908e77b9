#pragma once

#include <string>

struct lua_State;

namespace devhost {

/// Where modules are found.
struct ModuleSource {
    std::string package;  ///< The name that full module names begin with.
    std::string folder;
};

/// Defines `require`, which runs each module once. It takes "PACKAGE/scripts/data/NAME" and plain "NAME".
/// The source must outlive the state.
void openRequire(lua_State* lua, ModuleSource& source);

}  // namespace devhost
