#include "devhost/settings.hpp"

#include <filesystem>

#include <fmt/core.h>

#include "storyrt/foundation/table.hpp"

namespace devhost {
namespace {

constexpr double defaultAutosaveInterval = 60;

std::string folderName(const std::string& folder) {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(folder, error).lexically_normal();
    return (path.has_filename() ? path : path.parent_path()).filename();
}

Value read(const std::string& name, const std::string& text) {
    if (text == "true" || text == "false") return text == "true";
    // A file may well be named "007".
    const bool namesFile = name == "package" || name == "loadFile" || name == "record" || name == "replay";
    if (const auto number = toNumber(Value(text)); number && !namesFile) return *number;
    return text;
}

double number(const Value& record, std::string_view name, double fallback, storyrt::LogSink& log) {
    const Value& given = record[name];
    if (given.isNil()) return fallback;
    if (const auto number = given.number()) return *number;
    storyrt::Log(log).warning(fmt::format("The setting {} is \"{}\", not a number: {} is used instead", name,
                                          storyrt::toText(given), storyrt::toText(fallback)));
    return fallback;
}

}  // namespace

Value platformRecord(const Settings& settings, const std::string& packageFolder) {
    const auto record = storyrt::Table::record(
        {{"package", folderName(packageFolder)}, {"loadFile", "none"}, {"autosaveInterval", defaultAutosaveInterval}});
    for (const auto& [name, text] : settings) record->set(name, read(name, text));
    return record;
}

host::Platform toPlatform(const Value& record, storyrt::LogSink& log) {
    const auto text = [&record](std::string_view name) { return record[name].present() ? toText(record[name]) : ""; };
    host::Platform platform;
    platform.package = text("package");
    platform.android = record["android"].present();
    platform.iOS = record["iOS"].present();
    platform.win32 = record["win32"].present();
    platform.mac = record["mac"].present();
    platform.debug = record["debug"].present();
    platform.release = record["release"].present();
    platform.candidate = record["candidate"].present();
    if (record["loadFile"].present()) platform.loadFile = text("loadFile");
    platform.autosave = record["autosave"].present();
    platform.autosaveInterval = number(record, "autosaveInterval", defaultAutosaveInterval, log);
    platform.generateCheckpoints = record["generateCheckpoints"].present();
    platform.maxBufferingDelay = number(record, "maxBufferingDelay", platform.maxBufferingDelay, log);
    platform.renderToDisk = record["renderToDisk"].present();
    platform.record = text("record");
    platform.replay = text("replay");
    return platform;
}

}  // namespace devhost
