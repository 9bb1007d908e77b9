/*
 * Starts a program by fork and exec, feeds its standard input through a socket and collects what
 * it prints in files. The constructor starts it, `wait` reaps it and reads the files, and the
 * destructor kills and reaps one that nobody waited for. An `id_` of zero means that there is no
 * child to signal or reap. Since the output goes to files, a child that prints a lot does not
 * block while the test is not reading.
 */
#include "support/process.hpp"

#include <csignal>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace storyrt::test {
namespace {

// Reads errno, so nothing that could change it may come between the call and this check.
void require(bool succeeded, const char* call) {
    if (!succeeded) throw std::system_error(errno, std::generic_category(), call);
}

}  // namespace

Process::Process(const std::vector<std::string>& command, const std::string& currentFolder) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    // The pointers refer to the strings of `command`, which outlive the fork; execv asks for
    // mutable ones but does not write through them.
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    // Unlike a pipe, a socket can be written to without a signal when the program has gone.
    int ends[2];
    require(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) == 0, "socketpair");
    id_ = fork();
    require(id_ >= 0, "fork");
    if (id_ == 0) {
        // The copy made by dup2 lacks the close-on-exec flag, so it survives execv while both
        // original ends close.
        dup2(ends[0], STDIN_FILENO);
        dup2(creat((streams_ / "output").c_str(), 0600), STDOUT_FILENO);
        dup2(creat((streams_ / "errors").c_str(), 0600), STDERR_FILENO);
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        if (chdir(currentFolder.c_str()) == 0) execv(arguments[0], arguments.data());
        // Reached when the folder or the program cannot be used. _exit skips the exit handlers and
        // buffered output that the child inherited from the test.
        _exit(127);
    }
    // If the parent kept this end open, `send` would not notice that the program has gone.
    close(ends[0]);
    input_ = ends[1];
}

Process::~Process() {
    if (id_ != 0) {
        kill();
        waitpid(id_, nullptr, 0);
    }
    close(input_);
}

void Process::send(std::string_view text) const {
    // With MSG_NOSIGNAL, a closed peer gives an error that is thrown here instead of a SIGPIPE
    // that ends the test.
    require(::send(input_, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size()), "send");
}

void Process::kill() const {
    // The check matters: a process number of 0 would send the signal to the test's own process
    // group.
    if (id_ != 0) ::kill(id_, SIGKILL);
}

Process::Outcome Process::wait() {
    int status = 0;
    require(waitpid(id_, &status, 0) == id_, "waitpid");
    // Once reaped, the number may go to another process; zero keeps `kill` and the destructor away
    // from it.
    id_ = 0;
    // A program ended by SIGKILL, signal 9, gives 137.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), streams_.read("output"),
            streams_.read("errors")};
}

std::string playerPath() {
    return STORYRT_PLAYER_PATH;
}

Process::Outcome runPlayer(std::vector<std::string> arguments, const std::string& currentFolder) {
    arguments.insert(arguments.begin(), playerPath());
    return Process(arguments, currentFolder).wait();
}

std::vector<nlohmann::json> parseTrace(const std::string& text) {
    std::vector<nlohmann::json> frames;
    std::istringstream lines(text);
    // An empty line is not JSON either, so it throws.
    for (std::string line; std::getline(lines, line);) frames.push_back(nlohmann::json::parse(line));
    return frames;
}

}  // namespace storyrt::test
