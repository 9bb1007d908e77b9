#pragma once

#include "devhost/audio/audio_manager.hpp"
#include "devhost/features.hpp"
#include "devhost/gui/gui.hpp"
#include "devhost/input_script.hpp"
#include "devhost/interaction/trigger.hpp"
#include "devhost/modules/module_loader.hpp"
#include "devhost/names.hpp"
#include "devhost/picture/picture.hpp"
#include "devhost/services/analytics.hpp"
#include "devhost/services/avatar.hpp"
#include "devhost/services/display_device.hpp"
#include "devhost/services/file_system.hpp"
#include "devhost/services/input.hpp"
#include "devhost/services/profiler.hpp"
#include "devhost/services/rpc.hpp"
#include "devhost/services/stats.hpp"
#include "devhost/services/story_manager.hpp"
#include "devhost/services/system.hpp"
#include "devhost/settings.hpp"
#include "storyrt/host/application.hpp"
#include "storyrt/host/host.hpp"

namespace devhost {

struct EngineOptions {
    storyrt::LogSink& log;
    std::string packageFolder = ".";
    std::string workingFolder = ".";
    int width = 1280;
    int height = 720;
    double fps = 60;
    host::DisplayType display = host::DT_HHD;
    Settings settings;
    Features features;
    /// Whether to offer the GUI.
    bool gui = false;
    /// The player's own files, such as its trace and input, which the story must never write over.
    std::vector<std::string> protectedFiles;
};

/// The stand-in engine. Its services come as their own classes, which show what the story has done to them.
class Engine final : public host::Host {
public:
    explicit Engine(EngineOptions options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Initialises the application and gives it its size. It is driven until `terminate`, or not at all on false.
    bool initialize(host::Application& application);
    /// One frame, `seconds` after the previous one. Without an application only the engine's own state moves on.
    void runFrame(double seconds);
    /// Frames of exactly 1/fps seconds.
    void runFrames(int count = 1);
    void terminate();

    void resize(int width, int height);
    /// Hands the application a command of the editor link.
    void command(std::string_view text);

    /// The frame that is running, or else the last one, counted from 1.
    std::int64_t frame() const { return frame_; }
    /// Whether the story has exited or launched another.
    bool finished() const { return system_.state.exited || storyManager_.state.launched; }
    const EngineOptions& options() const { return options_; }
    /// May be changed at any time.
    Features& features() { return options_.features; }
    InputScript& script() { return script_; }
    const Calls& calls() const { return calls_; }
    Resources& resources() { return resources_; }
    Outputs& outputs() { return outputs_; }
    Assets& assets() { return assets_; }
    Picture& picture() { return picture_; }
    /// The newest scene, while it exists.
    const Handle<Scene>& scene() const { return scene_; }
    /// Those of the older audio interface.
    const Roster<Sound>& sounds() const { return sounds_; }
    /// How many host objects of all kinds exist.
    std::size_t liveObjects() const;

    const host::Platform& platform() const override { return platform_; }
    storyrt::LogSink& log() override { return options_.log; }
    Time& time() override { return time_; }
    System& system() override { return system_; }
    FileSystem& fileSystem() override { return fileSystem_; }
    ModuleLoader& moduleLoader() override { return moduleLoader_; }
    StoryManager& storyManager() override { return storyManager_; }
    Analytics& analytics() override { return analytics_; }

    Input& input() override { return input_; }
    Sensor& sensor() override { return sensor_; }
    DisplayDevice& displayDevice() override { return displayDevice_; }

    Handle<host::Scene> createScene() override;
    Renderer& renderer() override { return renderer_; }
    RenderManager& renderManager() override { return renderManager_; }
    RenderDebug& renderDebug() override { return renderDebug_; }
    TextureAnimationManager& textureAnimationManager() override { return flipbooks_; }

    AudioManager& audioManager() override { return audioManager_; }
    Handle<host::DeprecatedAudioEmitter> createDeprecatedAudioEmitter() override;

    Avatar* avatar() override { return offered(Feature::Avatar, avatar_); }
    Gui* gui() override { return options_.gui ? offered(Feature::Gui, gui_) : nullptr; }
    JobManager* jobManager() override { return offered(Feature::JobManager, jobManager_); }
    Profiler* profiler() override { return offered(Feature::Profiler, profiler_); }
    Rpc* rpc() override { return offered(Feature::Rpc, rpc_); }
    ScriptProfiler* scriptProfiler() override { return offered(Feature::ScriptProfiler, scriptProfiler_); }
    /// Needs the setting `stats` too, because it writes files.
    Stats* stats() override { return statsWanted_ ? offered(Feature::Stats, stats_) : nullptr; }
    Trigger* trigger() override { return offered(Feature::Trigger, trigger_); }

private:
    template <class Service>
    Service* offered(Feature feature, Service& service) const {
        return options_.features.offers(feature) ? &service : nullptr;
    }

    /// Moves on what belongs to no scene.
    void advanceMedia();
    void placeBoundObjects();

    EngineOptions options_;
    Value platformRecord_ = platformRecord(options_.settings, options_.packageFolder);
    host::Platform platform_ = toPlatform(platformRecord_, options_.log);
    bool statsWanted_ = platformRecord_["stats"].present();

    Calls calls_;
    Resources resources_;
    Outputs outputs_{options_.workingFolder, options_.log};
    Time time_;
    System system_{options_.features, resources_, calls_, options_.log};
    FileSystem fileSystem_{options_.workingFolder, options_.packageFolder, options_.protectedFiles, outputs_};
    ModuleLoader moduleLoader_{{platform_.package, options_.packageFolder}, platformRecord_, options_.log};
    StoryManager storyManager_{options_.features, calls_, options_.log};
    Analytics analytics_{options_.features};
    Input input_{options_.features};
    Sensor sensor_;
    DisplayDevice displayDevice_{options_.features, sensor_, options_.display};
    Avatar avatar_{options_.features};
    Console console_{{platform_.package, options_.packageFolder}, platformRecord_, options_.log};
    Gui gui_{console_, options_.width, options_.height};
    JobManager jobManager_;
    Profiler profiler_{time_, outputs_};
    Rpc rpc_;
    ScriptProfiler scriptProfiler_;
    Stats stats_{time_, outputs_};

    Objects objects_;
    Assets assets_{options_.packageFolder, resources_, options_.log};
    SceneContext context_{objects_,
                          assets_,
                          outputs_,
                          options_.features,
                          time_,
                          storyrt::Log(options_.log),
                          {options_.width, options_.height}};
    Handle<Scene> scene_;
    AudioManager audioManager_{objects_, assets_};
    Roster<Sound> sounds_;
    TextureAnimationManager flipbooks_{context_};
    Renderer renderer_{context_};
    RenderDebug renderDebug_{time_};
    RenderManager renderManager_{context_, [this](Extent size) { return picture_.photograph(size); }};
    Picture picture_{renderManager_, renderer_, renderDebug_, displayDevice_};
    Trigger trigger_{[this] { return renderManager_.mainView() ? renderManager_.mainView()->camera() : nullptr; }};

    InputScript script_;
    host::Application* application_ = nullptr;
    std::int64_t frame_ = 0;
};

}  // namespace devhost
