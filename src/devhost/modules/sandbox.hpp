#pragma once

#include <functional>
#include <initializer_list>

#include "devhost/modules/budget.hpp"
#include "devhost/modules/require.hpp"
#include "devhost/names.hpp"
#include "storyrt/foundation/log.hpp"
#include "storyrt/foundation/table.hpp"

namespace devhost {

/// A Lua interpreter for content that is not trusted. It reaches no file but the modules of one package, gives the same
/// results in every run, and ends: each call has a fresh budget. Globals stay from one call to the next.
class Sandbox {
public:
    Sandbox(ModuleSource source, storyrt::LogSink& log, const Limits& limits = {});

    /// Makes each field of the record a global.
    Result<> setGlobals(const Value& record);
    /// A record of these globals. Its tables may hold each other (see `dismantle`).
    Result<Value> globals(std::initializer_list<const char*> names);

    Result<> runModule(std::string_view module);

    /// Only compiles a line.
    Result<> checkLine(std::string_view line);
    /// Gives the line's first result; one that is not data comes as its text form. With an `environment`, the
    /// line's globals are the fields of that record, which is replaced by what the line has left of it.
    Result<Value> runLine(std::string_view line, Value* environment = nullptr);

private:
    using Work = std::function<void(lua_State*)>;

    /// `source` names what is at fault when no line is known.
    Result<> protect(const std::string& source, Work work);

    ModuleSource source_;
    storyrt::Log log_;
    Budget budget_;
};

}  // namespace devhost
