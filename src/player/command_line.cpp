#include "player/command_line.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <CLI/CLI.hpp>

#include "player/play.hpp"
#include "player/tools.hpp"

namespace player {
namespace {

constexpr int largestSize = devhost::Image::maxSide;

/// Reads all of the text as a decimal number within the bounds.
template <class Number>
Number readNumber(std::string_view text, Number least, Number most, const std::string& complaint) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc() && end == text.data() + text.size() && number >= least && number <= most) return number;
    throw CLI::ValidationError(complaint);
}

void readSize(std::string_view text, devhost::EngineOptions& engine) {
    const std::string complaint = "takes WIDTHxHEIGHT, each from 1 to " + std::to_string(largestSize);
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) throw CLI::ValidationError(complaint);
    engine.width = readNumber(text.substr(0, cross), 1, largestSize, complaint);
    engine.height = readNumber(text.substr(cross + 1), 1, largestSize, complaint);
}

void readDisplay(std::string_view text, devhost::EngineOptions& engine) {
    const auto type = devhost::displayTypeNamed(text);
    if (!type) throw CLI::ValidationError("takes handheld, headset or 360");
    engine.display = *type;
}

void readSetting(const std::string& text, devhost::EngineOptions& engine) {
    const std::size_t equals = text.find('=');
    if (equals == 0 || equals == std::string::npos) throw CLI::ValidationError("takes NAME=VALUE");
    engine.settings[text.substr(0, equals)] = text.substr(equals + 1);
}

std::string readPngName(const std::string& text) {
    const std::string_view extension = ".png";
    const bool isPng = text.size() > extension.size() &&
                       std::equal(extension.rbegin(), extension.rend(), text.rbegin(), [](char wanted, char given) {
                           return wanted == std::tolower(static_cast<unsigned char>(given));
                       });
    if (!isPng) throw CLI::ValidationError("takes a file name that ends in .png");
    return text;
}

/// An option with one value. `read` gets each value that is given for it, in order.
void addOption(CLI::App& command, const std::string& name, const std::string& form, const std::string& help,
               const std::function<void(const std::string&)>& read) {
    command.add_option(name)->description(help)->type_name(form)->take_all()->each(read);
}

void addPackageOptions(CLI::App& command, devhost::EngineOptions& engine) {
    command.add_option("PACKAGE", engine.packageFolder, "The package's folder")->required()->type_name("");
    addOption(command, "--workdir", "DIR", "The folder for saves and every other output (the current one)",
              [&engine](const std::string& text) { engine.workingFolder = text; });
}

void addPlayOptions(CLI::App& command, PlayOptions& options) {
    devhost::EngineOptions& engine = options.engine;
    addPackageOptions(command, engine);
    command.add_flag("--headless", options.headless, "No window and no waiting: each frame is exactly 1/fps seconds");
    addOption(command, "--frames", "N", "Stop after N frames", [&options](const std::string& text) {
        options.frames = readNumber<std::int64_t>(text, 0, INT64_MAX, "takes a whole number from 0");
    });
    addOption(command, "--fps", "N", "Frames a second (60)", [&engine](const std::string& text) {
        engine.fps = readNumber(text, 0.001, 1e6, "takes a number from 0.001 to 1000000");
    });
    addOption(command, "--size", "WxH", "The size in pixels (1280x720)",
              [&engine](const std::string& text) { readSize(text, engine); });
    addOption(command, "--display", "TYPE", "handheld, headset or 360 (handheld)",
              [&engine](const std::string& text) { readDisplay(text, engine); });
    addOption(command, "--set", "NAME=VALUE", "A platform setting, such as loadFile, autosave or candidate",
              [&engine](const std::string& text) { readSetting(text, engine); });
    addOption(command, "--input", "FILE", "Scripted input, one JSON object a line; - is standard input",
              [&options](const std::string& text) { options.input = text; });
    addOption(command, "--trace", "FILE", "Write one JSON line after each frame",
              [&options](const std::string& text) { options.trace = text; });
    addOption(command, "--screenshot", "FILE.png", "Write the last frame as a picture",
              [&options](const std::string& text) { options.screenshot = readPngName(text); });
    command.add_flag("--toolbox", engine.gui, "Offer the GUI and open the developer toolbox");
}

}  // namespace

ExitStatus runCommandLine(int argc, const char* const* argv, storyrt::LogSink& log) {
    CLI::App app("Plays interactive 360-degree and VR stories on a stand-in engine.", "storyplayer");
    app.require_subcommand(1);
    std::function<ExitStatus()> chosen;
    const auto addCommand = [&](const char* name, const char* help, const std::function<ExitStatus()>& run) {
        return app.add_subcommand(name, help)->callback([&chosen, run] { chosen = run; });
    };

    PlayOptions playOptions{.engine = {.log = log}};
    addPlayOptions(*addCommand("play", "Play a package", [&] { return play(playOptions); }), playOptions);
    devhost::EngineOptions manifestOptions{.log = log};
    addPackageOptions(*addCommand("manifest", "Write a package's streaming manifest to ../raw/streaming-assets.xml",
                                  [&] { return writeManifest(manifestOptions); }),
                      manifestOptions);
    addCommand("vocabulary", "Print the authoring metadata as JSON", [&] { return printVocabulary(log); });

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        app.exit(request);
        return ExitStatus::Success;
    } catch (const CLI::ParseError& error) {
        log.write(storyrt::Severity::Error, error.what() + std::string(" (see storyplayer --help)"));
        return ExitStatus::WrongUsage;
    }
    return chosen();
}

}  // namespace player
