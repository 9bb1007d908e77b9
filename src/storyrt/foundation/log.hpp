#pragma once

#include <string_view>

namespace storyrt {

enum class Severity { Message, Warning, Error, Fatal };

/// Where log lines end up: the engine's log.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void write(Severity severity, std::string_view text) = 0;
};

/// The runtime's log: a sink behind switches.
class Log {
public:
    explicit Log(LogSink& sink) : sink_(sink) {}

    void message(std::string_view text) const;
    void warning(std::string_view text) const;
    void error(std::string_view text) const;
    /// Written whatever the switches say.
    void fatal(std::string_view text) const;
    /// Writes the text and then the call stack as errors, whatever the switches say.
    void debug(std::string_view text) const;
    /// Traces a call of one of the engine's functions, as the message "[C] : NAME".
    void hook(std::string_view functionName) const;

    bool enable = true;
    bool messages = true;
    bool warnings = true;
    bool errors = true;

private:
    LogSink& sink_;
};

}  // namespace storyrt
