#include "storyrt/foundation/files.hpp"

#include <csignal>
#include <filesystem>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "storyrt/foundation/table.hpp"
#include "storyrt/foundation/table_text.hpp"
#include "support/temp_folder.hpp"

namespace storyrt {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

/// Makes writes fail as on a full disk, after the first `bytes` of a file.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit limit{bytes, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit before_{};
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

struct Files : testing::Test {
    test::TempFolder folder;
};

TEST_F(Files, ReplacingKeepsPermissionsAndLeavesNothingElse) {
    const auto ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    folder.write("save.dat", "old");
    fs::permissions(folder / "save.dat", ownerOnly);

    const std::string content = "a\0b"s + std::string(200'000, 'c');
    ASSERT_TRUE(replaceFile(folder / "save.dat", content));
    EXPECT_EQ(*readFile(folder / "save.dat"), content);
    EXPECT_EQ(fs::status(folder / "save.dat").permissions(), ownerOnly);
    EXPECT_THAT(folder.names(), ElementsAre("save.dat"));
}

TEST_F(Files, AWriteThatFailsHalfWayKeepsTheOldContent) {
    folder.write("save.dat", "old");
    const auto result = [this] {
        const FileSizeLimit limit(10);
        return replaceFile(folder / "save.dat", std::string(100, 'x'));
    }();
    EXPECT_THAT(result.failure().message, HasSubstr("save.dat: "));
    EXPECT_EQ(folder.read("save.dat"), "old");
    EXPECT_THAT(folder.names(), ElementsAre("save.dat"));
}

TEST_F(Files, OnlyRegularFilesAreReadOrReplaced) {
    folder.write("sub/file", "old");
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    for (const auto& name : {"sub"s, "pipe"s, "missing/file"s, "sub/file\0.dat"s, std::string(300, 'x')}) {
        EXPECT_FALSE(readFile(folder / name)) << name;
        EXPECT_FALSE(replaceFile(folder / name, "new")) << name;
    }
    EXPECT_THAT(folder.names(), ElementsAre("pipe", "sub"));
}

TEST_F(Files, SerializeTellsItsCallerAndSpoilsNothing) {
    const auto table = Table::list({1, "a"});
    EXPECT_TRUE(serialize(*table, folder / "table"));
    EXPECT_FALSE(serialize(*table, folder / "missing/table"));
    table->append(table);
    EXPECT_FALSE(serialize(*table, folder / "table"));
    EXPECT_EQ(folder.read("table"), R"({1,"a"})");
    dismantle(table);
}

TEST_F(Files, APathCannotLeaveItsFolder) {
    const std::string root = folder / "root";
    folder.write("root/sub/file", "");
    folder.write("root2/secret", "");
    fs::create_symlink("sub", root + "/inward");
    fs::create_symlink("../root2", root + "/outward");
    fs::create_symlink("../new", root + "/dangling");
    fs::create_symlink("loop", root + "/loop");

    for (const char* relative : {"sub/file", "not/yet/there", "inward/new", "a..b"}) {
        EXPECT_EQ(*pathInside(root, relative), root + '/' + relative);
    }
    for (const auto& relative : {""s, root + "/sub"s, ".."s, "sub/../../root2"s, "a\0b"s, "outward"s, "./outward/new"s,
                                 "dangling"s, "loop"s}) {
        EXPECT_FALSE(pathInside(root, relative)) << relative;
    }
}

}  // namespace
}  // namespace storyrt
