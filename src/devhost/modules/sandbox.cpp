/*
 * Runs modules and single lines of Lua in one long-lived interpreter and hands back plain values
 * or a failure. Each public call wraps its stack work in a lambda and gives it to protect, which
 * renews the budget, empties the stack, makes the protected call and picks the message. Data
 * crosses through pushValue and valueAt inside that lambda, where a Lua error is still caught.
 * Globals carry state from call to call, while the stack carries nothing.
 */
#include "devhost/modules/sandbox.hpp"

#include <stdexcept>

#include <lauxlib.h>
#include <lua.h>

#include "devhost/modules/conversion.hpp"
#include "devhost/modules/standard_library.hpp"
#include "devhost/modules/story_library.hpp"

namespace devhost {
namespace {

// Registry key that holds a line's environment between the two protected calls of runLine, since
// protect clears the stack.
constexpr const char* environmentKey = "line environment";
constexpr const char* notEnoughMemory = "there is not enough memory";

/// The message handler: makes the error a text that names a file and a line.
int describeError(lua_State* lua) {
    // Stands for errors that carry no text: error({}) becomes "an error that is a table".
    std::string message = "an error that is a " + std::string(luaL_typename(lua, 1));
    if (lua_isstring(lua, 1)) message = textAt(lua, 1);
    if (!namesPlace(message)) message.insert(0, currentPlace(lua));
    lua_pushlstring(lua, message.data(), message.size());
    return 1;
}

void compileLine(lua_State* lua, std::string_view line) {
    // The "=" makes Lua show the rest of the chunk name as it stands, and mode "t" below refuses
    // precompiled chunks.
    const std::string name = std::string("=") + lineName;
    if (luaL_loadbufferx(lua, line.data(), line.size(), name.c_str(), "t") != LUA_OK) lua_error(lua);
}

}  // namespace

Sandbox::Sandbox(ModuleSource source, storyrt::LogSink& log, const Limits& limits)
    : source_(std::move(source)), log_(log), budget_(limits) {
    // The order matters: opening the standard library takes print out of the globals, so the story
    // library has to add its own afterwards. Both log_ and source_ are kept by address, so the
    // object must stay where it was built.
    const Result<> opened = protect("the libraries", [this](lua_State* lua) {
        openStandardLibrary(lua);
        openStoryLibrary(lua, log_);
        openRequire(lua, source_);
    });
    if (!opened) throw std::runtime_error(opened.failure().message);
}

Result<> Sandbox::setGlobals(const Value& record) {
    return protect(source_.package, [&record](lua_State* lua) {
        lua_pushglobaltable(lua);
        pushValue(lua, record);
        luaL_checktype(lua, 2, LUA_TTABLE);
        for (lua_pushnil(lua); lua_next(lua, 2) != 0;) {
            // lua_next needs the key again, so a copy goes into the write and the original stays
            // at 3. The raw write runs no __newindex of a script.
            lua_pushvalue(lua, -2);
            lua_insert(lua, -2);
            lua_rawset(lua, 1);
        }
    });
}

Result<Value> Sandbox::globals(std::initializer_list<const char*> names) {
    Value record;
    const Result<> read =
        protect(source_.package + ": reading what the modules left in their globals", [&](lua_State* lua) {
            lua_pushglobaltable(lua);
            lua_newtable(lua);
            for (const char* name : names) {
                lua_pushstring(lua, name);
                // A raw read runs no __index that a script has put on the globals. A global that
                // is nil leaves no field in the record.
                lua_rawget(lua, 1);
                lua_setfield(lua, 2, name);
            }
            record = valueAt(lua, 2, log_);
        });
    return read ? Result<Value>(record) : read.failure();
}

Result<> Sandbox::runModule(std::string_view module) {
    return protect(std::string(module), [module](lua_State* lua) {
        lua_getglobal(lua, "require");
        lua_pushlstring(lua, module.data(), module.size());
        lua_call(lua, 1, 0);
    });
}

Result<> Sandbox::checkLine(std::string_view line) {
    return protect(lineName, [line](lua_State* lua) { compileLine(lua, line); });
}

Result<Value> Sandbox::runLine(std::string_view line, Value* environment) {
    Value result;
    const Result<> ran = protect(lineName, [&](lua_State* lua) {
        compileLine(lua, line);
        if (environment) {
            pushValue(lua, *environment);
            // One reference goes to the registry, because the stack is lost after an error. The
            // other becomes the chunk's first upvalue, _ENV, through which the line reads and
            // writes its globals.
            lua_pushvalue(lua, -1);
            lua_setfield(lua, LUA_REGISTRYINDEX, environmentKey);
            lua_setupvalue(lua, 1, 1);
        }
        lua_call(lua, 0, 1);
        // The call has taken the chunk off the stack, so index 1 is now the result.
        if (lua_isfunction(lua, 1) || lua_isthread(lua, 1)) pushTextForm(lua, 1);
        result = valueAt(lua, -1, log_);
    });
    // Also after an error: what the line wrote until then stays written.
    const Result<> read = !environment ? Result<>() : protect(lineName, [&](lua_State* lua) {
        if (lua_getfield(lua, LUA_REGISTRYINDEX, environmentKey) == LUA_TTABLE) *environment = valueAt(lua, -1, log_);
        lua_pushnil(lua);
        lua_setfield(lua, LUA_REGISTRYINDEX, environmentKey);
    });
    // The read had a fresh budget, so it can succeed even when the line used up its own. The
    // line's failure is still the one reported.
    if (!ran) return ran.failure();
    return read ? Result<Value>(result) : read.failure();
}

Result<> Sandbox::protect(const std::string& source, Work work) {
    lua_State* state = budget_.state();
    budget_.renew();
    // describeError must land at index 1, the handler position given to lua_pcall below.
    lua_settop(state, 0);
    lua_pushcfunction(state, describeError);
    struct Run {
        const Work& work;
        std::string failure;  ///< Of the work's own code, which Lua would not know how to tell.
    } run{work, {}};
    lua_pushcfunction(state, [](lua_State* lua) {
        Run& given = *static_cast<Run*>(lua_touserdata(lua, 1));
        // Leaves the work an empty stack, which its fixed indexes 1 and 2 count on.
        lua_pop(lua, 1);
        try {
            given.work(lua);
        } catch (const std::bad_alloc&) {
            // Recorded, not raised: the function then returns normally and lua_pcall reports
            // LUA_OK, so failure has to be tested before status.
            given.failure = notEnoughMemory;
        } catch (const std::exception& error) {
            given.failure = error.what();
        }
        return 0;
    });
    lua_pushlightuserdata(state, &run);
    const int status = lua_pcall(state, 1, 0, 1);

    if (budget_.spent()) return Failure{budget_.verdict(source)};
    if (!run.failure.empty()) return Failure{source + ": " + run.failure};
    if (status == LUA_OK) return {};
    // The system, not the budget, ran out of memory, and Lua knows no line for it.
    if (status == LUA_ERRMEM || lua_type(state, -1) != LUA_TSTRING) return Failure{source + ": " + notEnoughMemory};
    const std::string message(textAt(state, -1));
    return Failure{namesPlace(message) ? message : source + ": " + message};
}

}  // namespace devhost
