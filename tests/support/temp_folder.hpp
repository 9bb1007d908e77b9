#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace storyrt::test {

/// A new, empty folder that is removed with all it holds.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& path() const { return path_; }
    std::string operator/(std::string_view relative) const;

    /// Also makes the folders on the way.
    void write(std::string_view relative, std::string_view content) const;
    /// Throws when there is no such file.
    std::string read(std::string_view relative) const;
    /// The names of the entries directly in it, sorted.
    std::vector<std::string> names() const;

private:
    std::string path_;
};

}  // namespace storyrt::test
