#pragma once

#include "devhost/names.hpp"
#include "storyrt/host/file_system.hpp"

namespace devhost {

/// Refuses every path that leaves the working folder.
class FileSystem final : public host::FileSystem {
public:
    FileSystem(std::string workingFolder, std::string packageFolder)
        : workingFolder_(std::move(workingFolder)), packageFolder_(std::move(packageFolder)) {}

    std::string workingFolder() const override { return workingFolder_; }
    std::string packageFolder() const override { return packageFolder_; }
    Result<> mkdir(std::string_view folder) override;
    /// Sorted.
    std::vector<std::string> getFilesInDirectory(std::string_view folder, std::string_view extension) const override;

private:
    std::string workingFolder_;
    std::string packageFolder_;
};

}  // namespace devhost
