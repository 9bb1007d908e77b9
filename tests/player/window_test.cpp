/*
 * Runs the player as a separate process and judges it by its exit status, its error text and the
 * files it leaves in a temporary folder. The fixture first writes a small story package there,
 * which both tests play. One test takes screenshots without a display; the other lets a shell
 * script work a real window on a virtual X server, then reads the trace and the last screenshot.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/process.hpp"

namespace storyrt::test {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// The only state loops, so the story keeps running until the script kills the player.
constexpr const char* story = R"(
local lens = {type = "persp", fov = 50, znear = 1, zfar = 100}
def.cameras.MainCamera = {type = "Camera", proj = lens, origProj = lens}
def.atmospherics = {DefaultAtmospherics = {type = "Atmospherics"}}
def.rgraph = {defaultrg = {name = "defaultrg", rendergraph = {{name = "main", camera = "MainCamera"}}}}
def.story = {camera = "MainCamera", statemachines = {{"Main", {only = {duration = 1, looping = true}}, "only"}}}
)";

/// Its argument is the player. Each step waits until the player has shown what the previous one did.
constexpr const char* person = R"(
timeout --preserve-status 60 "$1" play pack --size 320x200 --trace trace --screenshot last.png &
player=$!
await() { until "$@" 2>/dev/null; do kill -0 $player || exit 9; sleep 0.05; done; }

await grep -q '"only"' trace
window=$(xdotool search --name storyplayer)
xdotool windowfocus $window windowsize --sync $window 200 120
xdotool mousemove --window $window 50 60 mousedown 1 mousemove --window $window 150 60 mouseup 1 key F5
await test -e saves/quicksave_1.tga
kill $player
wait $player
)";

struct Showing : testing::Test {
    Showing() { folder.write("pack/scripts/data/package.lua", story); }

    /// The low bytes of the width and the height in a PNG file's header.
    std::pair<int, int> screenshotSize() const {
        const std::string png = folder.read("last.png");
        EXPECT_THAT(png, StartsWith("\x89PNG"));
        // PNG stores the width in bytes 16 to 19 and the height in 20 to 23, high byte first. The
        // last byte of each is enough up to 255: the resized 200 reads as 200, while the starting
        // width of 320 would read as 64.
        return {static_cast<unsigned char>(png.at(19)), static_cast<unsigned char>(png.at(23))};
    }

    TempFolder folder;
};

TEST_F(Showing, AScreenshotNeedsNoDisplayAndOneThatCannotBeWrittenFails) {
    const auto shoot = [this](const char* file) {
        return runPlayer({"play", "pack", "--frames", "5", "--size", "90x60", "--screenshot", file}, folder.path());
    };
    EXPECT_EQ(shoot("last.png").status, 0);
    EXPECT_EQ(screenshotSize(), std::pair(90, 60));
    const Process::Outcome failed = shoot("missing/last.png");
    EXPECT_EQ(failed.status, 1);
    EXPECT_THAT(failed.errors, HasSubstr("missing/last.png"));
}

TEST_F(Showing, TheWindowTakesARealDragAKeyAndANewSize) {
    folder.write("person.sh", person);
    // SDL's message bus library keeps a buffer to the end, which the leak checker would hold against the player.
    folder.write("leaks", "leak:libdbus-1.so\n");
    const auto outcome =
        Process({"/usr/bin/env", "LSAN_OPTIONS=suppressions=leaks", "xvfb-run", "-a", "sh", "person.sh", playerPath()},
                folder.path())
            .wait();
    // The script ends with the player's own status, which timeout passes on; 9 means the player
    // died while a step was waiting.
    ASSERT_EQ(outcome.status, 0) << outcome.output << outcome.errors;

    const auto frames = parseTrace(folder.read("trace"));
    const auto turn = [](const nlohmann::json& frame) {
        return std::abs(frame["camera"]["rotation"][1].get<double>());
    };
    EXPECT_EQ(turn(frames.front()), 0);
    // The script drags from x 50 to 150; only the size of the turn counts, not its direction.
    EXPECT_GT(turn(frames.back()), 0.01);
    EXPECT_EQ(screenshotSize(), std::pair(200, 120));
}

}  // namespace
}  // namespace storyrt::test
