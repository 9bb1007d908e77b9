#include "player/input_feed.hpp"

#include <fmt/core.h>
#include <unistd.h>

namespace player {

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
    return addLines(true);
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
    return addLines(ended_);
}

Result<> InputFeed::addLines(bool ended) {
    const std::size_t whole = ended ? unread_.size() : unread_.rfind('\n') + 1;
    const Result<> added = script_.add(std::string_view(unread_).substr(0, whole));
    if (!added) return Failure{name() + ":" + added.failure().message};
    unread_.erase(0, whole);
    if (unread_.size() > longestLine)
        return Failure{fmt::format("{}: a line is longer than {} bytes", name(), longestLine)};
    return {};
}

}  // namespace player
