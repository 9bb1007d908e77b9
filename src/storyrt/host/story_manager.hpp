#pragma once

#include <string_view>

#include "storyrt/foundation/handle.hpp"

namespace storyrt::host {

/// The engine's twin of a story state machine, which streams each state's content.
class NativeFSM : public Tracked {
public:
    /// Starts fetching the state's content.
    virtual void downloadState(std::string_view state) = 0;
    /// True once the engine has accepted the state; false while its content is not there.
    virtual bool setState(std::string_view state) = 0;
    virtual bool canPrefetchState(std::string_view state) const = 0;

protected:
    virtual ~NativeFSM() = default;
};

/// The application around the story: streaming, other stories, the network.
class StoryManager {
public:
    virtual ~StoryManager() = default;

    /// Empty when the engine has no machine of that name.
    virtual Handle<NativeFSM> getFSM(std::string_view /*name*/) { return {}; }
    /// For "machine:state".
    virtual bool canPrefetchState(std::string_view qualifiedState) const = 0;
    virtual void sendEvent(std::string_view /*event*/, std::string_view /*data*/) {}

    virtual void launchStory(std::string_view story) = 0;
    virtual void installStory(std::string_view story) = 0;
    virtual void uninstallStory(std::string_view story) = 0;
    virtual bool isStoryInstalled(std::string_view story) const = 0;
    virtual bool isStoryInstalling(std::string_view story) const = 0;
    /// From 0 to 100.
    virtual double getStoryInstallProgress(std::string_view story) const = 0;
    virtual bool isDeeplinkStoryLaunched(std::string_view story) const = 0;
    virtual bool isNetworkAvailable(bool wifiOnly) const = 0;
    virtual bool matchDeviceCapability(std::string_view name, std::string_view value) const = 0;

    /// For development. The status is "Uninstalled", "InstallInProgress" or "Installed".
    virtual void emulateStoryInstallStatus(std::string_view story, std::string_view status) = 0;
    virtual void emulateStoryInstallProgress(std::string_view story, double progress) = 0;
    /// The type is "Wifi" or "Any", the status "Connected" or "Disconnected".
    virtual void emulateNetworkStatus(std::string_view type, std::string_view status) = 0;
};

}  // namespace storyrt::host
