#pragma once

#include "devhost/names.hpp"
#include "devhost/services/outputs.hpp"
#include "storyrt/host/file_system.hpp"

namespace devhost {

/// Refuses every path that leaves the working folder.
class FileSystem final : public host::FileSystem {
public:
    /// `outputs` adds the files that the engine writes for the story, such as statistics.
    FileSystem(std::string workingFolder, std::string packageFolder, std::vector<std::string> protectedFiles,
               const Outputs& outputs)
        : workingFolder_(std::move(workingFolder)),
          packageFolder_(std::move(packageFolder)),
          protectedFiles_(std::move(protectedFiles)),
          outputs_(outputs) {}

    std::string workingFolder() const override { return workingFolder_; }
    std::string packageFolder() const override { return packageFolder_; }
    std::vector<std::string> protectedFiles() const override;
    Result<> mkdir(std::string_view folder) override;
    /// Sorted.
    std::vector<std::string> getFilesInDirectory(std::string_view folder, std::string_view extension) const override;

private:
    std::string workingFolder_;
    std::string packageFolder_;
    std::vector<std::string> protectedFiles_;
    const Outputs& outputs_;
};

}  // namespace devhost
