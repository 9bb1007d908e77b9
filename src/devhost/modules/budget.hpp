#pragma once

#include <chrono>
#include <ctime>
#include <string>
#include <string_view>

#include "devhost/modules/limits.hpp"

struct lua_Debug;
struct lua_State;

namespace devhost {

/// A Lua state that is held to its `Limits`. Once one is passed, every further instruction raises an error, so that
/// catching the error gains nothing.
class Budget {
public:
    explicit Budget(const Limits& limits);
    ~Budget();
    Budget(const Budget&) = delete;
    Budget& operator=(const Budget&) = delete;

    static Budget& of(lua_State* lua);

    lua_State* state() const { return state_; }
    const Limits& limits() const { return limits_; }

    /// Starts a run. What earlier runs have left in memory does not count against it.
    void renew();

    /// Both raise a Lua error when the budget is spent.
    void charge(lua_State* lua, double steps);
    void chargeMemory(lua_State* lua, std::size_t bytes);
    /// The same for work that runs no line of a script: `place()` gives "WHERE: " for the verdict.
    template <class Place>
    void chargeMemory(lua_State* lua, std::size_t bytes, const Place& place) {
        reserveMemory(bytes);
        if (spent() && place_.empty()) place_ = place();
        charge(lua, 1);
    }

    /// To be told of every metatable that a script can reach. A `__mode` in it is taken away before each collection:
    /// nothing can interrupt one, and weak keys can make it take hours.
    void watchMetatable(lua_State* lua, int index);

    bool spent() const { return overrun_ != nullptr; }
    /// Takes the innermost line that runs as the place where the budget was spent, unless one is known.
    void locate(lua_State* lua);
    /// Which limit was passed, and where; `source` stands in when no line is known.
    std::string verdict(const std::string& source) const;

    /// Numbers tables, functions and coroutines in the order of their making: unlike addresses, that repeats.
    /// Functions of the libraries have 0.
    static std::uint64_t serial(lua_State* lua, int index);
    /// A word beside every table for a reader of tables to mark it with, 0 when the table is made. A reader's marks
    /// begin with the number that `newReader` gives it, which tells them from the marks of readers before it.
    static std::uint64_t& mark(lua_State* lua, int index);
    /// Never 0.
    std::uint32_t newReader() { return ++lastReader_ != 0 ? lastReader_ : ++lastReader_; }

private:
    static void* allocate(void* budget, void* block, std::size_t oldSize, std::size_t newSize);
    static void onHook(lua_State* lua, lua_Debug* event);

    bool admit(std::size_t growth, bool isText);
    void reserveMemory(std::size_t bytes);
    void collectGarbage();
    void removeWeakModes();
    bool outOfTime() const;
    void stop(const char* overrun);

    Limits limits_;
    double stepsLeft_ = 0;
    std::size_t memoryUsed_ = 0;
    std::size_t memoryCeiling_;
    std::size_t collectAbove_ = 0;
    std::uint64_t lastSerial_ = 0;
    std::uint32_t lastReader_ = 0;
    std::chrono::steady_clock::time_point started_;
    std::clock_t processorAtStart_ = 0;
    const char* overrun_ = nullptr;
    std::string place_;
    lua_State* state_ = nullptr;
    /// Runs nothing. Its stack holds the set of watched metatables and the text "__mode".
    lua_State* watch_ = nullptr;
};

/// "FILE:LINE: " of the innermost Lua function that is running; empty when there is none.
std::string currentPlace(lua_State* lua);

/// What the console's lines are called in the places of their errors.
constexpr const char* lineName = "line";

/// Whether an error message already names the file and line of its cause.
bool namesPlace(std::string_view message);

}  // namespace devhost
