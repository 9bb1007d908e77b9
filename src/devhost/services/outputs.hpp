#pragma once

#include <string>
#include <vector>

#include "devhost/names.hpp"
#include "storyrt/foundation/log.hpp"

namespace devhost {

/// The files that the engine itself writes into the working folder. Failures are logged and remembered, because the
/// calls that cause them have no result.
class Outputs {
public:
    Outputs(std::string folder, storyrt::LogSink& log) : folder_(std::move(folder)), log_(log) {}

    /// Where a file of that name goes.
    Result<std::string> path(std::string_view name) const;
    void write(std::string_view name, std::string_view content);
    void report(const Failure& failure);

    /// Remembers a file that the engine keeps writing, so that the story is kept from writing over it.
    void claim(std::string path) { claimed_.push_back(std::move(path)); }
    const std::vector<std::string>& claimed() const { return claimed_; }

    bool failed() const { return failed_; }

private:
    std::string folder_;
    storyrt::Log log_;
    bool failed_ = false;
    std::vector<std::string> claimed_;
};

}  // namespace devhost
