#pragma once

struct lua_State;

namespace devhost {

/// Opens those parts of Lua's libraries that neither reach outside nor differ from run to run. Every function that
/// could outlast the `Budget` is put behind a check.
void openStandardLibrary(lua_State* lua);

/// Pushes the text form of a value, which never holds an address.
void pushTextForm(lua_State* lua, int index);

}  // namespace devhost
