#pragma once

#include <map>
#include <vector>

#include "devhost/names.hpp"

namespace devhost {

/// Values by frame.
template <class T>
using Keys = std::map<double, T>;

/// The keys of one bone. Between two keys a value is blended, and outside them it holds.
struct Track {
    /// Replaces those members of `pose` that have keys.
    void apply(double frame, SRT& pose) const;
    std::optional<double> attribute(std::string_view name, double frame) const;

    Keys<Vector3> position;
    Keys<Quaternion> rotation;
    Keys<Vector3> scale;
    std::map<std::string, Keys<double>, std::less<>> attributes;
};

/// The description of an animation or a flipbook. Every key but a key's `frame` is optional:
///
///     {"frames": 72, "sourceFrameOffset": 1,
///      "bones": {"Body|RootNode": [{"frame": 0, "position": [0, 0, 0], "attributes": {"fov": 40}},
///                                  {"frame": 71, "position": [0, 5, 0], "rotation": [0, 1, 0, 0]}]}}
struct Motion {
    static constexpr double framesPerSecond = 24;

    static Result<Motion> parse(std::string_view json);

    double frames = framesPerSecond;
    double sourceFrameOffset = 1;
    std::map<std::string, Track, std::less<>> tracks;  ///< By the bone's path.
};

}  // namespace devhost
