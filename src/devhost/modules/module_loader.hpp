#pragma once

#include "devhost/modules/require.hpp"
#include "devhost/names.hpp"
#include "storyrt/foundation/log.hpp"
#include "storyrt/host/module_loader.hpp"

namespace devhost {

/// Runs definition modules, which are Lua files, in a new `Sandbox` for each load.
class ModuleLoader final : public host::ModuleLoader {
public:
    /// Modules know the record `platform` as `Platform`.
    ModuleLoader(ModuleSource source, Value platform, storyrt::LogSink& log);

    Result<host::ModuleGlobals> load(std::string_view module, const host::ModuleGlobals& globals) override;
    std::string_view extension() const override { return ".lua"; }

private:
    ModuleSource source_;
    Value platform_;
    storyrt::LogSink& log_;
};

}  // namespace devhost
