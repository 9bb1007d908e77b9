// The least program that embeds storyrt: an engine that does little more than run the runtime's components, and a
// story that says hello to a viewer who looks at its star.

#include <storyrt/app/runtime.hpp>
#include <storyrt/foundation/table.hpp>
#include <storyrt/foundation/value_math.hpp>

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

        // The camera looks along -Z from the origin, so its gaze meets this sphere: the look-at trigger, a component,
        // broadcasts "seen" once the scene has run its hooks.
        const auto volume = Table::record({{"offset", storyrt::toValue(storyrt::Vector3(0, 0, -8))}, {"radius", 1}});
        const auto trigger =
            Table::record({{"type", "LookAtTrigger"}, {"onenter", "seen"}, {"volumes", Table::list({volume})}});
        def.ensure("actors").set("star",
                                 Table::record({{"type", "Transform"}, {"components", Table::list({trigger})}}));

        const auto say = [](std::string_view text) {
            const auto log = Table::list({"logMessage", Table::list({text})});
            return Table::list({log, Table::list({"exit"})});
        };
        const auto show = Table::record({{"onevent", "begin"}, {"command", Table::list({"startSegment"})}});
        const auto giveUp = Table::record({{"time", 10}, {"commands", say("Nobody looked at the star.")}});
        const auto seen = Table::record({{"onevent", "seen"}, {"dest", "hello"}, {"interrupt", true}});
        const auto wait = Table::record({{"active", Table::list({"star"})},
                                         {"actions", Table::list({show, giveUp})},
                                         {"transitions", Table::list({seen})}});
        const auto greet = Table::record({{"time", 0}, {"commands", say("Hello from the story.")}});
        const auto hello = Table::record({{"actions", Table::list({greet})}});
        const auto states = Table::record({{"wait", wait}, {"hello", hello}});
        const auto machine = Table::list({"Main", states, "wait"});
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
