/*
 * Loads a module by setting its globals in a sandbox, running it there and reading `def` and
 * `debug` back, where the first step that fails ends the load with its failure.
 */
#include "devhost/modules/module_loader.hpp"

#include "devhost/modules/sandbox.hpp"

namespace devhost {

using host::ModuleGlobals;

ModuleLoader::ModuleLoader(ModuleSource source, Value platform, storyrt::LogSink& log)
    : source_(std::move(source)), platform_(std::move(platform)), log_(log) {}

Result<ModuleGlobals> ModuleLoader::load(std::string_view module, const ModuleGlobals& globals) {
    // The sandbox lives for this call only, so other globals that a module sets are gone
    // afterwards.
    Sandbox sandbox(source_, log_);
    const auto given =
        storyrt::Table::record({{"def", globals.def}, {"debug", globals.debug}, {"Platform", platform_}});
    if (const auto set = sandbox.setGlobals(given); !set) return set.failure();
    if (const auto ran = sandbox.runModule(module); !ran) return ran.failure();
    const auto left = sandbox.globals({"def", "debug"});
    if (!left) return left.failure();
    return ModuleGlobals{(*left)["def"], (*left)["debug"]};
}

}  // namespace devhost
