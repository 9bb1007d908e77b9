/*
 * Checks the file layer against real files, folders, pipes and links in a temporary folder:
 * whole-file reading and replacing, opening, reading from a pipe, saving a table and keeping paths
 * inside a root. Failures are provoked through the system itself, and the tests then look at what
 * was left on disk.
 */
#include "storyrt/foundation/files.hpp"

#include <csignal>
#include <filesystem>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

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
    // Changes the soft limit alone, so the destructor may raise it again. The limit holds for the
    // whole process.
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
    // Going over the limit raises SIGXFSZ, which ends a process by default; ignored, it lets the
    // write fail with an error. This runs before the constructor's body, so the signal is ignored
    // before the limit applies.
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

struct Files : testing::Test {
    test::TempFolder folder;
};

TEST_F(Files, ReplacingKeepsPermissionsAndLeavesNothingElse) {
    const auto ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    folder.write("save.dat", "old");
    fs::permissions(folder / "save.dat", ownerOnly);

    // The zero byte shows that the content is written by its length and not as a C string.
    const std::string content = "a\0b"s + std::string(200'000, 'c');
    ASSERT_TRUE(replaceFile(folder / "save.dat", content));
    EXPECT_EQ(*readFile(folder / "save.dat"), content);
    EXPECT_EQ(fs::status(folder / "save.dat").permissions(), ownerOnly);
    // A temporary file left behind would show up here.
    EXPECT_THAT(folder.names(), ElementsAre("save.dat"));
}

TEST_F(Files, AWriteThatFailsHalfWayKeepsTheOldContent) {
    folder.write("save.dat", "old");
    // The limit ends with the lambda, so the checks run without it.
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
    // Cut at its zero byte, the fourth name would be the existing sub/file. The last is longer
    // than the 255 bytes file systems commonly allow.
    for (const auto& name : {"sub"s, "pipe"s, "missing/file"s, "sub/file\0.dat"s, std::string(300, 'x')}) {
        EXPECT_FALSE(readFile(folder / name)) << name;
        EXPECT_FALSE(replaceFile(folder / name, "new")) << name;
    }
    EXPECT_THAT(folder.names(), ElementsAre("pipe", "sub"));
}

TEST_F(Files, OpeningRefusesWhatIsNotARegularFileWithoutWaiting) {
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    folder.write("sub/file", "old");
    for (const auto access : {File::Access::Read, File::Access::Write, File::Access::Append}) {
        for (const std::string name : {"pipe", "sub"}) {
            EXPECT_EQ(File::open(folder / name, access).failure().message, folder / name + ": not a regular file");
        }
    }
    // A reader is there, so this pipe would open: it is refused once it is open.
    const int reader = ::open((folder / "pipe").c_str(), O_RDONLY | O_NONBLOCK);
    EXPECT_THAT(File::open(folder / "pipe", File::Access::Write).failure().message, HasSubstr("not a regular file"));
    ::close(reader);

    // CreateNew refuses a file that exists, Append adds to it, and Write empties it first.
    EXPECT_FALSE(File::open(folder / "sub/file", File::Access::CreateNew));
    EXPECT_TRUE(File::open(folder / "sub/file", File::Access::Append)->write("er"));
    EXPECT_EQ(folder.read("sub/file"), "older");
    EXPECT_TRUE(File::open(folder / "sub/file", File::Access::Write)->write("new"));
    EXPECT_EQ(folder.read("sub/file"), "new");
}

TEST_F(Files, ReadingTakesWhatIsThereAndNeverWaitsForMore) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    // The descriptor is only borrowed, so the test closes it itself at the end.
    File pipe = File::borrow(ends[0], "pipe");
    ASSERT_EQ(::write(ends[1], "abc", 3), 3);
    std::string content;
    // False means the end has not been reached: one byte is left, and later the pipe is empty but
    // its writer still open. It turns true once the writer is closed.
    EXPECT_FALSE(*pipe.read(content, 2));
    EXPECT_EQ(content, "ab");
    // The writer stays but writes nothing more: the rest is what there is.
    EXPECT_TRUE(pipe.readAll(content));
    EXPECT_EQ(content, "abc");
    EXPECT_FALSE(*pipe.read(content, 10));
    ::close(ends[1]);
    EXPECT_TRUE(*pipe.read(content, 10));
    EXPECT_EQ(content, "abc");
    ::close(ends[0]);
}

TEST_F(Files, SerializeTellsItsCallerAndSpoilsNothing) {
    const auto table = Table::list({1, "a"});
    EXPECT_TRUE(serialize(*table, folder / "table"));
    EXPECT_FALSE(serialize(*table, folder / "missing/table"));
    // The table now contains itself, so it has no finite text. Serializing fails and the file
    // keeps what was saved before.
    table->append(table);
    EXPECT_FALSE(serialize(*table, folder / "table"));
    EXPECT_EQ(folder.read("table"), R"({1,"a"})");
    dismantle(table);
}

TEST_F(Files, APathCannotLeaveItsFolder) {
    const std::string root = folder / "root";
    folder.write("root/sub/file", "");
    // This name begins with the root's own, so comparing paths as plain text would take it for
    // part of the root.
    folder.write("root2/secret", "");
    fs::create_symlink("sub", root + "/inward");
    fs::create_symlink("../root2", root + "/outward");
    fs::create_symlink("../new", root + "/dangling");
    fs::create_symlink("loop", root + "/loop");

    // A path need not exist, a link may be followed if it stays inside, and dots within a name are
    // harmless. The result keeps the link's name.
    for (const char* relative : {"sub/file", "not/yet/there", "inward/new", "a..b"}) {
        EXPECT_EQ(*pathInside(root, relative), root + '/' + relative);
    }
    // An absolute path is refused even if it points inside. The dangling link has no target yet,
    // but writing through it would create one outside.
    for (const auto& relative : {""s, root + "/sub"s, ".."s, "sub/../../root2"s, "a\0b"s, "outward"s, "./outward/new"s,
                                 "dangling"s, "loop"s}) {
        EXPECT_FALSE(pathInside(root, relative)) << relative;
    }
}

}  // namespace
}  // namespace storyrt
