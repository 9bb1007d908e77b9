/*
 * Makes and lists folders under a working folder, and gathers the protected files. Both folder
 * calls resolve their argument with pathInside() and give up when it yields no path.
 */
#include "devhost/services/file_system.hpp"

#include <algorithm>
#include <filesystem>

#include "storyrt/foundation/files.hpp"

namespace devhost {

namespace fs = std::filesystem;

std::vector<std::string> FileSystem::protectedFiles() const {
    auto files = protectedFiles_;
    // Joined at each call, so recent claims are included.
    files.insert(files.end(), outputs_.claimed().begin(), outputs_.claimed().end());
    return files;
}

Result<> FileSystem::mkdir(std::string_view folder) {
    const auto path = storyrt::pathInside(workingFolder_, folder);
    if (!path) return path.failure();
    std::error_code error;
    // A folder that already exists is no error, so a repeated call succeeds.
    fs::create_directories(*path, error);
    if (error) return Failure{*path + ": " + error.message()};
    return {};
}

std::vector<std::string> FileSystem::getFilesInDirectory(std::string_view folder, std::string_view extension) const {
    std::vector<std::string> files;
    const auto path = storyrt::pathInside(workingFolder_, folder);
    if (!path) return files;

    // The extension comes without its dot, and only the last one counts: "gz" matches a.tar.gz,
    // "tar.gz" does not.
    const fs::path wanted = "." + std::string(extension);
    std::error_code error;
    for (fs::directory_iterator entry(*path, error); entry != fs::directory_iterator(); entry.increment(error)) {
        if (entry->path().extension() != wanted || !entry->is_regular_file(error)) continue;
        files.push_back(fs::path(folder) / entry->path().filename());
    }
    // Directory order is unspecified, so sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace devhost
