#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "devhost/features.hpp"
#include "devhost/names.hpp"
#include "devhost/services/calls.hpp"
#include "devhost/services/resources.hpp"
#include "storyrt/foundation/log.hpp"
#include "storyrt/host/system.hpp"

namespace devhost {

class System final : public host::System {
public:
    struct State {
        std::string model = "devhost";
        std::optional<std::pair<int, int>> niceness;  ///< Of the main thread and of the workers.
        bool exited = false;
        int resets = 0;
        std::int64_t collections = 0;
    };

    System(const Features& features, Resources& resources, Calls& calls, storyrt::LogSink& log)
        : features_(features), resources_(resources), calls_(calls), log_(log) {}

    /// Seeds the random source, so that a frame's numbers do not depend on how many were drawn before it.
    void beginFrame(std::int64_t frame);

    Handle<host::ResourceGroup> createResourceGroup(std::string_view id) override;
    int getPendingResourceCount() const override { return resources_.loadingCount(); }
    void gc(double /*budget*/) override { ++state.collections; }
    void reset() override;
    void exit(std::string_view message) override;
    /// Only logs the address.
    void viewUrl(std::string_view url) override;
    std::string modelString() const override { return state.model; }
    std::string handleToString(std::uint64_t handle) const override { return "#" + std::to_string(handle); }
    double random() override;
    void setNiceness(int main, int workers) override;

    State state;
    /// What `reset` does to the engine's other managers.
    std::function<void()> onReset;

private:
    const Features& features_;
    Resources& resources_;
    Calls& calls_;
    storyrt::Log log_;
    std::uint64_t randomState_ = 0;
};

/// Keeps the settings; the stand-in has no worker threads.
class JobManager final : public host::JobManager {
public:
    struct State {
        std::optional<bool> multithreaded;
        std::optional<int> threadCount;
    };

    void setMultithreaded(bool enabled) override { state.multithreaded = enabled; }
    void setActiveThreadCount(int count) override { state.threadCount = count; }

    State state;
};

}  // namespace devhost
