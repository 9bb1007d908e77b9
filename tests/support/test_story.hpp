#pragma once

#include <map>
#include <optional>
#include <string>

#include "devhost/engine.hpp"
#include "storyrt/app/runtime.hpp"
#include "storyrt/story/story.hpp"
#include "support/recorded_log.hpp"
#include "support/temp_folder.hpp"

namespace storyrt::test {

struct StoryOptions {
    /// How far the constructor takes the story.
    enum class Until { Loaded, Initialized, Playing };

    /// `Playing` ends with the frame in which the machines entered their start states.
    Until until = Until::Playing;
    double fps = 60;
    host::DisplayType display = host::DT_HHD;
    devhost::Settings settings;
    devhost::Features features;
    bool gui = false;
    /// Further files of the package, by their paths in it. The URI of "models/a.vkd" is "test:models/a.vkd".
    std::map<std::string, std::string> files;
    /// Scripted input, from before the first frame.
    std::string input;
    /// In place of a new, empty one.
    std::optional<std::string> workingFolder;
};

/// A story, given as the text of a definition module, that plays on the stand-in engine.
///
/// The text finds the least that a story needs in `def` ("MainCamera", atmospherics, "defaultrg"), and these:
///
///     machine(name, states, initial = "start", suspended)    adds a state machine
///     on(event, command, ...)                                an event action; a command is {"key", {arguments}}
///     at(time, command, ...)                                 a timed action
///     go(event, dest, condition, ...)                        an interrupting transition
///     segment                                                the action that starts a state's segment
class TestStory {
public:
    explicit TestStory(std::string_view module, const StoryOptions& options = {});

    /// The steps that the constructor has left out. Each throws when it fails.
    void initialize();
    void passPreloadBarrier();

    void frames(int count = 1) { engine.runFrames(count); }
    /// Lines of scripted input; those without a frame apply before the next one.
    void input(std::string_view lines);

    /// The name of that machine's current state.
    std::string state(std::string_view machine = "Main");
    /// A global variable.
    const Value& var(std::string_view name) { return story.vars().get(name); }
    /// The scene node of a registered object. Throws when there is none.
    host::Transform& node(std::string_view name) const { return *story.find(name)->node(); }
    const std::string& workingFolder() const { return engine.options().workingFolder; }

    /// Holds the package "test" and the working folder "work".
    TempFolder folder;
    RecordedLog log;
    devhost::Engine engine;
    Runtime runtime{engine};
    Story& story = runtime.story();
};

}  // namespace storyrt::test
