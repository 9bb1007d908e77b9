#pragma once

#include <string_view>

namespace storyrt::host {

class Profiler {
public:
    virtual ~Profiler() = default;

    virtual void start() = 0;
    virtual void stop() = 0;
    virtual void writeReport(std::string_view filename) = 0;
};

}  // namespace storyrt::host
