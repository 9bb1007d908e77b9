/*
 * Carries one player command through the life of a runtime: load builds it on the engine, start
 * initialises the story, and finish ends it and sums up what went wrong as an exit status.
 */
#include "player/session.hpp"

#include <filesystem>

#include "storyrt/story/story.hpp"

namespace player {

using storyrt::Failure;
using storyrt::Result;

Result<> Session::load() {
    const devhost::EngineOptions& options = engine_.options();
    std::error_code error;
    if (!std::filesystem::is_directory(options.packageFolder, error)) {
        return Failure{options.packageFolder + ": no such package folder"};
    }
    // A folder that already exists is not an error.
    std::filesystem::create_directories(options.workingFolder, error);
    if (error) return Failure{"Cannot make the working folder " + options.workingFolder + ": " + error.message()};
    return runtime_.emplace(engine_).load();
}

Result<> Session::start() {
    if (!engine_.initialize(runtime().application())) return Failure{"The story cannot start"};
    return {};
}

ExitStatus Session::finish(const Result<>& outcome) {
    if (!outcome) engine_.log().write(storyrt::Severity::Error, outcome.failure().message);
    // Terminated before the checks below, so that errors raised while the story ends count as
    // well.
    engine_.terminate();
    const auto& story = runtime().story();
    const bool succeeded = outcome && !runtime().failed() && !story.hasUnwrittenOutput() && !story.hasUnreadInput();
    return succeeded && !engine_.outputs().failed() ? ExitStatus::Success : ExitStatus::Failure;
}

}  // namespace player
