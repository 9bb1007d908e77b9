#include "player/developer_tools.hpp"

#include "storyrt/host/render_manager.hpp"
#include "storyrt/host/time.hpp"
#include "storyrt/story/story.hpp"
#include "storyrt/toolbox/scene_inspector.hpp"
#include "storyrt/toolbox/settings.hpp"
#include "storyrt/toolbox/toolbox.hpp"

namespace player {
namespace {

using namespace storyrt;

/// The windows start below the menu bar and the gear, and side by side.
constexpr double top = 40;
constexpr double gap = 8;

void wireTransport(Toolbox& toolbox) {
    host::Time& time = toolbox.story().host().time();
    const auto listener = std::make_shared<gui::Listener>();
    listener->operations["onPlayerPause"] = [&time](gui::Widget&) { time.pause(); };
    listener->operations["onPlayerResume"] = [&time](gui::Widget&) { time.resume(); };
    toolbox.listen("Player", listener);
}

void fillSceneInspector(SceneInspector& inspector, host::Scene& scene) {
    inspector.initWindow(scene);
    inspector.window()->moveTo({0, top});
    inspector.inspectorPos = {SceneInspector::defaultSize.x + gap, top};
    // Wide enough for the four numbers of a rotation.
    inspector.inspectorSize.x = 360;
}

void addSettings(Toolbox& toolbox) {
    const auto place = [&toolbox](Settings& settings) {
        gui::Window& window = *settings.window();
        window.moveTo({toolbox.gui().host().getViewport().width() - window.getWidth(), top});
        window.anchor({.top = true, .right = true});
    };
    toolbox.add("Settings", Settings::create(toolbox, place), true);
}

}  // namespace

void openDeveloperTools(Toolbox& toolbox) {
    if (!toolbox.enabled()) return;
    toolbox.init({{.name = "Player", .toolbox = "PlayerControls", .active = true},
                  {.name = "Scene Inspector", .toolbox = "SceneInspector", .active = true}},
                 {{.name = "Overlay", .globalVar = "debug.overlay"},
                  {.name = "State Info", .globalVar = "debug.info"},
                  {.name = "Triggers", .globalVar = "debug.triggers"},
                  {.name = "Camera HUD", .globalVar = "debug.camera"}});
    wireTransport(toolbox);
    fillSceneInspector(*toolbox.find<SceneInspector>("Scene Inspector"), *toolbox.story().scene());
    addSettings(toolbox);
    toolbox.show();
}

void updateDeveloperTools(Toolbox& toolbox) {
    // The main view changes with the render graph, and at every restart.
    toolbox.mainView = toolbox.story().host().renderManager().getMainRenderview();
    toolbox.update();
}

}  // namespace player
