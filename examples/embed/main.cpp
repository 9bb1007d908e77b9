// The least program that embeds storyrt: an engine that does nothing, and a story that says hello.

#include <storyrt/app/runtime.hpp>
#include <storyrt/foundation/table.hpp>

#include "blank_engine.hpp"

namespace {

using storyrt::Table;

/// Definitions may come from anywhere. These are built in place.
struct Content final : storyrt::host::ModuleLoader {
    storyrt::Result<storyrt::host::ModuleGlobals> load(std::string_view,
                                                       const storyrt::host::ModuleGlobals& globals) override {
        Table& def = *globals.def.table();
        def.ensure("cameras").set("MainCamera", Table::record({{"type", "Camera"}, {"proj", Table::make()}}));
        def.ensure("atmospherics").set("DefaultAtmospherics", Table::record({{"type", "Atmospherics"}}));
        def.ensure("rgraph").set("defaultrg", Table::make());

        const auto greet = Table::list({"logMessage", Table::list({"Hello from the story."})});
        const auto action = Table::record({{"time", 1}, {"commands", Table::list({greet, Table::list({"exit"})})}});
        const auto states = Table::record({{"hello", Table::record({{"actions", Table::list({action})}})}});
        const auto machine = Table::list({"Main", states, "hello"});
        def.set("story", Table::record({{"camera", "MainCamera"}, {"statemachines", Table::list({machine})}}));
        return globals;
    }

    std::string_view extension() const override { return ".txt"; }
};

}  // namespace

int main() {
    Content content;
    blank::BlankEngine engine(content);
    storyrt::Runtime runtime(engine);
    if (const auto loaded = runtime.load(); !loaded) {
        std::cerr << loaded.failure().message << '\n';
        return 1;
    }

    auto& application = runtime.application();
    if (!application.onInitialize()) return 1;
    application.onReshape(1280, 720);
    while (!engine.finished() && !runtime.failed()) {
        application.onUpdate();
        application.onRender();
    }
    application.onTerminate();
    return runtime.failed() ? 1 : 0;
}
