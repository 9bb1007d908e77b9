#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace storyrt {

/// Files and folders that content must never write over, compared once links, "." and ".." are resolved, so that
/// `./saves/../saves/x` or a link to a protected file is caught.
class ProtectedPaths {
public:
    void addFile(const std::string& path);
    /// Everything below the folder.
    void addFolder(const std::string& path);
    /// The files of the folder whose names begin with `namePrefix`.
    void addFiles(const std::string& folder, std::string_view namePrefix);

    /// The protected path that `path` would write over, if any: a folder ends in "/", and files of a name prefix in
    /// "*". A run of "#" in square brackets in `path` stands for a frame number of that many digits or more, and every
    /// number counts.
    std::optional<std::string> overwrittenBy(const std::string& path) const;

private:
    struct Entry {
        std::string resolved;
        bool isPrefix;  ///< Every path that begins with it, not only itself.
    };

    std::vector<Entry> entries_;
};

}  // namespace storyrt
