#pragma once

#include <iostream>

#include <storyrt/host/host.hpp>
#include <storyrt/host/module_loader.hpp>

#include "blank_services.hpp"

namespace blank {

using namespace storyrt;
using namespace storyrt::host;

/// An engine that shows nothing and prints its log.
class BlankEngine final : public Host, LogSink {
public:
    explicit BlankEngine(ModuleLoader& content) : content_(content) {}

    bool exited() const { return system_.exited; }

    const Platform& platform() const override { return platform_; }
    LogSink& log() override { return *this; }
    ModuleLoader& moduleLoader() override { return content_; }
    Handle<Scene> createScene() override { return create<BlankScene>(scenes_); }
    Time& time() override { return time_; }
    System& system() override { return system_; }
    FileSystem& fileSystem() override { return fileSystem_; }
    StoryManager& storyManager() override { return storyManager_; }
    Analytics& analytics() override { return analytics_; }
    Input& input() override { return input_; }
    Sensor& sensor() override { return sensor_; }
    DisplayDevice& displayDevice() override { return displayDevice_; }
    Renderer& renderer() override { return renderer_; }
    RenderManager& renderManager() override { return renderManager_; }
    RenderDebug& renderDebug() override { return renderDebug_; }
    TextureAnimationManager& textureAnimationManager() override { return textureAnimationManager_; }
    AudioManager& audioManager() override { return audioManager_; }

private:
    void write(Severity, std::string_view text) override { std::cout << text << '\n'; }

    Platform platform_{.package = "embedded", .loadFile = "none"};
    ModuleLoader& content_;
    Objects scenes_;
    BlankTime time_;
    BlankSystem system_;
    BlankFileSystem fileSystem_;
    BlankStoryManager storyManager_;
    BlankAnalytics analytics_;
    BlankInput input_;
    BlankSensor sensor_;
    BlankDisplayDevice displayDevice_;
    BlankRenderer renderer_;
    BlankRenderManager renderManager_;
    BlankRenderDebug renderDebug_;
    BlankTextureAnimationManager textureAnimationManager_;
    BlankAudioManager audioManager_;
};

}  // namespace blank
