#pragma once

#include <memory>

#include "storyrt/foundation/result.hpp"
#include "storyrt/host/application.hpp"
#include "storyrt/host/host.hpp"

namespace storyrt {

class Events;
class Story;
class StoryApplication;
class Toolbox;
struct Environment;

/// The story runtime, as an engine embeds it: make one, `load` it, and drive its `application`.
/// It holds everything that the story needs, so several may run in one process.
class Runtime {
public:
    /// Registers the runtime's classes, vocabulary and default definitions. The host must outlive it.
    explicit Runtime(host::Host& host);
    /// Terminates the story, if the engine has not.
    ~Runtime();

    /// Has the engine run the definition modules of the package that its `package` setting names.
    Result<> load();

    host::Application& application();
    Story& story() { return *story_; }
    Environment& environment() { return *environment_; }
    Events& events() { return *events_; }
    /// For the project to open. Null unless the engine offers a GUI.
    Toolbox* toolbox() { return toolbox_.get(); }

    /// Whether an error has ended a task, a component's hook or a callback. The log says which.
    bool failed() const;

private:
    std::unique_ptr<Environment> environment_;
    std::unique_ptr<Story> story_;
    std::unique_ptr<StoryApplication> application_;
    std::unique_ptr<Events> events_;
    std::unique_ptr<Toolbox> toolbox_;
};

}  // namespace storyrt
