/*
 * Joins the blank services into one engine that the runtime can be started on, with a module
 * loader supplied by the embedder. The services are members handed out by reference, so the engine
 * must outlive the runtime that uses it. A story's exit or launch only sets a flag in a service,
 * and the embedder has to poll finished() to notice it.
 */
#pragma once

#include <iostream>

#include <storyrt/host/host.hpp>
#include <storyrt/host/module_loader.hpp>

#include "blank_services.hpp"

namespace blank {

using storyrt::LogSink;
using storyrt::Severity;

/// An engine that shows nothing and prints its log.
class BlankEngine final : public host::Host, LogSink {
public:
    // Keeps a reference, so the loader must outlive the engine.
    explicit BlankEngine(host::ModuleLoader& content) : content_(content) {}

    /// The story ends when it exits or hands over to another story.
    bool finished() const { return system_.exited || storyManager_.launched; }

    const host::Platform& platform() const override { return platform_; }
    // LogSink is a private base: outside code reaches the sink only through this function.
    LogSink& log() override { return *this; }
    host::ModuleLoader& moduleLoader() override { return content_; }
    // Each call adds a scene to scenes_, which keeps it alive until the engine is destroyed, even
    // after the scene's destroy().
    Handle<host::Scene> createScene() override { return create<BlankScene>(scenes_); }
    host::Time& time() override { return time_; }
    host::System& system() override { return system_; }
    host::FileSystem& fileSystem() override { return fileSystem_; }
    host::StoryManager& storyManager() override { return storyManager_; }
    host::Analytics& analytics() override { return analytics_; }
    host::Input& input() override { return input_; }
    host::Sensor& sensor() override { return sensor_; }
    host::DisplayDevice& displayDevice() override { return displayDevice_; }
    host::Renderer& renderer() override { return renderer_; }
    host::RenderManager& renderManager() override { return renderManager_; }
    host::RenderDebug& renderDebug() override { return renderDebug_; }
    host::TextureAnimationManager& textureAnimationManager() override { return textureAnimationManager_; }
    host::AudioManager& audioManager() override { return audioManager_; }

private:
    // The severity is dropped, so errors and plain messages look alike in the output.
    void write(Severity, std::string_view text) override { std::cout << text << '\n'; }

    host::Platform platform_ = [] {
        host::Platform platform;
        platform.package = "embedded";
        platform.loadFile = "none";
        return platform;
    }();
    host::ModuleLoader& content_;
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
