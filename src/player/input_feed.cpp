#include "player/input_feed.hpp"

#include <utility>

#include <fmt/core.h>
#include <unistd.h>

namespace player {
namespace {

/// So that a writer that never stops costs a frame little.
constexpr std::size_t bytesPerFrame = 16384;
/// Past this many lines of standard input that wait for their frame, the rest is left unread until some apply.
constexpr std::size_t mostWaiting = 10000;
constexpr std::size_t longestLine = std::size_t{1} << 20;

}  // namespace

using storyrt::Failure;
using storyrt::File;
using storyrt::Result;

Result<> InputFeed::open() {
    if (isStandardInput()) {
        file_.emplace(File::borrow(STDIN_FILENO, name()));
        return {};
    }
    Result<File> file = File::open(path_, File::Access::Read);
    if (Result<> read = file ? file->readAll(unread_) : file.failure(); !read) {
        return Failure{"Cannot read " + read.failure().message};
    }
    ended_ = true;
    return addLines();
}

Result<> InputFeed::readAvailable() {
    if (ended_) return {};
    if (script_.waiting() >= mostWaiting) {
        if (!std::exchange(warnedFull_, true)) {
            log_.write(
                storyrt::Severity::Warning,
                fmt::format("{}: {} lines wait for their frame; the rest is read as they apply", name(), mostWaiting));
        }
        return {};
    }
    const Result<bool> ended = file_->read(unread_, bytesPerFrame);
    if (!ended) return Failure{"Cannot read " + ended.failure().message};
    ended_ = *ended;
    return addLines();
}

Result<> InputFeed::addLines() {
    const std::size_t whole = ended_ ? unread_.size() : unread_.rfind('\n') + 1;
    const Result<> added = script_.add(std::string_view(unread_).substr(0, whole));
    if (!added) return Failure{name() + ":" + added.failure().message};
    unread_.erase(0, whole);
    if (unread_.size() <= longestLine) return {};
    return Failure{fmt::format("{}: a line is longer than {} bytes", name(), longestLine)};
}

}  // namespace player
