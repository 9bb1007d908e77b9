/*
 * Builds a folder tree around a copy of the specimen and records its contents before the working
 * folder exists. clean() deletes the working folder, compares the rest with that record, and makes
 * the folder anew for the next input.
 */
#include "support/scratch.hpp"

#include <algorithm>
#include <cstdlib>

#include "support/check.hpp"

namespace storyrt::fuzz {

namespace fs = std::filesystem;

Scratch::Scratch() {
    std::string path = (fs::is_directory("/dev/shm") ? "/dev/shm" : fs::temp_directory_path()) / "storyrt-fuzz-XXXXXX";
    check(mkdtemp(path.data()) != nullptr, "there is a temporary folder");
    root_ = path;
    fs::copy(STORYRT_SPECIMEN, package(), fs::copy_options::recursive);
    fs::create_directory(outside());
    // Has to come before makeWorkingFolder(), because clean() compares only once that folder is
    // gone.
    pristine_ = listing();
    makeWorkingFolder();
}

Scratch::~Scratch() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

void Scratch::clean() const {
    // This removes the link "exit" but does not follow it, so what was written through it stays in
    // outside() and fails the check.
    fs::remove_all(work());
    // The editor link is meant to write this one.
    fs::remove(package() / "scripts/data/override.lua");
    check(listing() == pristine_, "nothing is written outside the working folder");
    makeWorkingFolder();
}

void Scratch::makeWorkingFolder() const {
    fs::create_directories(work() / "saves");
    fs::create_directory_symlink(outside(), work() / "exit");
}

std::vector<std::string> Scratch::listing() const {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root_)) {
        files.push_back(entry.path().native() + (entry.is_regular_file() ? std::to_string(entry.file_size()) : ""));
    }
    // Directory iteration has no fixed order, and the comparison needs one.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace storyrt::fuzz
