/*
 * Loads the specimen package once through a short-lived engine and runtime and keeps a deep copy
 * of its definitions, which globals() copies again for each caller.
 */
#include "support/specimen.hpp"

#include "storyrt/foundation/table.hpp"
#include "storyrt/foundation/utilities.hpp"
#include "support/check.hpp"
#include "support/trial.hpp"

namespace storyrt::fuzz {

Specimen::Specimen() {
    ErrorLog log;
    devhost::Engine engine({.log = log, .packageFolder = scratch_.package(), .workingFolder = scratch_.work()});
    Runtime runtime(engine);
    const auto loaded = runtime.load();
    check(static_cast<bool>(loaded), loaded.failure().message);

    const Value def = *deepcopy(runtime.environment().def.root().value());
    // The record has to take `debug` before the next line overwrites that key in `def`.
    globals_ = Table::record({{"def", def}, {"debug", def["debug"]}});
    def.table()->set("debug", {});
}

Value Specimen::globals() const {
    return *deepcopy(globals_);
}

const Specimen& specimen() {
    static const Specimen shared;
    return shared;
}

}  // namespace storyrt::fuzz
