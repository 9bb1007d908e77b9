#pragma once

#include "devhost/scene/context.hpp"
#include "storyrt/foundation/files.hpp"

// A camera's path is a text file with a line for each frame and for each marker:
//
//     marker Main:intro
//     pose X Y Z QX QY QZ QW
//
// The files' names are settings, so they may be absolute; others lie in the working folder.

namespace devhost {

class PathRecorder {
public:
    PathRecorder(Outputs& outputs, std::string_view filename);

    void add(const SRT& pose);
    void mark(std::string_view text);

private:
    /// Reports the first failure, after which nothing more is written.
    void write(std::string_view line);

    Outputs& outputs_;
    std::string filename_;
    std::optional<storyrt::File> file_;
};

class PathPlayer {
public:
    static Result<PathPlayer> open(const Outputs& outputs, std::string_view filename);

    /// The pose for one more frame; empty after the last.
    std::optional<SRT> next();
    /// Goes on from the next marker with that text, so a replay keeps in step with a story that runs at another pace.
    void seek(std::string_view marker);

private:
    struct Marker {
        std::string text;
        std::size_t frame = 0;
    };

    std::vector<SRT> poses_;
    std::vector<Marker> markers_;
    std::size_t nextFrame_ = 0;
    std::size_t nextMarker_ = 0;
};

}  // namespace devhost
