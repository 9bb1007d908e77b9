#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>
#include <sys/types.h>

#include "support/temp_folder.hpp"

namespace storyrt::test {

/// A program that runs beside the test, without a display. One that is still running at the end is killed.
class Process {
public:
    struct Outcome {
        int status = 0;  ///< The exit status, or 128 and the number of the signal that ended it.
        std::string output;
        std::string errors;
    };

    /// `command` is the program's path and its arguments. Its standard input stays open until `wait` returns.
    Process(const std::vector<std::string>& command, const std::string& currentFolder);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// Writes to its standard input.
    void send(std::string_view text) const;
    void kill() const;
    Outcome wait();

private:
    TempFolder streams_;
    int input_ = -1;
    pid_t id_ = 0;
};

/// The path of the `storyplayer` of this build.
std::string playerPath();

/// Runs `storyplayer` to its end.
Process::Outcome runPlayer(std::vector<std::string> arguments, const std::string& currentFolder);

/// The lines of a trace. Throws when one is not JSON.
std::vector<nlohmann::json> parseTrace(const std::string& text);

}  // namespace storyrt::test
