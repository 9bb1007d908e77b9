/*
 * Gives scripts their story globals: classes such as Vector3, a few free functions and named
 * integer constants. A class is a table of constants whose construct closure takes the calls and
 * forwards them to a make function. The make functions read their arguments from the Lua stack,
 * build a native value or a record, and push the result. Free functions carry the log as their
 * upvalue, but constructors run with the class in that slot, so only the free functions can use
 * logOf.
 */
#include "devhost/modules/story_library.hpp"

#include <lauxlib.h>
#include <lua.h>

#include "devhost/modules/budget.hpp"
#include "devhost/modules/conversion.hpp"
#include "devhost/modules/standard_library.hpp"
#include "storyrt/foundation/table.hpp"
#include "storyrt/foundation/value_math.hpp"
#include "storyrt/foundation/version.hpp"
#include "storyrt/host/constants.hpp"

namespace devhost {
namespace {

using namespace storyrt;

/// Keeps a loop from flooding the log.
constexpr double stepsPerLogLine = 10'000;

// Works only in a function registered with the log as its first upvalue. In a constructor that
// slot holds the class table, for which lua_touserdata gives null.
const Log& logOf(lua_State* lua) {
    return *static_cast<const Log*>(lua_touserdata(lua, lua_upvalueindex(1)));
}

/// The argument at `position`, or that entry of a first argument which is a table.
double component(lua_State* lua, int position, double missing = 0) {
    constexpr const char* names[] = {"x", "y", "z", "w"};
    const int top = lua_gettop(lua);
    int index = position;
    if (lua_istable(lua, 1)) {
        lua_geti(lua, 1, position);
        // The numbered entry wins and the named one is the fallback: {x = 1, y = 5} has nothing at
        // 2, so position 2 reads y and gives 5. There are four names, so position must be 1 to 4.
        if (!lua_toboolean(lua, -1)) lua_getfield(lua, 1, names[position - 1]);
        index = -1;
    }
    // Nil, false or an absent argument gives `missing`. Anything else that is not of type number
    // gives 0, even a numeric string such as "5".
    double value = lua_toboolean(lua, index) ? 0 : missing;
    if (lua_type(lua, index) == LUA_TNUMBER) value = lua_tonumber(lua, index);
    // Drops the looked-up entries, so that the next call finds the arguments at the same indexes
    // and the same count.
    lua_settop(lua, top);
    return value;
}

// Absent components become 0: {x = 1, y = 2} gives 1, 2, 0.
Vector3 vectorArgument(lua_State* lua) {
    return {component(lua, 1), component(lua, 2), component(lua, 3)};
}

int give(lua_State* lua, const Value& result) {
    pushValue(lua, result);
    return 1;
}

/// Gives `record` with the arguments, as they are, under these names. A missing one leaves the record's own.
int giveWithArguments(lua_State* lua, const Value& record, std::initializer_list<const char*> names) {
    // Pads with nil or cuts extras, so that each name has a slot and the record lands just above
    // them: with three names, the arguments are at 1 to 3 and the record at 4.
    lua_settop(lua, static_cast<int>(names.size()));
    pushValue(lua, record);
    int index = 0;
    for (const char* name : names) {
        if (lua_isnil(lua, ++index)) continue;
        // A table argument is stored by reference, so the result shares it with the caller. Only
        // nil is skipped; false is stored.
        lua_pushvalue(lua, index);
        lua_setfield(lua, -2, name);
    }
    return 1;
}

int makeVector2(lua_State* lua) {
    return give(lua, toValue(Vector2{component(lua, 1), component(lua, 2)}));
}

int makeVector3(lua_State* lua) {
    return give(lua, toValue(vectorArgument(lua)));
}

int makeVector4(lua_State* lua) {
    return give(lua, toValue(vectorArgument(lua).toVec4(component(lua, 4))));
}

int makeQuaternion(lua_State* lua) {
    const Vector3 vector = vectorArgument(lua);
    // Only the fourth component defaults to 1, so a call without arguments starts from 0, 0, 0, 1.
    Quaternion rotation{vector.x, vector.y, vector.z, component(lua, 4, 1)};
    // A table followed by a number means axis and angle: Quaternion({0, 1, 0}, 90) hands the axis
    // 0, 1, 0 and the angle 90 to setAxisAngle. Four plain numbers skip this, as the first is not
    // a table.
    if (lua_istable(lua, 1) && lua_type(lua, 2) == LUA_TNUMBER) rotation.setAxisAngle(vector, lua_tonumber(lua, 2));
    return give(lua, toValue(rotation));
}

int makeColor(lua_State* lua) {
    // There are no defaults here: Color(1, nil, 0.5) has r and b but no g or a.
    return giveWithArguments(lua, Table::make(), {"r", "g", "b", "a"});
}

int makeSRT(lua_State* lua) {
    // SRT(p) has p itself as its position and keeps the rotation and scale of a default SRT.
    return giveWithArguments(lua, toValue(SRT{}), {"position", "rotation", "scale"});
}

int persp(lua_State* lua) {
    return giveWithArguments(lua, Table::record({{"type", "persp"}}), {"fov", "znear", "zfar"});
}

int ortho(lua_State* lua) {
    return giveWithArguments(lua, Table::record({{"type", "ortho"}}),
                             {"left", "right", "bottom", "top", "znear", "zfar"});
}

int postInputBinding(lua_State* lua) {
    // Makes indexes 1 to 3 valid, so that an argument left out is read as nil.
    lua_settop(lua, 3);
    const auto argument = [lua](int index) { return valueAt(lua, index, logOf(lua)); };
    return give(lua, host::PostInputBinding(argument(1), argument(2), argument(3)));
}

int parseVersion(lua_State* lua) {
    const std::string_view text = textAt(lua, 1);
    // Charged before the parsing, and at the price of a log line as well, because version is
    // handed the log: "1.2.3" costs 10,005 steps.
    Budget::of(lua).charge(lua, stepsPerLogLine + static_cast<double>(text.size()));
    return give(lua, toValue(version(text, logOf(lua))));
}

int print(lua_State* lua) {
    Budget::of(lua).charge(lua, stepsPerLogLine);
    std::string line;
    for (int index = 1; index <= lua_gettop(lua); ++index) {
        pushTextForm(lua, index);
        const std::string_view text = textAt(lua, -1);
        // Each text is paid for before it is copied into the line: print("ab", "c") costs 10,000 +
        // 2 + 1 = 10,003 steps.
        Budget::of(lua).charge(lua, static_cast<double>(text.size()));
        line.append(index > 1 ? "\t" : "").append(text);
        lua_pop(lua, 1);
    }
    logOf(lua).message(line);
    return 0;
}

/// Serves `Class(...)`, `Class:new(...)` and `Class.new(...)`. The upvalues are the class and its constructor.
int construct(lua_State* lua) {
    // The first two forms pass the class as first argument and the third does not. Once it is
    // gone, Vector3:new(1, 2, 3) and Vector3.new(1, 2, 3) both reach makeVector3 with 1, 2, 3.
    if (lua_rawequal(lua, 1, lua_upvalueindex(1))) lua_remove(lua, 1);
    // A plain C call, not lua_call, so the constructor works on this same stack and sees these
    // same upvalues.
    return lua_tocfunction(lua, lua_upvalueindex(2))(lua);
}

void defineClass(lua_State* lua, const char* name, lua_CFunction constructor, const Value& constants) {
    pushValue(lua, constants);
    lua_newtable(lua);
    lua_pushvalue(lua, -2);
    lua_pushcfunction(lua, constructor);
    lua_pushcclosure(lua, construct, 2);
    lua_pushvalue(lua, -1);
    // The stack is now class, metatable, closure, closure, so -4 is the class. That write pops one
    // closure, which makes -2 the metatable for the next. A single closure serves both entries.
    lua_setfield(lua, -4, "new");
    lua_setfield(lua, -2, "__call");
    lua_setmetatable(lua, -2);
    lua_setglobal(lua, name);
}

void defineClasses(lua_State* lua) {
    defineClass(lua, "Vector2", makeVector2, Table::make());
    defineClass(lua, "Vector3", makeVector3,
                Table::record({{"one", toValue(Vector3::one)},
                               {"zero", toValue(Vector3::zero)},
                               {"up", toValue(Vector3::up)},
                               {"forward", toValue(Vector3::forward)},
                               {"right", toValue(Vector3::right)}}));
    defineClass(lua, "Vector4", makeVector4,
                Table::record({{"one", toValue(Vector4::one)}, {"zero", toValue(Vector4::zero)}}));
    defineClass(lua, "Quaternion", makeQuaternion, Table::record({{"identity", toValue(Quaternion::identity)}}));
    defineClass(lua, "SRT", makeSRT, Table::make());
    defineClass(lua, "Color", makeColor,
                Table::record({{"white", toValue(Color::white)},
                               {"grey", toValue(Color::grey)},
                               {"black", toValue(Color::black)},
                               {"yellow", toValue(Color::yellow)},
                               {"cyan", toValue(Color::cyan)},
                               {"magenta", toValue(Color::magenta)},
                               {"red", toValue(Color::red)},
                               {"blue", toValue(Color::blue)},
                               {"green", toValue(Color::green)}}));
}

/// In the table on top of the stack.
void defineConstants(lua_State* lua, std::span<const host::Constant> constants) {
    for (const host::Constant& constant : constants) {
        lua_pushlstring(lua, constant.name.data(), constant.name.size());
        lua_pushinteger(lua, constant.value);
        // Takes the name and the number off again, so the table is back on top for the next round.
        // If a name comes twice, the later value stays.
        lua_rawset(lua, -3);
    }
}

}  // namespace

void openStoryLibrary(lua_State* lua, Log& log) {
    constexpr luaL_Reg functions[] = {{"PostInputBinding", postInputBinding},
                                      {"ortho", ortho},
                                      {"persp", persp},
                                      {"print", print},
                                      {"version", parseVersion},
                                      {nullptr, nullptr}};
    defineClasses(lua);
    lua_pushglobaltable(lua);
    // luaL_setfuncs gives each function its own copy of this pointer and then pops it, leaving the
    // globals on top for the constants. The log must outlive the state.
    lua_pushlightuserdata(lua, &log);
    luaL_setfuncs(lua, functions, 1);
    defineConstants(lua, host::constants());
    // The alignments get a table of their own, which scripts reach through the global "align".
    lua_newtable(lua);
    defineConstants(lua, host::alignments());
    lua_setfield(lua, -2, "align");
    lua_pop(lua, 1);
}

}  // namespace devhost
