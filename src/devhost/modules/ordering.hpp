#pragma once

struct lua_State;

/// Replacements for the library functions whose order would differ from run to run.
namespace devhost::ordering {

/// Pushes the list of a table's keys: numbers, then texts byte by byte, then truth values, then the rest by age.
void pushKeys(lua_State* lua, int table);

/// `next` and `pairs`, in the order of `pushKeys`.
int next(lua_State* lua);
int pairs(lua_State* lua);

/// `table.sort`. Equal items keep their order.
int sort(lua_State* lua);

}  // namespace devhost::ordering
