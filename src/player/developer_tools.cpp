#include "player/developer_tools.hpp"

#include <algorithm>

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
    // Wide enough for the four numbers of a rotation.
    inspector.inspectorSize.x = 360;
}

void addSettings(Toolbox& toolbox) {
    const auto anchor = [](Settings& settings) { settings.window()->anchor({.top = true, .right = true}); };
    toolbox.add("Settings", Settings::create(toolbox, anchor), true);
}

bool overlap(const host::Rect& a, const host::Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

/// The scene inspector down the left of the screen and the settings down the right, each no longer than the screen.
/// The transport stays where it is made unless it would cover either, as on a small screen: it then takes the foot of
/// the right-hand column, below the settings.
void arrangeWindows(Toolbox& toolbox) {
    const host::Rect screen = toolbox.gui().host().getViewport();
    const auto fit = [&screen](gui::Window& window, const Vector2& corner) {
        window.moveTo(corner);
        window.resize({std::min(window.getWidth(), screen.right - corner.x),
                       std::min(window.getHeight(), screen.bottom - corner.y)});
    };

    auto& inspector = *toolbox.find<SceneInspector>("Scene Inspector");
    gui::Window& hierarchy = *inspector.window();
    fit(hierarchy, {0, top});
    inspector.inspectorPos = {hierarchy.getWidth() + gap, top};
    inspector.inspectorSize = {std::min(inspector.inspectorSize.x, screen.right - inspector.inspectorPos.x),
                               std::min(inspector.inspectorSize.y, screen.bottom - top)};

    gui::Window& settings = *toolbox.find<WindowTool>("Settings")->window();
    fit(settings, {screen.right - settings.getWidth(), top});

    gui::Window& transport = *toolbox.find<WindowTool>("Player")->window();
    const host::Rect made = transport.getWorldRect();
    if (!overlap(made, hierarchy.getWorldRect()) && !overlap(made, settings.getWorldRect())) return;
    transport.moveTo({screen.right - transport.getWidth(), screen.bottom - transport.getHeight()});
    settings.resize({settings.getWidth(), transport.getLocalPosition().y - gap - top});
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
    arrangeWindows(toolbox);
    toolbox.show();
}

void updateDeveloperTools(Toolbox& toolbox) {
    // The main view changes with the render graph, and at every restart.
    toolbox.mainView = toolbox.story().host().renderManager().getMainRenderview();
    toolbox.update();
}

}  // namespace player
