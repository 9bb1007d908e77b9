/*
 * Checks which output paths would write over a protected file, where a run of # marks in square
 * brackets stands for a frame number. Files, folders and name prefixes are registered first, then
 * each candidate is asked about and must be refused if some number could turn it into a protected
 * path.
 */
#include "storyrt/foundation/protected_paths.hpp"

#include <filesystem>

#include <gmock/gmock.h>

#include "support/temp_folder.hpp"

namespace storyrt {
namespace {

TEST(ProtectedPaths, APatternIsRefusedWhereAnyOfItsNumbersWouldHitAProtectedPath) {
    test::TempFolder folder;
    ProtectedPaths paths;
    paths.addFile(folder / "trace.jsonl");
    paths.addFolder(folder / "saves");
    paths.addFiles(folder.path(), "_cp_");
    // Makes pics a second way into saves, so "pics/[####].dat" is refused only if links are
    // followed before comparing.
    std::filesystem::create_directory_symlink(folder / "saves", folder / "pics");

    const struct {
        const char* path;
        bool refused;
    } cases[] = {
        {"trace.jsonl", true},     {"./shots/../trace.jsonl", true},
        {"trace[#].jsonl", false}, {"trace.json[#]", false},
        {"tr[#]ace.jsonl", false}, {"saves/a.dat", true},
        {"pics/[####].dat", true}, {"save[#]/a.dat", false},
        {"saves[#]/a.dat", false}, {"_cp_1.tga", true},
        {"_cp[#].tga", false},     {"_c[#]p_1.tga", false},
        {"_cp_[#].tga", true},     {"shots/[###].tga", false},
        {"cp_1.tga", false},
    };
    for (const auto& given : cases) {
        EXPECT_EQ(paths.overwrittenBy(folder / given.path).has_value(), given.refused) << given.path;
    }

    ProtectedPaths numbered;
    numbered.addFile(folder / "shot0042.tga");
    for (const char* path : {"shot[#].tga", "shot[####].tga", "shot[##].tga"}) {
        EXPECT_TRUE(numbered.overwrittenBy(folder / path)) << path;
    }
    // The protected name has four digits, and five marks cannot give so few. Runs of one, two or
    // four marks can.
    EXPECT_FALSE(numbered.overwrittenBy(folder / "shot[#####].tga"));
}

}  // namespace
}  // namespace storyrt
