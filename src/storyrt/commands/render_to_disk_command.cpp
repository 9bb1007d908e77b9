/*
 * Turns frame capture to disk on or off and remembers its path, frame size and frame rate between
 * calls. One object, shared by the registered handler, holds these settings, so a request for the
 * last value can fall back on them. A call checks the output path first, and a refused path ends
 * it before rate or size is touched. Otherwise it settles the size and rate, logs what changed and
 * hands the whole setup to the host's render manager.
 */
#include <memory>

#include <fmt/core.h>

#include "storyrt/commands/families.hpp"
#include "storyrt/foundation/files.hpp"
#include "storyrt/foundation/protected_paths.hpp"
#include "storyrt/host/file_system.hpp"
#include "storyrt/host/render_manager.hpp"
#include "storyrt/host/time.hpp"
#include "storyrt/story/editor/editor_command.hpp"
#include "storyrt/story/saves/saves.hpp"

namespace storyrt {
namespace {

using namespace parameters;

// These defaults are also what `Last` yields until a size has been chosen.
struct Size {
    int width = 1280;
    int height = 720;

    bool operator==(const Size&) const = default;
};

// The names must match the Resolution choices in addRenderToDiskCommand exactly. A choice with no
// entry here, other than `Custom`, yields the last size.
constexpr std::pair<std::string_view, Size> sizePresets[] = {{"1280x720", {1280, 720}},
                                                             {"1920x1200-hdpi", {1920, 1200}},
                                                             {"2560x1600-xhdpi", {2560, 1600}},
                                                             {"3840x2160-2x1080p", {3840, 2160}}};
// Only a list of accepted texts: the rate itself comes from reading the same argument as a number.
constexpr std::string_view ratePresets[] = {"12", "15", "24", "30", "48", "60"};

constexpr double defaultRate = 60;
constexpr double slowestRate = 0.01;
constexpr double fastestRate = 1000;
constexpr double longestSide = 8192;

/// The command `renderToDisk`, with the settings that last from one call to the next.
class RenderToDisk {
public:
    explicit RenderToDisk(Story& story) : story_(story) {}

    // The path goes first because its refusal must leave the running capture alone, rate and size
    // included.
    void operator()(const Call& call) {
        if (!choosePath(call, call.text(Path))) return;
        const double rate = chooseRate(call);
        // The exchange stores the new size and compares the old one with it, so the message
        // appears only on a real change. A first call with `Last` gives 1280x720 again and logs
        // nothing.
        if (const auto size = chooseSize(call); std::exchange(size_, size) != size) {
            log().message(fmt::format("RenderToDisk: render resolutions changed to  {}x{}", size.width, size.height));
        }
        // An empty `rate_` differs from every number, so the first call to get here sets the time
        // step even when the rate is the default. At 60 frames per second the step is about 16.67.
        if (std::exchange(rate_, rate) != rate) {
            story_.host().time().setFixedTimeStep(1000.01 / rate);
            log().message("RenderToDisk: changed time step to " + toText(rate));
        }
        // Sent on every accepted call, changed or not. Any Render text other than `on` disables
        // the capture.
        story_.host().renderManager().enableRenderToDisk({.enabled = call.text(Render) == "on",
                                                          .path = path_,
                                                          .startFrame = call.number(StartFrame),
                                                          .width = size_.width,
                                                          .height = size_.height});
    }

private:
    // Positions in the parameter list of addRenderToDiskCommand. Reordering either one alone makes
    // the handler read the wrong arguments.
    enum Argument : std::size_t { Render, Path, Rate, CustomRate, Resolution, Width, Height, StartFrame };

    const Log& log() const { return story_.log(); }

    // Returns false, with `path_` untouched, when the path leaves the working folder or would hit
    // a protected file. Both refusals also tell the story that output went unwritten.
    bool choosePath(const Call& call, std::string_view relative) {
        const auto given = story_.definitions().story()["storyVariables"]["relBasePath"].text("");
        const auto base = given.empty() ? "." : given;
        log().message("RenderToDisk: Root Path " + base);
        log().message(fmt::format("RenderToDisk: File Relative Path {}", relative));

        // A base of `out` and a relative path of `shot.tga` give `out/shot.tga`; an empty base
        // gives `./shot.tga`.
        const auto path = fmt::format("{}/{}", base, relative);
        const auto& files = story_.host().fileSystem();
        const auto inside = pathInside(files.workingFolder(), path);
        if (!inside) {
            log().error("RenderToDisk: " + inside.failure().message + "; the capture stays as it was");
            story_.noteUnwrittenOutput();
            return false;
        }
        // The check uses the resolved path from pathInside, while the message and `path_` keep the
        // joined form.
        if (const auto kept = ownFiles().overwrittenBy(*inside)) {
            call.warn(fmt::format("{} would write over {}; the capture stays as it was", path, *kept));
            story_.noteUnwrittenOutput();
            return false;
        }
        if (std::exchange(path_, path) != path) log().message("RenderToDisk: changed render path to " + path);
        return true;
    }

    /// What a capture must leave alone: the saves, the light override file, and the files of the engine and its player.
    ProtectedPaths ownFiles() const {
        // Collected anew for each call, so the list follows what the host reports at that moment.
        const auto& files = story_.host().fileSystem();
        ProtectedPaths paths;
        Saves::protect(paths, files.workingFolder());
        paths.addFile(fmt::format("{}/{}", files.packageFolder(), lightOverrideFile(story_.host())));
        for (const auto& file : files.protectedFiles()) paths.addFile(file);
        return paths;
    }

    /// In frames per second.
    double chooseRate(const Call& call) const {
        // `Use Last Time Step` matches no preset and falls through to the remembered rate.
        for (const auto preset : ratePresets) {
            if (call.text(Rate) == preset) return call.number(Rate);
        }
        if (call.text(Rate) == "Set Custom Time Step") {
            const double custom = call.number(CustomRate);
            // Both comparisons are false for a NaN, so it is refused like any value out of range,
            // and the last rate stays in force.
            if (custom >= slowestRate && custom <= fastestRate) return custom;
            call.warn(fmt::format("the custom time step must be from {} to {}", slowestRate, fastestRate));
        }
        return rate_.value_or(defaultRate);
    }

    Size chooseSize(const Call& call) const {
        for (const auto& [name, size] : sizePresets) {
            if (call.text(Resolution) == name) return size;
        }
        if (call.text(Resolution) == "Custom") {
            // Each side is tested as a number before it is read as an integer, so a value beyond
            // the limit never reaches the int fields. One bad side rejects both.
            const auto isSane = [&](Argument side) {
                return call.number(side) >= 1 && call.number(side) <= longestSide;
            };
            if (isSane(Width) && isSane(Height)) return {call.integer(Width), call.integer(Height)};
            call.warn(fmt::format("the custom width and height must be from 1 to {}", longestSide));
        }
        return size_;
    }

    Story& story_;
    // Empty until a path has been accepted.
    std::string path_;
    Size size_;
    // Empty until a call gets past the path check; chooseRate then has a last rate to return.
    std::optional<double> rate_;
};

}  // namespace

// The handler holds the command object through a shared pointer, so copies of the handler work on
// the same settings. The object keeps a reference to the story, which must outlive the registered
// command.
void addRenderToDiskCommand(Commands& commands, Story& story) {
    commands.add("renderToDisk", {.label = "Render To Disk", .category = Category::Util},
                 {choice("Render", "on|off", "on", "Control whether or not we are rendering").required(),
                  relativeFile("Path root|relative", "screencapture[####].tga", "Relative path base directory.")
                      .storyVarKey("relBasePath")
                      .required(),
                  choice("Fixed Time Step", "12|15|24|48|30|60|Use Last Time Step|Set Custom Time Step",
                         "Use Last Time Step", "Time Step"),
                  number("Custom Time Step", {}, "Set Custom Time Step in milliseconds")
                      .preset("16")
                      .showIf("Fixed Time Step==Set Custom Time Step"),
                  choice("Resolution", "Last|1280x720|1920x1200-hdpi|2560x1600-xhdpi|3840x2160-2x1080p|Custom", "Last",
                         "Window Resolution"),
                  number("Width", 1280, "Resolution Width").preset(1280).showIf("Resolution==Custom"),
                  number("Height", 720, "Resolution Height").preset(720).showIf("Resolution==Custom"),
                  number("Write Frames Starting at", 0, "Set the frame that renders will start on").preset(0),
                  defaultCondition("SetPlayBlast", "renderToDiskMode"), defaultEvent("SetDefaultEvent", "begin")},
                 [command = std::make_shared<RenderToDisk>(story)](const Call& call) { (*command)(call); });
}

}  // namespace storyrt
