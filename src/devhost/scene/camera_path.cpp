/*
 * Writes a camera's poses and markers to a text file and reads them back for a replay. The
 * recorder opens its file in the constructor and writes as it goes. The player reads and checks
 * the whole file in `open`, so later calls work from memory alone. `next` hands out the poses in
 * order, and `seek` moves that same position to a marker's frame, forwards or back.
 */
#include "devhost/scene/camera_path.hpp"

#include <algorithm>
#include <sstream>

#include <fmt/core.h>

#include "storyrt/foundation/files.hpp"

namespace devhost {
namespace {

constexpr std::string_view markerPrefix = "marker ";

Result<std::string> locate(const Outputs& outputs, std::string_view filename) {
    return filename.starts_with('/') ? std::string(filename) : outputs.path(filename);
}

// A line break in a marker would split its line in the file. `seek` changes its text in the same
// way, so a marker of two lines is still found.
std::string oneLine(std::string_view text) {
    std::string line(text);
    std::replace(line.begin(), line.end(), '\n', ' ');
    return line;
}

std::optional<SRT> parsePose(const std::string& line) {
    std::istringstream words(line);
    std::string kind;
    SRT pose;
    auto& [p, r, scale] = pose;
    words >> kind >> p.x >> p.y >> p.z >> r.x >> r.y >> r.z >> r.w;
    // A missing or malformed number fails the stream; words after the seventh number are not
    // looked at. `scale` is not in the file and keeps its default.
    return words && kind == "pose" ? std::optional(pose) : std::nullopt;
}

}  // namespace

PathRecorder::PathRecorder(Outputs& outputs, std::string_view filename) : outputs_(outputs), filename_(filename) {
    const Result<std::string> path = locate(outputs, filename);
    Result<storyrt::File> file = path ? storyrt::File::open(*path, storyrt::File::Access::Write) : path.failure();
    if (file) {
        file_.emplace(std::move(*file));
    } else {
        outputs_.report({fmt::format("Cannot record the camera to \"{}\": {}", filename_, file.failure().message)});
    }
}

void PathRecorder::add(const SRT& pose) {
    const auto& [p, r, scale] = pose;
    write(fmt::format("pose {} {} {} {} {} {} {}\n", p.x, p.y, p.z, r.x, r.y, r.z, r.w));
}

void PathRecorder::mark(std::string_view text) {
    write(fmt::format("{}{}\n", markerPrefix, oneLine(text)));
}

void PathRecorder::write(std::string_view line) {
    if (!file_) return;
    if (const Result<> written = file_->write(line); !written) {
        outputs_.report({fmt::format("Cannot record the camera to \"{}\": {}", filename_, written.failure().message)});
        file_.reset();
    }
}

Result<PathPlayer> PathPlayer::open(const Outputs& outputs, std::string_view filename) {
    const Result<std::string> path = locate(outputs, filename);
    const Result<std::string> text = path ? storyrt::readFile(*path) : path.failure();
    if (!text) return text.failure();

    PathPlayer player;
    std::istringstream lines(*text);
    std::string line;
    for (std::size_t number = 1; std::getline(lines, line); ++number) {
        if (line.starts_with(markerPrefix)) {
            // The marker points at the pose that follows it: after two poses it gets frame 2, the
            // third pose.
            player.markers_.push_back({line.substr(markerPrefix.size()), player.poses_.size()});
        } else if (const std::optional<SRT> pose = parsePose(line)) {
            player.poses_.push_back(*pose);
        } else {
            return Failure{fmt::format("{}:{}: neither a pose nor a marker", filename, number)};
        }
    }
    return player;
}

std::optional<SRT> PathPlayer::next() {
    return nextFrame_ < poses_.size() ? std::optional(poses_[nextFrame_++]) : std::nullopt;
}

void PathPlayer::seek(std::string_view marker) {
    const std::string text = oneLine(marker);
    // Only markers after the last one found are searched. With A, B, A a second seek to A finds
    // the third and passes over B for good. A text that is not found changes nothing.
    for (std::size_t index = nextMarker_; index < markers_.size(); ++index) {
        if (markers_[index].text != text) continue;
        nextFrame_ = markers_[index].frame;
        nextMarker_ = index + 1;
        return;
    }
}

}  // namespace devhost
