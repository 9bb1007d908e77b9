#pragma once

#include <string_view>

namespace storyrt::host {

class Profiler {
public:
    virtual ~Profiler() = default;

    virtual void start() = 0;
    virtual void stop() = 0;
    virtual void writeReport(std::string_view filename) = 0;

    virtual void enableTimedSampling(bool enabled) = 0;
    virtual void enableResourceTiming(bool enabled) = 0;
};

/// Profiles what the engine runs in its scripting language.
class ScriptProfiler {
public:
    virtual ~ScriptProfiler() = default;

    virtual void enable(bool enabled) = 0;
};

}  // namespace storyrt::host
