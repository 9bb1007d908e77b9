#pragma once

#include <optional>
#include <string>

namespace storyrt::host {

/// The engine's settings for this run.
struct Platform {
    std::string package;  ///< The content package's folder name.

    bool android = false;
    bool iOS = false;
    bool win32 = false;
    bool mac = false;
    bool debug = false;
    bool release = false;
    bool candidate = false;  ///< A release candidate: no debug overlay, toolbox or restart button.

    /// The save to start from. A name without a save starts afresh; without a name no machine runs.
    std::optional<std::string> loadFile;
    bool autosave = false;
    double autosaveInterval = 0;  ///< Seconds.
    bool generateCheckpoints = false;

    double maxBufferingDelay = 60;  ///< Seconds.
    bool renderToDisk = false;
    std::string record;  ///< A file to record the camera's path to.
    std::string replay;  ///< A file to replay it from.

    bool isMobile() const { return android || iOS; }
};

}  // namespace storyrt::host
