/*
 * Builds the window's check boxes and wires each to one switch of the story or of the engine. A
 * box passes its new state on at every click; nothing here reads a state back or persists it, so
 * the boxes start unticked whatever the engine is doing. The order of the constructor's calls is
 * the order on the screen.
 */
#include "storyrt/toolbox/settings.hpp"

#include "storyrt/host/profiler.hpp"
#include "storyrt/host/render_debug.hpp"
#include "storyrt/story/story.hpp"
#include "storyrt/toolbox/toolbox.hpp"

namespace storyrt {

using namespace gui;

std::unique_ptr<Settings> Settings::create(Toolbox& toolbox, const std::function<void(Settings&)>& onInitialized) {
    std::unique_ptr<Settings> settings(new Settings(toolbox));
    callback(onInitialized, *settings);
    return settings;
}

// The handlers hold the story and the engine by reference, so both must outlive the window.
Settings::Settings(Toolbox& toolbox) : WindowTool(toolbox.gui().add<Window>(px(22, 22), px(320, 400), "Settings")) {
    Story& story = toolbox.story();
    host::Host& engine = story.host();
    const std::string language(toolbox.gui().host().console().language());

    fps = addSwitch("Show FPS", [&story](bool on) { story.enableFps(on); });
    // The profiler is asked for at each click, not kept. While there is none, the click changes
    // only the box.
    profile = addSwitch("Toggle Profiling: Native", [&engine](bool on) {
        if (auto* profiler = engine.profiler()) profiler->enableTimedSampling(on);
    });
    scriptProfile = addSwitch("Toggle Profiling: " + language, [&engine](bool on) {
        if (auto* profiler = engine.scriptProfiler()) profiler->enable(on);
    });
    resourceTiming = addSwitch("Toggle Resource Timing", [&engine](bool on) {
        if (auto* profiler = engine.profiler()) profiler->enableResourceTiming(on);
    });
    drawSortOrder = addSwitch("Toggle Draw Sort Order", [&engine](bool on) {
        on ? engine.renderDebug().enableDrawSortOrder() : engine.renderDebug().disableDrawSortOrder();
    });
}

// The children already in the window give the position: with two of them the next box goes to y =
// 30 * 2 = 60.
Handle<CheckBox> Settings::addSwitch(const std::string& caption, const std::function<void(bool on)>& apply) {
    constexpr double step = 30;
    const double top = step * static_cast<double>(window()->content().getNumChildren());
    auto& box = window()->add<CheckBox>(px(0, top), px(300, step), false, caption);
    box.onclick = [apply](CheckBox& clicked) { apply(clicked.checked()); };
    return &box;
}

}  // namespace storyrt
