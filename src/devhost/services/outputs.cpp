/*
 * Resolves names inside one folder and replaces whole files there; a failure of either step is
 * logged and sets a flag that stays set.
 */
#include "devhost/services/outputs.hpp"

#include "storyrt/foundation/files.hpp"

namespace devhost {

Result<std::string> Outputs::path(std::string_view name) const {
    return storyrt::pathInside(folder_, name);
}

void Outputs::write(std::string_view name, std::string_view content) {
    const auto target = path(name);
    const Result<> written = target ? storyrt::replaceFile(*target, content) : target.failure();
    if (!written) report(written.failure());
}

void Outputs::report(const Failure& failure) {
    failed_ = true;
    log_.error(failure.message);
}

}  // namespace devhost
