/*
 * Builds the object graph of one story and loads a package into it. The constructor chooses the
 * application and registers the runtime's classes and defaults; load then runs the package's
 * definition module on top of these and checks the result.
 */
#include "storyrt/app/runtime.hpp"

#include "storyrt/app/launcher_application.hpp"
#include "storyrt/app/registration.hpp"
#include "storyrt/foundation/events.hpp"
#include "storyrt/foundation/table.hpp"
#include "storyrt/host/module_loader.hpp"
#include "storyrt/story/display_setup.hpp"
#include "storyrt/toolbox/toolbox.hpp"

namespace storyrt {
namespace {

std::unique_ptr<StoryApplication> makeApplication(Story& story) {
    if (story.host().platform().package == launcherPackage) return std::make_unique<LauncherApplication>(story);
    return std::make_unique<StoryApplication>(story);
}

}  // namespace

// The order matters: the story is built on the environment, and the application on the story. The
// toolbox comes last because it takes the story and the events.
Runtime::Runtime(host::Host& host)
    : environment_(std::make_unique<Environment>(host)),
      story_(std::make_unique<Story>(*environment_)),
      application_(makeApplication(*story_)),
      events_(std::make_unique<Events>(environment_->log)) {
    registerRuntime(*environment_, *story_);
    if (auto* gui = host.gui()) toolbox_ = std::make_unique<Toolbox>(*story_, *gui, *events_);
}

Runtime::~Runtime() {
    if (story_->scene()) application_->onTerminate();
}

Result<> Runtime::load() {
    auto& host = environment_->host;
    auto& definitions = environment_->def;
    // A package named "hearthway" is loaded from "hearthway/scripts/data/package". The module is
    // given the default definitions as its def.
    const auto globals = host.moduleLoader().load(host.platform().package + "/scripts/data/package",
                                                  {.def = definitions.root().value(), .debug = Table::make()});
    if (!globals) return globals.failure();

    definitions.replace(*globals);
    environment_->debug.read({globals->debug, "debug", environment_->log});
    // Checked on the table that the package returned, since the defaults have been replaced by
    // then.
    if (!definitions.story().table()) return Failure{"the package does not define def.story"};
    return checkRenderGraphs(definitions);
}

host::Application& Runtime::application() {
    return *application_;
}

bool Runtime::failed() const {
    return story_->hasFailed();
}

}  // namespace storyrt
