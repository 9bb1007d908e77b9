/*
 * Gives table walks and sorting an order that doesn't depend on addresses where a serial can
 * decide instead. Keys are gathered into a list and sorted by `keyPrecedes`; `table.sort` uses the
 * same merge sort with the script's comparison. `next` keeps the key list of each table's latest
 * walk in the registry and finds its place in it again by binary search. Sorting charges the
 * budget for each comparison, so it can raise a Lua error midway.
 */
#include "devhost/modules/ordering.hpp"

#include <algorithm>
#include <numeric>
#include <vector>

#include <lauxlib.h>
#include <lua.h>

#include "devhost/modules/budget.hpp"
#include "devhost/modules/conversion.hpp"

namespace devhost::ordering {
namespace {

/// Says whether the value below the top of the stack comes before the one on top.
using Precedes = bool (*)(lua_State*);

int rank(int type) {
    switch (type) {
        case LUA_TNUMBER: return 0;
        case LUA_TSTRING: return 1;
        case LUA_TBOOLEAN: return 2;
        default: return 3;
    }
}

bool keyPrecedes(lua_State* lua) {
    const int type = lua_type(lua, -2);
    if (rank(type) != rank(lua_type(lua, -1))) return rank(type) < rank(lua_type(lua, -1));
    // Lua compares integers with floats exactly, which a conversion to double would not.
    if (type == LUA_TNUMBER) return lua_compare(lua, -2, -1, LUA_OPLT) != 0;
    // Views compare as unsigned bytes, so the order doesn't depend on the locale as Lua's own
    // comparison of texts does.
    if (type == LUA_TSTRING) return textAt(lua, -2) < textAt(lua, -1);
    if (type == LUA_TBOOLEAN) return lua_toboolean(lua, -2) < lua_toboolean(lua, -1);
    // Library functions share the serial 0, so among them the address decides.
    return std::pair(Budget::serial(lua, -2), lua_topointer(lua, -2)) <
           std::pair(Budget::serial(lua, -1), lua_topointer(lua, -1));
}

/// By the comparison that `table.sort` was given.
bool itemPrecedes(lua_State* lua) {
    // Index 2 is the second argument of `sort`, which must therefore stay in place while sorting
    // runs.
    if (lua_isnil(lua, 2)) return lua_compare(lua, -2, -1, LUA_OPLT) != 0;
    lua_pushvalue(lua, 2);
    // The same index serves twice: after the first copy is pushed, -3 means the second item.
    lua_pushvalue(lua, -3);
    lua_pushvalue(lua, -3);
    lua_call(lua, 2, 1);
    const bool precedes = lua_toboolean(lua, -1) != 0;
    lua_pop(lua, 1);
    return precedes;
}

/// The positions of the list at `list` in sorted order. Merging, unlike the standard sorts, stays within bounds under a
/// comparison that contradicts itself.
std::vector<lua_Integer> sortedOrder(lua_State* lua, int list, std::size_t count, Precedes precedes) {
    // Takes positions, not values, so that the values stay in the Lua list, where the collector
    // sees them.
    const auto compare = [&](lua_Integer a, lua_Integer b) {
        Budget::of(lua).charge(lua, 1);
        lua_rawgeti(lua, list, a);
        lua_rawgeti(lua, list, b);
        const bool result = precedes(lua);
        lua_pop(lua, 2);
        return result;
    };
    std::vector<lua_Integer> order(count);
    std::vector<lua_Integer> merged(count);
    std::iota(order.begin(), order.end(), 1);
    // Merges neighbouring runs of doubling width: five items take three passes, with widths 1, 2
    // and 4. `at` cuts the last runs off at `count`. A merge takes from the left run on a tie,
    // which keeps equal items in their order.
    for (std::size_t width = 1; width < count; width *= 2) {
        const auto at = [&](std::size_t position) { return order.data() + std::min(position, count); };
        for (std::size_t first = 0; first < count; first += 2 * width) {
            std::merge(at(first), at(first + width), at(first + width), at(first + 2 * width), &merged[first], compare);
        }
        order.swap(merged);
    }
    return order;
}

/// Writes the entries of the list at `from` into the list at `into` in that order.
void copyInOrder(lua_State* lua, int from, const std::vector<lua_Integer>& order, int into) {
    lua_Integer position = 0;
    for (const lua_Integer source : order) {
        lua_rawgeti(lua, from, source);
        lua_rawseti(lua, into, ++position);
    }
}

/// Replaces the list on top of the stack by a sorted one.
void sortList(lua_State* lua, std::size_t count, Precedes precedes) {
    const int list = lua_gettop(lua);
    const auto order = sortedOrder(lua, list, count, precedes);
    lua_createtable(lua, static_cast<int>(count), 0);
    copyInOrder(lua, list, order, list + 1);
    lua_replace(lua, list);
}

/// Pushes the keys of the table at index 1 as they were when its latest walk began.
void pushKeysOfWalk(lua_State* lua, bool begins) {
    // Weak on both sides, so that it keeps neither the walked tables nor their key lists alive.
    if (!luaL_getsubtable(lua, LUA_REGISTRYINDEX, "walks")) {
        lua_createtable(lua, 0, 1);
        lua_pushliteral(lua, "kv");
        lua_setfield(lua, -2, "__mode");
        lua_setmetatable(lua, -2);
    }
    const int walks = lua_gettop(lua);
    lua_pushvalue(lua, 1);
    // A collection can drop the list in the middle of a walk. It is then made anew from the keys
    // the table has at that time.
    if (lua_rawget(lua, walks) == LUA_TNIL || begins) {
        pushKeys(lua, 1);
        lua_pushvalue(lua, 1);
        lua_pushvalue(lua, -2);
        lua_rawset(lua, walks);
    }
}

/// Where the keys that follow the one at index 2 begin.
lua_Integer positionAfterKey(lua_State* lua, int keys, lua_Integer count) {
    lua_Integer low = 1;
    lua_Integer high = count + 1;
    while (low < high) {
        const lua_Integer middle = std::midpoint(low, high);
        lua_pushvalue(lua, 2);
        lua_rawgeti(lua, keys, middle);
        if (keyPrecedes(lua)) {
            high = middle;
        } else {
            low = middle + 1;
        }
        lua_pop(lua, 2);
    }
    return low;
}

}  // namespace

void pushKeys(lua_State* lua, int table) {
    table = lua_absindex(lua, table);
    lua_newtable(lua);
    lua_Integer count = 0;
    for (lua_pushnil(lua); lua_next(lua, table) != 0;) {
        // The copy of the key replaces the value and is then popped into the list, which leaves
        // the key itself for `lua_next`.
        lua_copy(lua, -2, -1);
        lua_rawseti(lua, -3, ++count);
    }
    sortList(lua, static_cast<std::size_t>(count), keyPrecedes);
}

lua_Integer listKeys(lua_State* lua, int table, int keys, int scratch) {
    table = lua_absindex(lua, table);
    keys = lua_absindex(lua, keys);
    scratch = lua_absindex(lua, scratch);
    lua_Integer count = 0;
    for (lua_pushnil(lua); lua_next(lua, table) != 0;) {
        lua_pop(lua, 1);
        lua_pushvalue(lua, -1);
        lua_rawseti(lua, scratch, ++count);
    }
    // The list has no holes, so the first nil ends the clearing. If it held five keys and now gets
    // three, entries 4 and 5 are cleared. Old entries in `scratch` may stay, as only the first
    // `count` are read.
    for (lua_Integer beyond = count + 1; lua_rawgeti(lua, keys, beyond) != LUA_TNIL; ++beyond) {
        lua_pop(lua, 1);
        lua_pushnil(lua);
        lua_rawseti(lua, keys, beyond);
    }
    lua_pop(lua, 1);
    copyInOrder(lua, scratch, sortedOrder(lua, scratch, static_cast<std::size_t>(count), keyPrecedes), keys);
    return count;
}

int next(lua_State* lua) {
    luaL_checktype(lua, 1, LUA_TTABLE);
    lua_settop(lua, 2);
    const bool begins = lua_isnil(lua, 2);
    pushKeysOfWalk(lua, begins);
    const int keys = lua_gettop(lua);
    const auto count = static_cast<lua_Integer>(lua_rawlen(lua, keys));
    for (lua_Integer position = begins ? 1 : positionAfterKey(lua, keys, count); position <= count; ++position) {
        lua_rawgeti(lua, keys, position);
        lua_pushvalue(lua, -1);
        // A key whose entry was removed since the list was made is skipped, so a script may clear
        // entries as it walks.
        if (lua_rawget(lua, 1) != LUA_TNIL) return 2;
        lua_pop(lua, 2);
    }
    lua_pushnil(lua);
    return 1;
}

int pairs(lua_State* lua) {
    if (luaL_getmetafield(lua, 1, "__pairs") != LUA_TNIL) {
        lua_pushvalue(lua, 1);
        lua_call(lua, 1, 3);
        return 3;
    }
    luaL_checktype(lua, 1, LUA_TTABLE);
    lua_pushcfunction(lua, next);
    lua_pushvalue(lua, 1);
    // The nil key makes the first call of `next` begin a new walk.
    lua_pushnil(lua);
    return 3;
}

int sort(lua_State* lua) {
    luaL_checktype(lua, 1, LUA_TTABLE);
    if (!lua_isnoneornil(lua, 2)) luaL_checktype(lua, 2, LUA_TFUNCTION);
    lua_settop(lua, 2);
    const lua_Integer count = std::max<lua_Integer>(luaL_len(lua, 1), 0);
    // Tested before anything is copied, as a `__len` metamethod can claim any length. With the
    // default of 256 MB the most is 4,194,304 items.
    luaL_argcheck(lua, static_cast<std::size_t>(count) <= Budget::of(lua).limits().memoryBytes / 64, 1, "too long");

    // Sorting works on a copy, so an error from the comparison leaves the script's table as it
    // was. Reading and writing back go through `lua_geti` and `lua_seti`, which honour
    // metamethods.
    lua_newtable(lua);
    for (lua_Integer position = 1; position <= count; ++position) {
        lua_geti(lua, 1, position);
        lua_rawseti(lua, -2, position);
    }
    sortList(lua, static_cast<std::size_t>(count), itemPrecedes);
    for (lua_Integer position = 1; position <= count; ++position) {
        lua_rawgeti(lua, -1, position);
        lua_seti(lua, 1, position);
    }
    return 0;
}

}  // namespace devhost::ordering
