#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "storyrt/foundation/result.hpp"

namespace storyrt {

/// A file of the system that closes itself. Opening it never waits, as opening a pipe would wait for its other end:
/// whatever is not a regular file is refused at once. Every failure begins with the path and a colon.
class File {
public:
    enum class Access {
        Read,
        /// Created when missing, else emptied once it is known to be a regular file.
        Write,
        /// Created when missing; not through a symbolic link.
        Append,
        /// Only where nothing of that name is yet.
        CreateNew,
    };

    /// `name` stands for the path in failures, where another path says more to the reader.
    static Result<File> open(const std::string& path, Access access, std::string name = {});
    /// A descriptor that is open already, such as standard input, of whatever kind; it stays open after.
    static File borrow(int descriptor, std::string name);

    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    ~File();

    /// Adds to `content` up to `most` bytes that are there now, without waiting for more. Gives whether the file has
    /// ended: a pipe once its writers have gone, a regular file at the first read that gives nothing (some files of the
    /// system answer "try again" for ever).
    Result<bool> read(std::string& content, std::size_t most);
    /// Adds all that is there now: all the rest of a regular file.
    Result<> readAll(std::string& content);
    Result<> write(std::string_view text);
    /// Returns once what was written is on the disk.
    Result<> sync();
    /// Reports a failure that the system kept until the end, as some file systems do with writes.
    Result<> close();

    int descriptor() const { return descriptor_; }

private:
    File(int descriptor, std::string name, bool owned, bool regular)
        : descriptor_(descriptor), name_(std::move(name)), owned_(owned), regular_(regular) {}

    Failure systemFailure() const;

    int descriptor_ = -1;
    std::string name_;
    bool owned_ = false;
    bool regular_ = false;
};

/// All the bytes of a regular file.
Result<std::string> readFile(const std::string& path);

/// Adds to the end of a regular file, which it creates when missing. Refuses a link, a pipe or a device.
Result<> appendToFile(const std::string& path, std::string_view text);

/// Creates or replaces a regular file in an existing folder. Whatever fails, a power cut too, the path holds either all
/// of the old content or all of the new.
Result<> replaceFile(const std::string& path, std::string_view content);

/// Removes from the folder the temporary files of `replaceFile` whose process is gone, as after a kill, and nothing
/// else. Gives how many it removed.
std::size_t removeAbandonedTemporaries(const std::string& folder);

/// Joins a folder and a path that comes from outside. Fails when `relative` is empty or absolute, holds ".." or a NUL,
/// or passes a symbolic link that does not end inside the folder. Neither needs to exist.
Result<std::string> pathInside(const std::string& folder, std::string_view relative);

}  // namespace storyrt
