#pragma once

#include "devhost/modules/require.hpp"
#include "storyrt/foundation/log.hpp"
#include "storyrt/host/module_loader.hpp"

namespace devhost {

/// Runs definition modules, which are Lua files, in a new `Sandbox` for each load.
class ModuleLoader final : public storyrt::host::ModuleLoader {
public:
    /// Modules know the record `platform` as `Platform`.
    ModuleLoader(ModuleSource source, storyrt::Value platform, storyrt::LogSink& log);

    storyrt::Result<storyrt::host::ModuleGlobals> load(std::string_view module,
                                                       const storyrt::host::ModuleGlobals& globals) override;
    std::string_view extension() const override { return ".lua"; }

private:
    ModuleSource source_;
    storyrt::Value platform_;
    storyrt::LogSink& log_;
};

}  // namespace devhost
