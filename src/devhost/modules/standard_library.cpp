#include "devhost/modules/standard_library.hpp"

#include <algorithm>

#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>

#include "devhost/modules/budget.hpp"
#include "devhost/modules/conversion.hpp"
#include "devhost/modules/ordering.hpp"
#include "devhost/modules/pattern_cost.hpp"

namespace devhost {
namespace {

/// The longest search that a pattern may cause: about a second.
constexpr double searchSteps = 3e8;

/// The library function in the first upvalue, once `Check` has seen or changed its arguments.
template <void (*Check)(lua_State*)>
int checked(lua_State* lua) {
    Check(lua);
    return lua_tocfunction(lua, lua_upvalueindex(1))(lua);
}

bool isObject(lua_State* lua, int index) {
    return lua_istable(lua, index) || lua_isfunction(lua, index) || lua_isthread(lua, index);
}

double integerAt(lua_State* lua, int index) {
    return static_cast<double>(luaL_checkinteger(lua, index));
}

// Nothing can interrupt a finaliser, and what a weak table holds depends on when the collector runs.
void checkMetatable(lua_State* lua) {
    if (!lua_istable(lua, 2)) return;
    for (const char* name : {"__gc", "__mode"}) {
        lua_pushstring(lua, name);
        if (lua_rawget(lua, 2) != LUA_TNIL) luaL_error(lua, "%s is not available", name);
        lua_pop(lua, 1);
    }
    Budget::of(lua).watchMetatable(lua, 2);
}

void watchMetatable(lua_State* lua) {
    if (lua_gettop(lua) == 0 || lua_getmetatable(lua, 1) == 0) return;
    Budget::of(lua).watchMetatable(lua, -1);
    lua_pop(lua, 1);
}

// Lua calls no hook between an error that a hook has raised and the protected call that catches it. So no script may
// run there: neither a message handler, nor the closing of the variables of a coroutine that has died.

int callUnlessSpent(lua_State* lua) {
    if (Budget::of(lua).spent()) return 1;
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_insert(lua, 1);
    lua_call(lua, lua_gettop(lua) - 1, 1);
    return 1;
}

int passOnOutcome(lua_State* lua, int status, lua_KContext /*context*/) {
    return status == LUA_OK || status == LUA_YIELD ? lua_gettop(lua) : lua_error(lua);
}

int callProtected(lua_State* lua) {
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_insert(lua, 1);
    return passOnOutcome(lua, lua_pcallk(lua, lua_gettop(lua) - 1, LUA_MULTRET, 0, 0, passOnOutcome), 0);
}

template <int Index, lua_CFunction Wrapper>
void wrapArgument(lua_State* lua) {
    luaL_checktype(lua, Index, LUA_TFUNCTION);
    lua_pushvalue(lua, Index);
    lua_pushcclosure(lua, Wrapper, 1);
    lua_replace(lua, Index);
}

/// Resumes the coroutine of `coroutine.wrap`. The library would put the caller's place before an error that already
/// names its own; here only an error without one gets it.
int resumeWrapped(lua_State* lua) {
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_insert(lua, 1);
    if (lua_pcall(lua, lua_gettop(lua) - 1, LUA_MULTRET, 0) == LUA_OK) return lua_gettop(lua);
    if (lua_type(lua, -1) == LUA_TSTRING && !namesPlace(textAt(lua, -1))) {
        luaL_where(lua, 1);
        lua_insert(lua, -2);
        lua_concat(lua, 2);
    }
    return lua_error(lua);
}

int wrap(lua_State* lua) {
    wrapArgument<1, callProtected>(lua);
    lua_settop(lua, 1);
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_insert(lua, 1);
    lua_call(lua, 1, 1);
    lua_pushcclosure(lua, resumeWrapped, 1);
    return 1;
}

/// `start` counts from 1, or from the end when it is negative.
void checkSearch(lua_State* lua, lua_Integer start, bool mayAnchor) {
    std::string_view subject = textAt(lua, 1);
    const auto size = static_cast<lua_Integer>(subject.size());
    subject.remove_prefix(std::clamp<lua_Integer>(start < 0 ? size + start : start - 1, 0, size));
    std::string_view pattern = textAt(lua, 2);
    const bool anchored = mayAnchor && pattern.starts_with('^');
    if (anchored) pattern.remove_prefix(1);
    luaL_argcheck(lua, matchesWithin(subject, pattern, anchored, searchSteps), 2, "the search could run too long");
}

void checkMatch(lua_State* lua) {
    checkSearch(lua, luaL_optinteger(lua, 3, 1), true);
}

void checkGmatch(lua_State* lua) {
    checkSearch(lua, luaL_optinteger(lua, 3, 1), false);
}

void checkFind(lua_State* lua) {
    if (!lua_toboolean(lua, 4)) return checkMatch(lua);
    const double steps = static_cast<double>(textAt(lua, 1).size()) * static_cast<double>(textAt(lua, 2).size());
    luaL_argcheck(lua, steps <= searchSteps, 2, "the search could run too long");
}

void checkGsub(lua_State* lua) {
    checkSearch(lua, 1, true);
    if (lua_type(lua, 3) != LUA_TSTRING) return;
    const std::string_view replacement = textAt(lua, 3);
    const auto captures = static_cast<double>(std::count(replacement.begin(), replacement.end(), '%'));
    luaL_argcheck(lua, captures * static_cast<double>(textAt(lua, 1).size()) <= searchSteps, 3, "too many captures");
}

void checkRep(lua_State* lua) {
    const std::size_t piece = textAt(lua, 1).size() + (lua_isnoneornil(lua, 3) ? 0 : textAt(lua, 3).size());
    const double size = integerAt(lua, 2) * static_cast<double>(std::max<std::size_t>(piece, 1));
    luaL_argcheck(lua, size <= static_cast<double>(Budget::of(lua).limits().textBytes), 2, "uses too much memory");
}

void checkFormat(lua_State* lua) {
    const std::string_view format = textAt(lua, 1);
    for (std::size_t at = format.find('%'); at < format.size(); at = format.find('%', at + 1)) {
        at = format.find_first_not_of("-+ #.0123456789", at + 1);
        if (at >= format.size()) break;
        luaL_argcheck(lua, format[at] != 'p', 1, "addresses are not available");
    }
    for (int index = 2; index <= lua_gettop(lua); ++index) {
        if (!isObject(lua, index)) continue;
        pushTextForm(lua, index);
        lua_replace(lua, index);
    }
}

/// Of the list at index 1. A `__len` could answer the check one thing and the library another.
double listLength(lua_State* lua) {
    luaL_checktype(lua, 1, LUA_TTABLE);
    luaL_argcheck(lua, luaL_getmetafield(lua, 1, "__len") == LUA_TNIL, 1, "a list with __len");
    return static_cast<double>(lua_rawlen(lua, 1));
}

void chargeRange(lua_State* lua, double first, double last) {
    Budget::of(lua).charge(lua, std::max(last - first, 0.0));
}

void checkInsert(lua_State* lua) {
    if (lua_gettop(lua) > 2) chargeRange(lua, integerAt(lua, 2), listLength(lua));
}

void checkRemove(lua_State* lua) {
    if (!lua_isnoneornil(lua, 2)) chargeRange(lua, integerAt(lua, 2), listLength(lua));
}

void checkMove(lua_State* lua) {
    chargeRange(lua, integerAt(lua, 2), integerAt(lua, 3));
}

void checkConcat(lua_State* lua) {
    chargeRange(lua, lua_isnoneornil(lua, 3) ? 1 : integerAt(lua, 3),
                lua_isnoneornil(lua, 4) ? listLength(lua) : integerAt(lua, 4));
}

int tostring(lua_State* lua) {
    luaL_checkany(lua, 1);
    pushTextForm(lua, 1);
    return 1;
}

/// Calls the function in the first upvalue. Lua fails a block that is too large to grant without calling the message
/// handler, so the place of the call is taken here, while it is still on the stack.
int locateMemoryFailure(lua_State* lua) {
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_insert(lua, 1);
    const int status = lua_pcall(lua, lua_gettop(lua) - 1, LUA_MULTRET, 0);
    if (status == LUA_OK) return lua_gettop(lua);
    if (status == LUA_ERRMEM) Budget::of(lua).locate(lua);
    return lua_error(lua);
}

/// For the functions that build a text or a list of a size that the script chooses.
void locateMemoryFailures(lua_State* lua, const char* library, std::initializer_list<const char*> names) {
    lua_getglobal(lua, library);
    for (const char* name : names) {
        lua_getfield(lua, -1, name);
        lua_pushcclosure(lua, locateMemoryFailure, 1);
        lua_setfield(lua, -2, name);
    }
    lua_pop(lua, 1);
}

/// Replaces a function of a library; null removes it.
struct Change {
    const char* name;
    lua_CFunction function;
};

void open(lua_State* lua, const char* name, lua_CFunction opener, std::initializer_list<Change> changes) {
    luaL_requiref(lua, name, opener, 1);
    for (const Change& change : changes) {
        if (change.function) {
            lua_getfield(lua, -1, change.name);
            lua_pushcclosure(lua, change.function, 1);
        } else {
            lua_pushnil(lua);
        }
        lua_setfield(lua, -2, change.name);
    }
    lua_pop(lua, 1);
}

}  // namespace

void openStandardLibrary(lua_State* lua) {
    open(lua, LUA_GNAME, luaopen_base,
         {{"collectgarbage", nullptr},
          {"dofile", nullptr},
          {"load", nullptr},
          {"loadfile", nullptr},
          {"print", nullptr},
          {"warn", nullptr},
          {"getmetatable", checked<watchMetatable>},
          {"next", ordering::next},
          {"pairs", ordering::pairs},
          {"setmetatable", checked<checkMetatable>},
          {"tostring", tostring},
          {"xpcall", checked<wrapArgument<2, callUnlessSpent>>}});
    open(lua, LUA_COLIBNAME, luaopen_coroutine, {{"create", checked<wrapArgument<1, callProtected>>}, {"wrap", wrap}});
    open(lua, LUA_MATHLIBNAME, luaopen_math, {{"random", nullptr}, {"randomseed", nullptr}});
    open(lua, LUA_STRLIBNAME, luaopen_string,
         {{"dump", nullptr},
          {"find", checked<checkFind>},
          {"format", checked<checkFormat>},
          {"gmatch", checked<checkGmatch>},
          {"gsub", checked<checkGsub>},
          {"match", checked<checkMatch>},
          {"rep", checked<checkRep>}});
    open(lua, LUA_TABLIBNAME, luaopen_table,
         {{"concat", checked<checkConcat>},
          {"insert", checked<checkInsert>},
          {"move", checked<checkMove>},
          {"remove", checked<checkRemove>},
          {"sort", ordering::sort}});
    open(lua, LUA_UTF8LIBNAME, luaopen_utf8, {});
    locateMemoryFailures(lua, LUA_STRLIBNAME, {"format", "gsub", "pack", "rep"});
    locateMemoryFailures(lua, LUA_TABLIBNAME, {"concat"});
}

void pushTextForm(lua_State* lua, int index) {
    if (!isObject(lua, index)) {
        luaL_tolstring(lua, index, nullptr);
    } else if (!luaL_callmeta(lua, index, "__tostring")) {
        const auto serial = static_cast<lua_Integer>(Budget::serial(lua, index));
        lua_pushfstring(lua, "%s: %I", luaL_typename(lua, index), serial);
    } else if (!lua_isstring(lua, -1)) {
        luaL_error(lua, "'__tostring' must return a string");
    }
}

}  // namespace devhost
