/*
 * Holds a Lua state to limits on steps, memory and processor time. Use is counted in two places:
 * the allocator, which sees the blocks Lua asks for, and a hook that fires on calls and after a
 * set number of instructions. Both lead to `stop`, which records the first limit passed, while the
 * error for it is raised in `charge`. Lua's own collector is stopped, so `charge` and `renew`
 * start the collections. `renew` must come before a run, as it grants the steps and sets the hook.
 */
#include "devhost/modules/budget.hpp"

#include <cstdlib>

#include <fmt/core.h>
#include <lauxlib.h>
#include <lua.h>

namespace devhost {
namespace {

constexpr int hookedEvents = LUA_MASKCOUNT | LUA_MASKCALL;
constexpr int instructionsPerHook = 100;
constexpr double stepsPerCall = 5;

constexpr int watchedIndex = 1;
constexpr int modeIndex = 2;
// `overrun_` points at one of these two texts and doesn't own it.
constexpr const char* tooLong = "the script runs too long";
constexpr const char* tooLarge = "the script uses too much memory";

/// Stands before every block that Lua is given.
struct alignas(std::max_align_t) BlockHeader {
    std::uint64_t serial;
    std::uint64_t mark;
};

}  // namespace

Budget::Budget(const Limits& limits) : limits_(limits), memoryCeiling_(limits.memoryBytes) {
    // The allocator already runs inside this call, while `state_` and `watch_` are still null;
    // `stop` and `allocate` test for that.
    state_ = lua_newstate(allocate, this);
    if (!state_) throw std::bad_alloc();
    lua_gc(state_, LUA_GCSTOP);

    watch_ = lua_newthread(state_);
    luaL_ref(state_, LUA_REGISTRYINDEX);
    // This set goes to index 1 of `watch_`. Its weak mode lets a metatable be collected although
    // it is watched. The text pushed last stays at index 2.
    lua_newtable(watch_);
    lua_newtable(watch_);
    lua_pushliteral(watch_, "kv");
    lua_setfield(watch_, -2, "__mode");
    lua_setmetatable(watch_, watchedIndex);
    lua_pushliteral(watch_, "__mode");
}

Budget::~Budget() {
    lua_close(state_);
}

Budget& Budget::of(lua_State* lua) {
    void* budget = nullptr;
    lua_getallocf(lua, &budget);
    return *static_cast<Budget*>(budget);
}

void Budget::renew() {
    // This must come before `overrun_` is cleared. It keeps the garbage of a stopped run out of
    // the new ceiling.
    if (spent()) collectGarbage();
    stepsLeft_ = static_cast<double>(limits_.steps);
    // With 30 MB still in use and a limit of 256 MB, the ceiling becomes 286 MB.
    memoryCeiling_ = memoryUsed_ + limits_.memoryBytes;
    started_ = std::chrono::steady_clock::now();
    processorAtStart_ = std::clock();
    overrun_ = nullptr;
    place_.clear();
    lua_sethook(state_, onHook, hookedEvents, instructionsPerHook);
}

void Budget::charge(lua_State* lua, double steps) {
    if (memoryUsed_ > collectAbove_ && !spent()) collectGarbage();
    stepsLeft_ -= steps;
    if (stepsLeft_ < 0 || outOfTime()) stop(tooLong);
    if (!spent()) return;

    locate(lua);
    // Each coroutine has its own hook, and `stop` sets only that of the main one. With an interval
    // of 1, a script that catches the error meets it again at the next instruction.
    lua_sethook(lua, onHook, hookedEvents, 1);
    lua_pushstring(lua, overrun_);
    lua_error(lua);
}

void Budget::chargeMemory(lua_State* lua, std::size_t bytes) {
    reserveMemory(bytes);
    charge(lua, 1);
}

void Budget::reserveMemory(std::size_t bytes) {
    // `admit` lets use go beyond the ceiling, so the first test keeps the unsigned subtraction
    // from wrapping.
    if (memoryUsed_ > memoryCeiling_ || bytes > memoryCeiling_ - memoryUsed_) {
        stop(tooLarge);
    } else {
        memoryCeiling_ -= bytes;
    }
}

void Budget::locate(lua_State* lua) {
    if (spent() && place_.empty()) place_ = currentPlace(lua);
}

void Budget::watchMetatable(lua_State* lua, int index) {
    index = lua_absindex(lua, index);
    lua_pushvalue(watch_, watchedIndex);
    lua_xmove(watch_, lua, 1);
    lua_pushvalue(lua, index);
    lua_pushboolean(lua, 1);
    lua_rawset(lua, -3);
    lua_pop(lua, 1);
}

void Budget::collectGarbage() {
    removeWeakModes();
    lua_gc(state_, LUA_GCCOLLECT);
    // With 40 MB left, the next collection waits until use passes 80 MB, so a growing heap is not
    // collected at every charge.
    collectAbove_ = 2 * memoryUsed_;
}

// It allocates nothing, so the allocator may call it.
void Budget::removeWeakModes() {
    for (lua_pushnil(watch_); lua_next(watch_, watchedIndex) != 0; lua_pop(watch_, 1)) {
        lua_pushvalue(watch_, modeIndex);
        // The metatable is the key at index 3, below its value. Both -3 here and -5 further down
        // mean that index.
        if (lua_rawget(watch_, -3) != LUA_TNIL) {
            lua_pushvalue(watch_, modeIndex);
            lua_pushnil(watch_);
            lua_rawset(watch_, -5);
        }
        lua_pop(watch_, 1);
    }
}

// The budget must be spent, as `overrun_` is null otherwise.
std::string Budget::verdict(const std::string& source) const {
    return (place_.empty() ? source + ": " : place_) + overrun_;
}

std::uint64_t Budget::serial(lua_State* lua, int index) {
    const void* block = lua_topointer(lua, index);
    if (lua_isthread(lua, index)) {
        // A coroutine's block begins with its extra space, which lies before the address that Lua
        // gives for it.
        block = lua_getextraspace(lua_tothread(lua, index));
    } else if (lua_iscfunction(lua, index)) {
        return 0;
    }
    return (static_cast<const BlockHeader*>(block) - 1)->serial;
}

std::uint64_t& Budget::mark(lua_State* lua, int index) {
    return (static_cast<BlockHeader*>(const_cast<void*>(lua_topointer(lua, index))) - 1)->mark;
}

void* Budget::allocate(void* budget, void* block, std::size_t oldSize, std::size_t newSize) {
    Budget& self = *static_cast<Budget*>(budget);
    // For a new block, `oldSize` tells what it is for.
    const int kind = block ? LUA_TNONE : static_cast<int>(oldSize);
    const std::size_t before = block ? oldSize + sizeof(BlockHeader) : 0;
    const std::size_t after = newSize + sizeof(BlockHeader);
    BlockHeader* header = block ? static_cast<BlockHeader*>(block) - 1 : nullptr;
    if (newSize == 0) {
        std::free(header);
        self.memoryUsed_ -= before;
        return nullptr;
    }

    if (after > before && !self.admit(after - before, kind == LUA_TSTRING)) {
        // Lua answers a refusal with a collection of its own.
        if (self.watch_) self.removeWeakModes();
        return nullptr;
    }
    auto* resized = static_cast<BlockHeader*>(std::realloc(header, after));
    if (!resized) return nullptr;
    // When a block shrinks, the difference wraps around, and the unsigned addition wraps it back
    // to the right sum.
    self.memoryUsed_ += after - before;
    // A resized block has the kind `LUA_TNONE`, so it keeps the serial and the mark that `realloc`
    // carried over.
    if (kind == LUA_TTABLE || kind == LUA_TFUNCTION || kind == LUA_TTHREAD) resized->serial = ++self.lastSerial_;
    if (!block) resized->mark = 0;
    return resized + 1;
}

// A refused block gives an error without a line. So the first blocks beyond the limit are still granted, and the next
// instruction raises the error.
bool Budget::admit(std::size_t growth, bool isText) {
    if (memoryUsed_ + growth > memoryCeiling_ || (isText && growth > limits_.textBytes)) stop(tooLarge);
    // With a ceiling and a limit of 256 MB each, use above 256 MB spends the budget, but only
    // growth past 512 MB is refused.
    return memoryUsed_ + growth <= memoryCeiling_ + limits_.memoryBytes;
}

void Budget::onHook(lua_State* lua, lua_Debug* event) {
    of(lua).charge(lua, event->event == LUA_HOOKCOUNT ? lua_gethookcount(lua) : stepsPerCall);
}

bool Budget::outOfTime() const {
    // The wall clock is much cheaper to read, and never behind.
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started_;
    // A run that took 6 seconds but only 2 of processor time goes on under a limit of 5.
    return elapsed.count() > limits_.processorSeconds &&
           static_cast<double>(std::clock() - processorAtStart_) > limits_.processorSeconds * CLOCKS_PER_SEC;
}

void Budget::stop(const char* overrun) {
    if (spent()) return;
    overrun_ = overrun;
    if (state_) lua_sethook(state_, onHook, hookedEvents, 1);
}

std::string currentPlace(lua_State* lua) {
    lua_Debug frame;
    for (int level = 0; lua_getstack(lua, level, &frame) != 0; ++level) {
        lua_getinfo(lua, "Sl", &frame);
        // C functions report no current line, so the search moves outward to the Lua code that
        // called them.
        if (frame.currentline > 0) return fmt::format("{}:{}: ", frame.short_src, frame.currentline);
    }
    return {};
}

bool namesPlace(std::string_view message) {
    return message.find(".lua:") != std::string_view::npos || message.starts_with(std::string(lineName) + ":");
}

}  // namespace devhost
