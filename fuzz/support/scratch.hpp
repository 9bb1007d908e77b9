#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace storyrt::fuzz {

/// A temporary folder, in memory where possible, with a copy of the package "specimen" and a working folder.
/// The working folder holds a link, "exit", that leads out of it.
class Scratch {
public:
    Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch();

    std::filesystem::path package() const { return root_ / "specimen"; }
    std::filesystem::path work() const { return root_ / "work"; }
    /// Where the link leads.
    std::filesystem::path outside() const { return root_ / "outside"; }

    /// Checks that nothing has appeared outside the working folder, and empties that for the next input.
    void clean() const;

private:
    void makeWorkingFolder() const;
    std::vector<std::string> listing() const;

    std::filesystem::path root_;
    std::vector<std::string> pristine_;
};

}  // namespace storyrt::fuzz
