/*
 * Connects the vocabulary to the host's story manager, which launches and installs stories and
 * reports on them and on the network. The commands pass their arguments straight on, while the
 * conditions turn the manager's answers into true or false. Small functions build the parameters
 * that both sides use, so their names, choices and defaults agree. The lambdas hold the manager by
 * reference, so it must live as long as the tables they are registered in.
 */
#include "storyrt/commands/families.hpp"
#include "storyrt/host/story_manager.hpp"

namespace storyrt {
namespace {

using namespace parameters;

// A condition asks the engine about a story whose name is left out as the empty text, and a status that is left out
// is none of those it knows. A command does nothing without them: each of its arguments is `required` there.
Parameter storyName(std::string_view help) {
    return text("Story Name", help);
}

// The first and last choices and "InstallInProgress" are compared literally in `hasInstallStatus`,
// so a renamed choice has to be renamed there too.
Parameter installStatus() {
    return choice("Status", "Uninstalled|InstallInProgress|Installed", "Installed", noHelp);
}

Parameter networkType() {
    return choice("Network Type", "Wifi|Any", "Any", noHelp);
}

// "Connected" is compared literally in the `networkStatus` condition, as is "Wifi" from the
// network type.
Parameter networkStatus() {
    return choice("Network Status", "Connected|Disconnected", "Connected", noHelp);
}

// "Uninstalled" means no more than not installed. A story on its way in, for which
// `isStoryInstalled` is still false, therefore matches both "Uninstalled" and "InstallInProgress".
// A status outside the three choices matches nothing.
bool hasInstallStatus(const host::StoryManager& manager, std::string_view story, std::string_view status) {
    if (status == "Uninstalled") return !manager.isStoryInstalled(story);
    if (status == "Installed") return manager.isStoryInstalled(story);
    return status == "InstallInProgress" && manager.isStoryInstalling(story);
}

// True if the manager can prefetch every state in the list; the first one that it cannot ends the
// search. Commas and spaces both separate, in runs of any length, so "Main:Intro, Main:End" yields
// "Main:Intro" and "Main:End". For the same reason a name with a space in it is read as two. A
// list with no names in it gives true.
bool areStatesCached(const host::StoryManager& manager, std::string_view list) {
    constexpr std::string_view separators = ", ";
    for (auto start = list.find_first_not_of(separators); start != std::string_view::npos;) {
        const auto end = list.find_first_of(separators, start);
        // For the last name `end` is npos. The length is then far too large, and `substr` cuts it
        // to what is left of the list.
        if (!manager.canPrefetchState(list.substr(start, end - start))) return false;
        // Searching from npos finds nothing and returns npos, which ends the loop after the last
        // name.
        start = list.find_first_not_of(separators, end);
    }
    return true;
}

}  // namespace

void addLauncherCommands(Commands& commands, Story& story) {
    // The reference is captured by lambdas that run long after this function has returned; it is
    // the manager that they refer to, not this local name.
    auto& manager = story.host().storyManager();

    commands.add("launchStory", experimental("Launch Story"), {storyName("Name of the story to play.").required()},
                 [&manager](const Call& call) { manager.launchStory(call.text(0)); });
    commands.add("installStory", experimental("Install Story"), {storyName("Name of the story to install.").required()},
                 [&manager](const Call& call) { manager.installStory(call.text(0)); });
    commands.add("uninstallStory", experimental("Uninstall Story"),
                 {storyName("Name of the story to uninstall.").required()},
                 [&manager](const Call& call) { manager.uninstallStory(call.text(0)); });

    // This and the next two commands hand made-up values to the manager. The install status and
    // network texts are passed on as they stand, so they must be words that the manager
    // understands.
    commands.add("emulateStoryInstallStatus", experimental("Emulate Story Install Status"),
                 {storyName("Name of the story to update the install status.").required(), installStatus().required()},
                 [&manager](const Call& call) { manager.emulateStoryInstallStatus(call.text(0), call.text(1)); });
    commands.add("emulateStoryInstallProgress", experimental("Emulate Story Install Progress"),
                 {storyName("Name of the story to update the install progress.").required(),
                  number("Progress", 0, "Should be a value between 0 and 100").required()},
                 [&manager](const Call& call) { manager.emulateStoryInstallProgress(call.text(0), call.number(1)); });
    commands.add("emulateNetworkStatus", experimental("Emulate Network Status"),
                 {networkType().required(), networkStatus().required()},
                 [&manager](const Call& call) { manager.emulateNetworkStatus(call.text(0), call.text(1)); });
}

void addLauncherConditions(Conditions& conditions, Story& story) {
    // Taken as const, so the conditions can only ask the manager and cannot change anything
    // through it.
    const auto& manager = story.host().storyManager();

    // Reaching the threshold is enough: a progress of 50 against a threshold of 50 is true. With
    // the default threshold of 0 a story at progress 0 passes as well.
    conditions.add(
        "launcherInstallProgress", {.label = "Install Progress"},
        {storyName("Name of the story to check the install progress."),
         number("Threshold", 0,
                "Should be a value between 0 and 100. This condition will only return true if the "
                "downloader has progressed beyond the given threshold.")
             .required()},
        [&manager](const Call& call) { return manager.getStoryInstallProgress(call.text(0)) >= call.number(1); });
    conditions.add("launcherInstallStatus", {.label = "Install Status"},
                   {storyName("Name of the story to check the install status."), installStatus()},
                   [&manager](const Call& call) { return hasInstallStatus(manager, call.text(0), call.text(1)); });
    conditions.add("networkStatus", {.label = "Network Status"}, {networkType(), networkStatus()},
                   [&manager](const Call& call) {
                       // Compares two yes-or-no answers, so the condition holds when both are yes
                       // or both are no. "Wifi" with "Disconnected" is true while no Wifi is
                       // available, even if another network is. Any type but "Wifi" asks about
                       // networks in general, and any status but "Connected" counts as
                       // disconnected.
                       return manager.isNetworkAvailable(call.text(0) == "Wifi") == (call.text(1) == "Connected");
                   });
    conditions.add("storyLaunchedFromDeeplink", experimental("Is story launched from deep link", Category::None),
                   {storyName("Name of the story to check whether it is launched from sennaway deep link.")},
                   [&manager](const Call& call) { return manager.isDeeplinkStoryLaunched(call.text(0)); });
    conditions.add(
        "areStatesCached", {.label = "Are States Cached"},
        {text("State Names", "Comma-separated list of states, each in the form '<FSM Name>:<State Name>'.").required()},
        [&manager](const Call& call) { return areStatesCached(manager, call.text(0)); });
}

}  // namespace storyrt
