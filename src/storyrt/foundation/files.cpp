/*
 * Wraps file descriptors for reading, appending and replacing files, with failures that name the
 * path. Opening accepts only regular files, whereas a borrowed descriptor may be a pipe, which is
 * read without waiting. `replaceFile` writes a temporary file beside the target and renames it
 * into place, so that a reader finds either the old content or the new. Temporaries carry the id
 * of their process, which lets `removeAbandonedTemporaries` recognize those left by processes that
 * have ended. `pathInside` confines a relative path to a folder.
 */
#include "storyrt/foundation/files.hpp"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace storyrt {
namespace {

namespace fs = std::filesystem;

Failure failure(std::string_view path, std::string_view problem) {
    return {fmt::format("{}: {}", path, problem)};
}

Failure systemFailure(std::string_view path) {
    // Reads `errno`, so it must be called before anything else can change it.
    return failure(path, std::generic_category().message(errno));
}

Failure notRegular(std::string_view path) {
    return failure(path, "not a regular file");
}

bool isRegular(int descriptor) {
    struct stat status {};
    // Asks about the open descriptor, not a path, so the answer concerns the very file that will
    // be used. A failed query counts as not regular.
    return ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

int flagsFor(File::Access access) {
    switch (access) {
        case File::Access::Read: return O_RDONLY;
        // Without O_TRUNC on purpose: `open` empties the file only after it has proved to be
        // regular.
        case File::Access::Write: return O_WRONLY | O_CREAT;
        // O_NOFOLLOW makes opening fail when the last step of the path is a link.
        case File::Access::Append: return O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW;
        // O_EXCL fails if the name is taken, even by a link that leads nowhere.
        case File::Access::CreateNew: return O_WRONLY | O_CREAT | O_EXCL;
    }
    return O_RDONLY;
}

/// Also a link that leads nowhere.
bool exists(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

/// The system would take the part before the NUL for the whole path.
bool holdsNul(std::string_view path) {
    return path.find('\0') != std::string_view::npos;
}

Failure nulFailure(std::string_view path) {
    // Shows the path only up to the NUL, so that the message itself holds none.
    return failure(path.substr(0, path.find('\0')), "the path holds a NUL");
}

/// A rename asks neither what it replaces nor whether that may be written.
Result<> checkReplaceable(const std::string& path) {
    if (holdsNul(path)) return nulFailure(path);
    struct stat status {};
    // A path that cannot be looked up passes, as there may be nothing to replace yet; a real
    // obstacle shows when the temporary file is made or renamed.
    if (::stat(path.c_str(), &status) != 0) return {};
    if (!S_ISREG(status.st_mode)) return notRegular(path);
    // A rename needs write permission for the folder only, so without this a read-only file would
    // be replaced.
    if (::access(path.c_str(), W_OK) != 0) return systemFailure(path);
    return {};
}

// Gives the new file the permission bits of the one it replaces. When there is none, the mode from
// its creation stays.
void inheritPermissions(const File& file, const std::string& path) {
    struct stat status {};
    // Memory cards have no permissions and refuse this, which is no reason to lose a save.
    if (::stat(path.c_str(), &status) == 0) ::fchmod(file.descriptor(), status.st_mode & 0777);
}

/// Makes a rename durable, where the folder can be opened and its file system can flush folders.
Result<> flushFolder(const std::string& folder) {
    const int opened = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (opened < 0) return {};
    Result<> flushed;
    // EINVAL is how a file system says that it cannot flush this kind of file, which is not
    // counted as a failure.
    if (::fsync(opened) != 0 && errno != EINVAL) flushed = systemFailure(folder);
    ::close(opened);
    return flushed;
}

/// A temporary file of `replaceFile` is named for its process, and counts the attempts: ".1234-0.tmp".
std::string temporaryName(::pid_t process, int attempt) {
    return fmt::format(".{}-{}.tmp", process, attempt);
}

/// The process of a temporary file's name, or 0 for any other name.
::pid_t processOf(std::string_view name) {
    ::pid_t process = 0;
    int attempt = 0;
    const char* end = name.data() + name.size();
    if (!name.starts_with('.')) return 0;
    const auto first = std::from_chars(name.data() + 1, end, process);
    // Ids from 0 down are refused, also because `kill` takes them for groups of processes.
    if (first.ec != std::errc() || first.ptr == end || process <= 0) return 0;
    const auto second = std::from_chars(first.ptr + 1, end, attempt);
    if (second.ec != std::errc() || attempt < 0) return 0;
    // Building the name again and comparing rejects what the parsing let through, such as another
    // separator, a leading zero or a different ending: ".1234-0.tmp" gives 1234, but
    // ".01234-0.tmp" gives 0.
    return name == temporaryName(process, attempt) ? process : 0;
}

bool isGone(::pid_t process) {
    // Signal 0 delivers nothing and only checks that the process exists. A refusal for lack of
    // permission means that it does, so only ESRCH counts as gone.
    return ::kill(process, 0) != 0 && errno == ESRCH;
}

bool endsInside(const fs::path& link, const fs::path& folder) {
    std::error_code linkError, folderError;
    const auto target = fs::canonical(link, linkError);
    const auto root = fs::canonical(folder, folderError);
    if (linkError || folderError) return false;
    // Compares whole steps, not characters, so /data/save2 is not inside /data/save. The folder
    // itself counts as inside.
    return std::mismatch(root.begin(), root.end(), target.begin(), target.end()).first == root.end();
}

}  // namespace

Result<File> File::open(const std::string& path, Access access, std::string name) {
    if (name.empty()) name = path;
    if (holdsNul(path)) return nulFailure(name);
    // Opening a device can do more than open it.
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) return notRegular(name);
    // A pipe that has appeared since would wait here for its other end; this way it fails, or opens and is refused.
    const int descriptor = ::open(path.c_str(), flagsFor(access) | O_NONBLOCK | O_CLOEXEC, 0666);
    // ENXIO is what opening a pipe for writing without waiting gives when nobody reads from it.
    if (descriptor < 0) return errno == ENXIO ? notRegular(name) : storyrt::systemFailure(name);
    // From here on the descriptor has an owner, so the early returns below close it.
    File file(descriptor, std::move(name), true, true);
    if (!isRegular(descriptor)) return notRegular(file.name_);
    if (access == Access::Write && ::ftruncate(file.descriptor_, 0) != 0) return file.systemFailure();
    return file;
}

File File::borrow(int descriptor, std::string name) {
    return {descriptor, std::move(name), false, isRegular(descriptor)};
}

File::File(File&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)),
      name_(std::move(other.name_)),
      owned_(other.owned_),
      regular_(other.regular_) {}

File::~File() {
    if (owned_ && descriptor_ >= 0) ::close(descriptor_);
}

Result<bool> File::read(std::string& content, std::size_t most) {
    pollfd ready{.fd = descriptor_, .events = POLLIN};
    // A pipe or terminal is asked with a timeout of 0, and false is returned when nothing is
    // waiting, meaning that the end has not been reached.
    if (!regular_ && ::poll(&ready, 1, 0) <= 0) return false;

    const std::size_t size = content.size();
    // Reads straight into the grown string, which is then cut back to what arrived, so earlier
    // content is kept even on failure.
    content.resize(size + most);
    ssize_t count = 0;
    do {
        count = ::read(descriptor_, &content[size], most);
    } while (count < 0 && errno == EINTR);
    content.resize(size + static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
    // Nothing to read at the moment is no failure. It counts as the end only for a regular file.
    if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return regular_;
    if (count < 0) return systemFailure();
    return count == 0;
}

Result<> File::readAll(std::string& content) {
    constexpr std::size_t chunk = 65536;
    for (;;) {
        const std::size_t before = content.size();
        const Result<bool> ended = read(content, chunk);
        if (!ended) return ended.failure();
        // The second test stops at a pipe that is still open but has nothing more for now;
        // otherwise this would spin until its other end closes.
        if (*ended || content.size() == before) return {};
    }
}

Result<> File::write(std::string_view text) {
    while (!text.empty()) {
        const ssize_t count = ::write(descriptor_, text.data(), text.size());
        if (count < 0 && errno != EINTR) return systemFailure();
        // A write may take only a part: of 10 bytes it may take 4, and the loop goes on with 6. An
        // interrupted one counts as 0 and is tried again.
        text.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
    }
    return {};
}

Result<> File::sync() {
    return ::fsync(descriptor_) == 0 ? Result<>() : systemFailure();
}

Result<> File::close() {
    // The descriptor is given up before closing, so the destructor does not close it again, even
    // after a failure. A borrowed one is merely forgotten.
    const int descriptor = std::exchange(descriptor_, -1);
    if (!owned_ || descriptor < 0 || ::close(descriptor) == 0) return {};
    return systemFailure();
}

Failure File::systemFailure() const {
    return storyrt::systemFailure(name_);
}

Result<std::string> readFile(const std::string& path) {
    Result<File> file = File::open(path, File::Access::Read);
    std::string content;
    if (const Result<> read = file ? file->readAll(content) : file.failure(); !read) return read.failure();
    return content;
}

Result<> appendToFile(const std::string& path, std::string_view text) {
    Result<File> file = File::open(path, File::Access::Append);
    return file ? file->write(text) : file.failure();
}

Result<> replaceFile(const std::string& path, std::string_view content) {
    if (auto replaceable = checkReplaceable(path); !replaceable) return replaceable;

    // The temporary file must be in the target's own folder, because a rename cannot cross file
    // systems. "saves/slot" gives "saves/." and a bare "slot" gives ".".
    const std::string folder = fs::path(path).replace_filename(".");
    for (int attempt = 0;; ++attempt) {
        const auto temporary = folder + "/" + temporaryName(::getpid(), attempt);
        // Passes `path` as the name for messages, so failures speak of the file that was asked
        // for.
        Result<File> file = File::open(temporary, File::Access::CreateNew, path);
        // Only a name that is already taken leads to another attempt; any other failure ends the
        // loop.
        if (!file && exists(temporary)) continue;
        if (!file) return file.failure();

        inheritPermissions(*file, path);
        Result<> written = file->write(content);
        // The content must reach the disk before the rename does, or a crash could leave the new
        // name on incomplete content.
        if (written) written = file->sync();
        if (written) written = file->close();
        // A failure from flushing the folder is reported although the file has already been
        // replaced.
        if (written && std::rename(temporary.c_str(), path.c_str()) == 0) return flushFolder(folder);
        // Records the rename's error before `unlink` can overwrite `errno`.
        if (written) written = systemFailure(path);

        ::unlink(temporary.c_str());
        return written;
    }
}

std::size_t removeAbandonedTemporaries(const std::string& folder) {
    std::size_t removed = 0;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const auto process = processOf(entry->path().filename().string());
        std::error_code unknown;
        // This process's own temporaries are skipped, as they may still be in use. Links and
        // anything that is not a regular file are left alone.
        if (process == 0 || process == ::getpid() || !entry->is_regular_file(unknown) || entry->is_symlink(unknown))
            continue;
        // An id that the system has since given to another process keeps its file from being
        // removed for now.
        if (isGone(process) && ::unlink(entry->path().c_str()) == 0) ++removed;
    }
    return removed;
}

Result<std::string> pathInside(const std::string& folder, std::string_view relative) {
    if (holdsNul(relative)) return nulFailure(relative);
    const auto outside = [&] { return failure(relative, fmt::format("not a path inside {}", folder)); };
    const fs::path steps(relative);
    // Joining a path that has a root would discard the folder in front of it.
    if (steps.empty() || steps.has_root_path()) return outside();

    const fs::path root(folder.empty() ? "." : folder);
    fs::path joined = root;
    for (const fs::path& step : steps) {
        joined /= step;
        std::error_code absent;
        // Tests every step on the way, so a link in the middle is caught as well as one at the
        // end. Any ".." is refused, even in "a/../b", which would stay inside. Steps that do not
        // exist yet pass, so the path may name a file still to be made.
        if (step == ".." || (fs::is_symlink(joined, absent) && !endsInside(joined, root))) return outside();
    }
    return joined.string();
}

}  // namespace storyrt
