#pragma once

#include <ctime>
#include <string>

#include "devhost/engine.hpp"
#include "storyrt/app/runtime.hpp"
#include "storyrt/story/story.hpp"

namespace storyrt::fuzz {

/// Remembers the latest error, for the report of a finding.
struct ErrorLog final : LogSink {
    void write(Severity severity, std::string_view text) override;

    std::string lastError;
};

struct Device {
    host::DisplayType display = host::DT_HHD;
    devhost::Settings settings;
    devhost::Features features;
    bool gui = false;
};

/// One run of a story on the stand-in engine, which checks what the runtime promises whatever the content: no error
/// escapes, no host object outlives the story, and no file appears outside the working folder.
class Trial {
public:
    explicit Trial(const Device& device = {});
    Trial(const Trial&) = delete;
    Trial& operator=(const Trial&) = delete;
    ~Trial();

    /// Takes `def` and `debug` from the record, in place of running modules. False when the story is refused.
    bool start(const Value& globals);
    /// Starts the specimen as it is, and plays it past the preload barrier.
    void startSpecimen();
    /// Plays no further once the trial has taken long, so that only a single frame that hangs is a timeout.
    void frames(int count, double seconds = 1.0 / 60);
    bool isOverdue() const { return std::clock() > deadline_; }

    devhost::Engine& engine() { return engine_; }
    Story& story() { return runtime_.story(); }
    const Vocabulary& vocabulary() { return runtime_.environment().vocabulary; }

private:
    void checkNothingFailed() const;

    ErrorLog log_;
    devhost::Engine engine_;
    Runtime runtime_{engine_};
    std::clock_t deadline_;
};

}  // namespace storyrt::fuzz
