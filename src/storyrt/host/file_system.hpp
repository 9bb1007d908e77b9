#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "storyrt/foundation/result.hpp"

namespace storyrt::host {

/// Where the runtime's files lie. It reads and writes them itself.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    /// The folder that holds "saves/" and every other output.
    virtual std::string workingFolder() const = 0;
    /// The folder of the content package.
    virtual std::string packageFolder() const = 0;
    /// Files that the engine or its player reads or writes, such as a trace or scripted input, which content must never
    /// write over. Relative to the current folder, or absolute.
    virtual std::vector<std::string> protectedFiles() const { return {}; }

    /// Paths are relative to the working folder. An existing folder is fine.
    virtual Result<> mkdir(std::string_view folder) = 0;
    /// The paths of the files with that extension ("dat"), without those of subfolders.
    virtual std::vector<std::string> getFilesInDirectory(std::string_view folder, std::string_view extension) const = 0;
};

}  // namespace storyrt::host
