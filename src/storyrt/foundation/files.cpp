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
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace storyrt {
namespace {

namespace fs = std::filesystem;

/// An open file. Like the system's own calls, its functions leave the reason for a failure in `errno`.
class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : number_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (*this) close();
    }

    explicit operator bool() const { return number_ >= 0; }
    int number() const { return number_; }

    bool readAll(std::string& content) const {
        constexpr std::size_t chunk = 65536;
        for (;;) {
            const auto size = content.size();
            content.resize(size + chunk);
            const auto count = ::read(number_, &content[size], chunk);
            content.resize(size + std::max<ssize_t>(count, 0));
            if (count == 0) return true;
            if (count < 0 && errno != EINTR) return false;
        }
    }

    bool writeAll(std::string_view content) const {
        while (!content.empty()) {
            const auto count = ::write(number_, content.data(), content.size());
            if (count < 0 && errno != EINTR) return false;
            content.remove_prefix(std::max<ssize_t>(count, 0));
        }
        return true;
    }

    bool close() { return ::close(std::exchange(number_, -1)) == 0; }

private:
    int number_;
};

Failure failure(std::string_view path, std::string_view problem) {
    return {fmt::format("{}: {}", path, problem)};
}

Failure systemFailure(std::string_view path) {
    return failure(path, std::generic_category().message(errno));
}

/// The system would take the part before the NUL for the whole path.
bool holdsNul(std::string_view path) {
    return path.find('\0') != std::string_view::npos;
}

Failure nulFailure(std::string_view path) {
    return failure(path.substr(0, path.find('\0')), "the path holds a NUL");
}

/// A rename asks neither what it replaces nor whether that may be written.
Result<> checkReplaceable(const std::string& path) {
    if (holdsNul(path)) return nulFailure(path);
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return {};
    if (!S_ISREG(status.st_mode)) return failure(path, "not a regular file");
    if (::access(path.c_str(), W_OK) != 0) return systemFailure(path);
    return {};
}

void inheritPermissions(const Descriptor& file, const std::string& path) {
    struct stat status {};
    // Memory cards have no permissions and refuse this, which is no reason to lose a save.
    if (::stat(path.c_str(), &status) == 0) ::fchmod(file.number(), status.st_mode & 0777);
}

/// Makes a rename durable, where the folder can be opened and its file system can flush folders.
Result<> flushFolder(const std::string& folder) {
    const Descriptor opened(folder, O_RDONLY | O_DIRECTORY);
    if (opened && ::fsync(opened.number()) != 0 && errno != EINVAL) return systemFailure(folder);
    return {};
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
    if (first.ec != std::errc() || first.ptr == end || process <= 0) return 0;
    const auto second = std::from_chars(first.ptr + 1, end, attempt);
    if (second.ec != std::errc() || attempt < 0) return 0;
    return name == temporaryName(process, attempt) ? process : 0;
}

bool isGone(::pid_t process) {
    return ::kill(process, 0) != 0 && errno == ESRCH;
}

bool endsInside(const fs::path& link, const fs::path& folder) {
    std::error_code linkError, folderError;
    const auto target = fs::canonical(link, linkError);
    const auto root = fs::canonical(folder, folderError);
    if (linkError || folderError) return false;
    return std::mismatch(root.begin(), root.end(), target.begin(), target.end()).first == root.end();
}

}  // namespace

Result<std::string> readFile(const std::string& path) {
    if (holdsNul(path)) return nulFailure(path);
    // Opening a pipe would otherwise wait for a writer.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    struct stat status {};
    if (!file || ::fstat(file.number(), &status) != 0) return systemFailure(path);
    if (!S_ISREG(status.st_mode)) return failure(path, "not a regular file");

    std::string content;
    if (!file.readAll(content)) return systemFailure(path);
    return content;
}

Result<> appendToFile(const std::string& path, std::string_view text) {
    if (holdsNul(path)) return nulFailure(path);
    // Opening a pipe would otherwise wait for a reader.
    const Descriptor file(path, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK);
    if (!file && errno == ENXIO) return failure(path, "not a regular file");  // a pipe that nobody reads
    struct stat status {};
    if (!file || ::fstat(file.number(), &status) != 0) return systemFailure(path);
    if (!S_ISREG(status.st_mode)) return failure(path, "not a regular file");
    if (!file.writeAll(text)) return systemFailure(path);
    return {};
}

Result<> replaceFile(const std::string& path, std::string_view content) {
    if (auto replaceable = checkReplaceable(path); !replaceable) return replaceable;

    const std::string folder = fs::path(path).replace_filename(".");
    for (int attempt = 0;; ++attempt) {
        const auto temporary = folder + "/" + temporaryName(::getpid(), attempt);
        Descriptor file(temporary, O_WRONLY | O_CREAT | O_EXCL);
        if (!file && errno == EEXIST) continue;
        if (!file) return systemFailure(path);

        inheritPermissions(file, path);
        const bool written = file.writeAll(content) && ::fsync(file.number()) == 0 && file.close();
        if (written && std::rename(temporary.c_str(), path.c_str()) == 0) return flushFolder(folder);

        Failure reason = systemFailure(path);
        ::unlink(temporary.c_str());
        return reason;
    }
}

std::size_t removeAbandonedTemporaries(const std::string& folder) {
    std::size_t removed = 0;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const auto process = processOf(entry->path().filename().string());
        std::error_code unknown;
        if (process == 0 || process == ::getpid() || !entry->is_regular_file(unknown) || entry->is_symlink(unknown))
            continue;
        if (isGone(process) && ::unlink(entry->path().c_str()) == 0) ++removed;
    }
    return removed;
}

Result<std::string> pathInside(const std::string& folder, std::string_view relative) {
    if (holdsNul(relative)) return nulFailure(relative);
    const auto outside = [&] { return failure(relative, fmt::format("not a path inside {}", folder)); };
    const fs::path steps(relative);
    if (steps.empty() || steps.has_root_path()) return outside();

    const fs::path root(folder.empty() ? "." : folder);
    fs::path joined = root;
    for (const fs::path& step : steps) {
        joined /= step;
        std::error_code absent;
        if (step == ".." || (fs::is_symlink(joined, absent) && !endsInside(joined, root))) return outside();
    }
    return joined.string();
}

}  // namespace storyrt
