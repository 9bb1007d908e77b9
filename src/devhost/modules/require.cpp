#include "devhost/modules/require.hpp"

#include <algorithm>
#include <filesystem>

#include <lauxlib.h>
#include <lua.h>

#include "devhost/modules/budget.hpp"
#include "devhost/modules/conversion.hpp"
#include "devhost/names.hpp"
#include "storyrt/foundation/files.hpp"

namespace devhost {
namespace {

constexpr int sourceUpvalue = lua_upvalueindex(1);
/// By file: what the module returned, or this table itself while the module runs.
constexpr int resultsUpvalue = lua_upvalueindex(2);

/// The name without empty and "." steps, so that each spelling of one file has the same name. ".." stays, to be
/// refused with the path.
std::string normalName(std::string_view module) {
    std::string name;
    while (!module.empty()) {
        const std::string_view step = module.substr(0, module.find('/'));
        module.remove_prefix(std::min(step.size() + 1, module.size()));
        if (step.empty() || step == ".") continue;
        if (!name.empty()) name += '/';
        name += step;
    }
    return name;
}

/// The module's file, relative to the package folder.
std::string fileOf(const ModuleSource& source, std::string_view module) {
    const std::string name = normalName(module);
    const std::string prefix = source.package + "/";
    if (name.starts_with(prefix)) return name.substr(prefix.size()) + ".lua";
    return "scripts/data/" + name + ".lua";
}

Result<std::string> readModule(const ModuleSource& source, const std::string& file, const Limits& limits) {
    const auto path = storyrt::pathInside(source.folder, file);
    if (!path) return path.failure();
    std::error_code error;
    if (std::filesystem::file_size(*path, error) > limits.memoryBytes && !error) return Failure{"it is too large"};
    return storyrt::readFile(*path);
}

struct Chunk {
    std::string_view code;
    std::string name;
};

int compileChunk(lua_State* lua) {
    const auto& chunk = *static_cast<const Chunk*>(lua_touserdata(lua, 1));
    if (luaL_loadbufferx(lua, chunk.code.data(), chunk.code.size(), chunk.name.c_str(), "t") != LUA_OK) lua_error(lua);
    return 1;
}

void compileModule(lua_State* lua, const ModuleSource& source, const std::string& file) {
    const auto text = readModule(source, file, Budget::of(lua).limits());
    if (!text) luaL_error(lua, "cannot load the module '%s': %s", lua_tostring(lua, 1), text.failure().message.c_str());

    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    std::string_view code = *text;
    if (code.starts_with(byteOrderMark)) code.remove_prefix(byteOrderMark.size());
    const std::string name = source.package + "/" + file;
    if (code.starts_with(LUA_SIGNATURE[0])) luaL_error(lua, "%s: a module must be text, not bytecode", name.c_str());
    // Compiled without the message handler, which would name the line that requires the module: some errors of the
    // compiler, such as nesting too deep for the C stack, come without a line of their own.
    Chunk chunk{code, "@" + name};
    lua_pushcfunction(lua, compileChunk);
    lua_pushlightuserdata(lua, &chunk);
    if (lua_pcall(lua, 1, 1, 0) == LUA_OK) return;
    if (lua_isstring(lua, -1) && !namesPlace(textAt(lua, -1))) {
        lua_pushfstring(lua, "%s: %s", name.c_str(), lua_tostring(lua, -1));
    }
    lua_error(lua);
}

int require(lua_State* lua) {
    const auto& source = *static_cast<const ModuleSource*>(lua_touserdata(lua, sourceUpvalue));
    const std::string file = fileOf(source, textAt(lua, 1));
    luaL_argcheck(lua, file.find('\0') == std::string::npos, 1, "not a module name");
    if (lua_getfield(lua, resultsUpvalue, file.c_str()) != LUA_TNIL) {
        // Modules that require each other still run once each.
        if (lua_rawequal(lua, -1, resultsUpvalue)) lua_pushboolean(lua, 1);
        return 1;
    }

    compileModule(lua, source, file);
    lua_pushvalue(lua, resultsUpvalue);
    lua_setfield(lua, resultsUpvalue, file.c_str());
    lua_pushvalue(lua, 1);
    lua_call(lua, 1, 1);
    if (lua_isnil(lua, -1)) lua_pushboolean(lua, 1);
    lua_pushvalue(lua, -1);
    lua_setfield(lua, resultsUpvalue, file.c_str());
    return 1;
}

}  // namespace

void openRequire(lua_State* lua, ModuleSource& source) {
    lua_pushlightuserdata(lua, &source);
    lua_newtable(lua);
    lua_pushcclosure(lua, require, 2);
    lua_setglobal(lua, "require");
}

}  // namespace devhost
