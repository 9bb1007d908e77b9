#pragma once

#include <string_view>

#include "devhost/names.hpp"
#include "storyrt/foundation/log.hpp"

struct lua_State;

namespace devhost {

// Tables may be nested to any depth and may hold each other; those that are shared stay shared.

/// Whole numbers become integers.
void pushValue(lua_State* lua, const Value& value);

/// Leaves out what is not data, such as functions and keys that are tables, with a warning that gives its path.
Value valueAt(lua_State* lua, int index, const storyrt::Log& log);

/// The value must be a text or a number.
std::string_view textAt(lua_State* lua, int index);

}  // namespace devhost
