/*
 * Plays the part of the platform around a story: state machines, installs, launches and network
 * status. Requests are recorded as calls, while the emulate methods change the tables that the
 * queries read. Installing and uninstalling go through those same methods, so both routes follow
 * the same rules. A machine asks its manager about withheld states under a name joined from its
 * own and the state's.
 */
#include "devhost/services/story_manager.hpp"

#include <algorithm>

namespace devhost {

bool NativeFSM::setState(std::string_view state) {
    // A refused state leaves currentState_ at the one accepted before.
    if (!canPrefetchState(state)) return false;
    currentState_ = state;
    return true;
}

bool NativeFSM::canPrefetchState(std::string_view state) const {
    // The first test spares building the string when nothing is withheld. Otherwise machine "door"
    // and state "open" are looked up as "door:open".
    return manager_.withheld_.empty() || manager_.canPrefetchState(name_ + ":" + std::string(state));
}

NativeFSM& StoryManager::machine(std::string_view name) {
    // Creates the machine on first request. Map nodes do not move, so the reference stays valid as
    // others are added.
    return machines_.try_emplace(std::string(name), *this, name).first->second;
}

Handle<host::NativeFSM> StoryManager::getFSM(std::string_view name) {
    return features_.offers(Feature::NativeFsm) ? &machine(name) : nullptr;
}

bool StoryManager::canPrefetchState(std::string_view qualifiedState) const {
    return !withheld_.contains(qualifiedState);
}

void StoryManager::sendEvent(std::string_view event, std::string_view data) {
    if (features_.offers(Feature::SendEvent)) calls_.add({"sendEvent", std::string(event), std::string(data)});
}

void StoryManager::launchStory(std::string_view story) {
    state.launched = story;
    calls_.add({"launchStory", std::string(story)});
    log_.message("Launch story: " + std::string(story));
}

void StoryManager::installStory(std::string_view story) {
    calls_.add({"installStory", std::string(story)});
    // The call is recorded either way, but a story that is already installed does not go back to
    // being in progress.
    if (!isStoryInstalled(story)) emulateStoryInstallStatus(story, "InstallInProgress");
}

void StoryManager::uninstallStory(std::string_view story) {
    calls_.add({"uninstallStory", std::string(story)});
    emulateStoryInstallStatus(story, "Uninstalled");
}

bool StoryManager::isStoryInstalled(std::string_view story) const {
    return installOf(story).status == Install::Done;
}

bool StoryManager::isStoryInstalling(std::string_view story) const {
    return installOf(story).status == Install::InProgress;
}

double StoryManager::getStoryInstallProgress(std::string_view story) const {
    return installOf(story).progress;
}

bool StoryManager::matchDeviceCapability(std::string_view name, std::string_view value) const {
    const auto found = state.capabilities.find(name);
    return found != state.capabilities.end() && found->second == value;
}

void StoryManager::emulateStoryInstallStatus(std::string_view story, std::string_view status) {
    Install& install = installs_[std::string(story)];
    if (status == "Uninstalled") {
        install = {};
    } else if (status == "Installed") {
        install = {Install::Done, 100};
    } else if (status == "InstallInProgress") {
        // Progress set beforehand is kept, so 40 stays 40, but a finished install starts again
        // from 0.
        install = {Install::InProgress, install.status == Install::Done ? 0 : install.progress};
    }
}

void StoryManager::emulateStoryInstallProgress(std::string_view story, double progress) {
    // The comparison sends negative values and NaN to 0, and 150 becomes 100. The status does not
    // change, so reaching 100 does not finish an install.
    installs_[std::string(story)].progress = progress > 0 ? std::min(progress, 100.0) : 0;
}

void StoryManager::emulateNetworkStatus(std::string_view type, std::string_view status) {
    const bool connected = status == "Connected";
    if (type == "Wifi") state.wifi = connected;
    // Losing Wifi leaves the network up, as if by another connection; gaining it brings the
    // network up too.
    if (type != "Wifi" || connected) state.network = connected;
}

StoryManager::Install StoryManager::installOf(std::string_view story) const {
    const auto found = installs_.find(story);
    return found == installs_.end() ? Install{} : found->second;
}

}  // namespace devhost
