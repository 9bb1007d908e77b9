#include <csignal>
#include <exception>

#include "player/command_line.hpp"
#include "player/standard_error_log.hpp"

int main(int argc, char** argv) {
    // A closed pipe or a limit on file size makes the write fail, which is reported like any other failure.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    player::StandardErrorLog log;
    try {
        return static_cast<int>(player::runCommandLine(argc, argv, log));
    } catch (const std::exception& error) {
        log.write(storyrt::Severity::Fatal, error.what());
        return static_cast<int>(player::ExitStatus::Failure);
    }
}
