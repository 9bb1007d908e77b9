#include "player/input_feed.hpp"

#include <array>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace player {
namespace {

using storyrt::Failure;
using storyrt::Result;

constexpr std::size_t chunkBytes = 65536;
constexpr std::size_t longestLine = std::size_t{16} << 20;
/// A writer that never stops must not stop the frames.
constexpr int chunksPerFrame = 16;

}  // namespace

InputFeed::~InputFeed() {
    if (descriptor_ >= 0 && !isStandardInput()) close(descriptor_);
}

Result<> InputFeed::open() {
    // Without a writer, a pipe would wait in the opening.
    descriptor_ = isStandardInput() ? STDIN_FILENO : ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor_ < 0) return readFailure();
    struct stat status {};
    if (!isStandardInput() && (::fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode))) {
        return Failure{"Cannot read " + name() + ": not a regular file"};
    }
    while (!isStandardInput() && !ended_) {
        if (Result<> read = readChunk(); !read) return read;
    }
    return {};
}

Result<> InputFeed::readAvailable() {
    pollfd request{.fd = descriptor_, .events = POLLIN};
    for (int chunks = 0; !ended_ && chunks < chunksPerFrame && poll(&request, 1, 0) > 0; ++chunks) {
        if (Result<> read = readChunk(); !read) return read;
    }
    return {};
}

Failure InputFeed::readFailure() const {
    const std::string reason = std::strerror(errno);
    return {"Cannot read " + name() + ": " + reason};
}

Result<> InputFeed::readChunk() {
    std::array<char, chunkBytes> chunk;
    const ssize_t count = read(descriptor_, chunk.data(), chunk.size());
    if (count < 0) return errno == EINTR || errno == EAGAIN ? Result<>() : readFailure();
    ended_ = count == 0;
    unfinishedLine_.append(chunk.data(), static_cast<std::size_t>(count));

    const std::size_t whole = ended_ ? unfinishedLine_.size() : unfinishedLine_.rfind('\n') + 1;
    const Result<> added = script_.add(std::string_view(unfinishedLine_).substr(0, whole));
    if (!added) return Failure{name() + ":" + added.failure().message};
    unfinishedLine_.erase(0, whole);
    if (unfinishedLine_.size() > longestLine) return Failure{name() + ": a line is too long"};
    return {};
}

}  // namespace player
