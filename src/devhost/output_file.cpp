/*
 * Writes text to a regular file through a POSIX descriptor. `open` has to succeed before `write`.
 * The descriptor is given back by `close`, by the next `open` or by the destructor, and -1 stands
 * for none.
 */
#include "devhost/output_file.hpp"

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace devhost {
namespace {

std::string systemReason() {
    return std::generic_category().message(errno);
}

bool isRegular(int descriptor) {
    struct stat status {};
    return ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

OutputFile::OutputFile(OutputFile&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

OutputFile::~OutputFile() {
    close();
}

Result<> OutputFile::open(const std::string& path) {
    close();
    const auto refused = [&path] { return Failure{path + ": not a regular file"}; };
    struct stat status {};
    // Asked before opening, since opening a device can already have effects. A path that does not
    // exist passes, and is created below.
    if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) return refused();
    // Without a reader, a pipe that has appeared since would wait here; this way it fails.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (descriptor < 0) return errno == ENXIO ? refused() : Failure{path + ": " + systemReason()};
    descriptor_ = descriptor;
    // The path may have come to mean something else since `stat`, so the open descriptor is asked
    // before anything is emptied.
    if (!isRegular(descriptor_)) {
        close();
        return refused();
    }
    if (::ftruncate(descriptor_, 0) != 0) return Failure{path + ": " + systemReason()};
    return {};
}

Result<> OutputFile::write(std::string_view text) {
    while (!text.empty()) {
        const ssize_t count = ::write(descriptor_, text.data(), text.size());
        if (count < 0 && errno != EINTR) return Failure{systemReason()};
        // An interrupted call counts as nothing written and is repeated. After a short write the
        // rest follows: of 10 bytes with 4 written, 6 remain.
        text.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
    }
    return {};
}

void OutputFile::close() {
    if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
}

}  // namespace devhost
