/*
 * Makes a uniquely named folder under the system's temporary directory and removes it on
 * destruction. Paths are given relative to it, and failed reads and writes throw, so tests need no
 * checks of their own.
 */
#include "support/temp_folder.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "storyrt/foundation/files.hpp"

namespace storyrt::test {

namespace fs = std::filesystem;

// mkdtemp overwrites the six X in place, so `path_` then holds the real name; they must stay at
// the end.
TempFolder::TempFolder() : path_(fs::temp_directory_path() / "storyrt-XXXXXX") {
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

TempFolder::~TempFolder() {
    // Taking the error code keeps remove_all from throwing a filesystem error out of the
    // destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string TempFolder::operator/(std::string_view relative) const {
    // An absolute argument would replace the folder instead of extending it.
    return fs::path(path_) / relative;
}

void TempFolder::write(std::string_view relative, std::string_view content) const {
    fs::create_directories(fs::path(*this / relative).parent_path());
    const auto written = replaceFile(*this / relative, content);
    if (!written) throw std::runtime_error(written.failure().message);
}

std::string TempFolder::read(std::string_view relative) const {
    const auto content = readFile(*this / relative);
    if (!content) throw std::runtime_error(content.failure().message);
    return *content;
}

std::vector<std::string> TempFolder::names() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(path_)) found.push_back(entry.path().filename());
    // The iterator gives entries in no set order, so tests could not compare the list without
    // this.
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace storyrt::test
