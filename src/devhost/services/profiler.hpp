/*
 * Implements two profilers: one adds up the time between starts and stops and can write the sum to
 * a file, the other just stores a flag. The sum is read from the clock on demand, so nothing has
 * to run per frame.
 */
#pragma once

#include "devhost/names.hpp"
#include "devhost/services/outputs.hpp"
#include "devhost/services/time.hpp"
#include "storyrt/host/profiler.hpp"

namespace devhost {

/// Measures only how long it has run.
class Profiler final : public host::Profiler {
public:
    Profiler(const Time& time, Outputs& outputs) : time_(time), outputs_(outputs) {}

    void start() override {
        // A second start while running is ignored, so the time since the first one is not lost.
        if (!startedAt_) startedAt_ = time_.clock();
    }
    void stop() override {
        // Must come before the reset, since seconds() adds the current run only while startedAt_
        // is set.
        finished_ = seconds();
        startedAt_.reset();
    }
    void writeReport(std::string_view filename) override {
        outputs_.write(filename, "profiled seconds: " + std::to_string(seconds()) + "\n");
    }

    void enableTimedSampling(bool enabled) override { timedSampling = enabled; }
    void enableResourceTiming(bool enabled) override { resourceTiming = enabled; }

    bool running() const { return startedAt_.has_value(); }
    // After a finished run of 2 s, a run begun at 10 reads 5 when the clock is at 13.
    double seconds() const { return finished_ + (startedAt_ ? time_.clock() - *startedAt_ : 0); }

    bool timedSampling = false;
    bool resourceTiming = false;

private:
    const Time& time_;
    Outputs& outputs_;
    std::optional<double> startedAt_;
    double finished_ = 0;
};

/// Keeps its switch, and measures nothing.
class ScriptProfiler final : public host::ScriptProfiler {
public:
    void enable(bool enabled) override { running = enabled; }

    bool running = false;
};

}  // namespace devhost
