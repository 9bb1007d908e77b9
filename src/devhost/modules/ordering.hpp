#pragma once

struct lua_State;

/// Replacements for the library functions whose order would differ from run to run.
namespace devhost::ordering {

/// Pushes the list of a table's keys: numbers, then texts byte by byte, then truth values, then the rest by age.
void pushKeys(lua_State* lua, int table);
/// Writes the same keys into the list at `keys`, clears what it held beyond them, and gives their count. `scratch` is
/// a second list for the work. Both may serve table after table, which then leaves no garbage behind.
long long listKeys(lua_State* lua, int table, int keys, int scratch);

/// `next` and `pairs`, in the order of `pushKeys`.
int next(lua_State* lua);
int pairs(lua_State* lua);

/// `table.sort`. Equal items keep their order.
int sort(lua_State* lua);

}  // namespace devhost::ordering
