/*
 * Declares a story manager and the state machines it owns, both answering from memory. The manager
 * creates machines by name and keeps them, and each machine refers back to it to learn which
 * states are withheld. Tests of network, capabilities and deeplinks read a public state struct
 * that callers may set directly, while installs are private and change only through methods. The
 * features, calls and log passed in must outlive the manager.
 */
#pragma once

#include <map>
#include <optional>
#include <set>

#include "devhost/features.hpp"
#include "devhost/names.hpp"
#include "devhost/services/calls.hpp"
#include "storyrt/foundation/log.hpp"
#include "storyrt/host/story_manager.hpp"

namespace devhost {

// Declared ahead because a machine holds only a reference; the methods that look inside the
// manager are defined where it is complete.
class StoryManager;

/// Has the content of every state, but for those that are withheld.
class NativeFSM final : public host::NativeFSM {
public:
    // The manager is kept by reference, so it must outlive the machine and stay at the same
    // address.
    NativeFSM(const StoryManager& manager, std::string_view name) : manager_(manager), name_(name) {}
    ~NativeFSM() override = default;

    // Only noted: a withheld state remains withheld until deliver() is called for it.
    void downloadState(std::string_view state) override { remember(downloads_, std::string(state)); }
    bool setState(std::string_view state) override;
    bool canPrefetchState(std::string_view state) const override;

    /// The state that it accepted last.
    const std::string& currentState() const { return currentState_; }
    const std::vector<std::string>& downloads() const { return downloads_; }

private:
    const StoryManager& manager_;
    std::string name_;
    std::string currentState_;
    std::vector<std::string> downloads_;
};

class StoryManager final : public host::StoryManager {
public:
    using Names = std::set<std::string, std::less<>>;

    struct State {
        bool network = true;
        bool wifi = true;  ///< Whether the network, while there is one, is a wireless one.
        // Only read by this class, so a story counts as launched by deeplink once its name is put
        // here.
        Names deeplinked;
        std::map<std::string, std::string, std::less<>> capabilities;
        // The latest story launched, empty until the first launch.
        std::optional<std::string> launched;
    };

    StoryManager(const Features& features, Calls& calls, storyrt::LogSink& log)
        : features_(features), calls_(calls), log_(log) {}

    /// Both take "machine:state".
    void withhold(std::string_view qualifiedState) { withheld_.emplace(qualifiedState); }
    // Delivering a state that is not withheld does nothing.
    void deliver(std::string_view qualifiedState) { withheld_.erase(std::string(qualifiedState)); }
    /// Nothing else ends what `installStory` has begun.
    void finishInstall(std::string_view story) { emulateStoryInstallStatus(story, "Installed"); }

    /// There is a machine of every name.
    NativeFSM& machine(std::string_view name);

    // Null when the feature is not offered, whereas machine() does not look at features.
    Handle<host::NativeFSM> getFSM(std::string_view name) override;
    bool canPrefetchState(std::string_view qualifiedState) const override;
    void sendEvent(std::string_view event, std::string_view data) override;

    void launchStory(std::string_view story) override;
    void installStory(std::string_view story) override;
    void uninstallStory(std::string_view story) override;
    bool isStoryInstalled(std::string_view story) const override;
    bool isStoryInstalling(std::string_view story) const override;
    double getStoryInstallProgress(std::string_view story) const override;
    bool isDeeplinkStoryLaunched(std::string_view story) const override { return state.deeplinked.contains(story); }
    // With the network up and wifi false, this is true for any connection and false for wifiOnly.
    // Without a network it is false whatever wifi says.
    bool isNetworkAvailable(bool wifiOnly) const override { return state.network && (state.wifi || !wifiOnly); }
    bool matchDeviceCapability(std::string_view name, std::string_view value) const override;

    void emulateStoryInstallStatus(std::string_view story, std::string_view status) override;
    void emulateStoryInstallProgress(std::string_view story, double progress) override;
    void emulateNetworkStatus(std::string_view type, std::string_view status) override;

    State state;

private:
    // Lets a machine see whether withheld_ is empty before it builds a qualified name.
    friend NativeFSM;

    // The defaults also stand for a story that was never mentioned: absent, with progress 0.
    struct Install {
        enum { Absent, InProgress, Done } status = Absent;
        double progress = 0;
    };

    // Returns a copy and adds no entry, so queries leave installs_ unchanged.
    Install installOf(std::string_view story) const;

    const Features& features_;
    Calls& calls_;
    storyrt::Log log_;
    Names withheld_;
    // Has to be a container that does not move its elements, because callers keep references to
    // machines.
    std::map<std::string, NativeFSM, std::less<>> machines_;
    std::map<std::string, Install, std::less<>> installs_;
};

}  // namespace devhost
