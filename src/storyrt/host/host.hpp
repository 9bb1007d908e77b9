#pragma once

#include "storyrt/foundation/handle.hpp"
#include "storyrt/foundation/log.hpp"
#include "storyrt/host/platform.hpp"

namespace storyrt::host {

class Analytics;
class AudioManager;
class Avatar;
class DeprecatedAudioEmitter;
class DisplayDevice;
class FileSystem;
class Gui;
class Input;
class JobManager;
class ModuleLoader;
class Profiler;
class RenderDebug;
class Renderer;
class RenderManager;
class Rpc;
class Scene;
class ScriptProfiler;
class Sensor;
class Stats;
class StoryManager;
class System;
class TextureAnimationManager;
class Time;
class Trigger;

/// The engine, as the runtime knows it: one service for each header of this folder. It outlives the runtime.
///
/// Here and in every service, a pure virtual function is required and one with a body is optional: its body is what
/// the runtime assumes of an engine that does not offer it.
class Host {
public:
    virtual ~Host() = default;

    virtual const Platform& platform() const = 0;
    virtual LogSink& log() = 0;
    virtual Time& time() = 0;
    virtual System& system() = 0;
    virtual FileSystem& fileSystem() = 0;
    virtual ModuleLoader& moduleLoader() = 0;
    virtual StoryManager& storyManager() = 0;
    virtual Analytics& analytics() = 0;

    virtual Input& input() = 0;
    virtual Sensor& sensor() = 0;
    virtual DisplayDevice& displayDevice() = 0;

    virtual Handle<Scene> createScene() = 0;
    virtual Renderer& renderer() = 0;
    virtual RenderManager& renderManager() = 0;
    virtual RenderDebug& renderDebug() = 0;
    virtual TextureAnimationManager& textureAnimationManager() = 0;

    virtual AudioManager& audioManager() = 0;
    virtual Handle<DeprecatedAudioEmitter> createDeprecatedAudioEmitter() { return {}; }

    virtual Avatar* avatar() { return nullptr; }
    virtual Gui* gui() { return nullptr; }
    virtual JobManager* jobManager() { return nullptr; }
    virtual Profiler* profiler() { return nullptr; }
    virtual Rpc* rpc() { return nullptr; }
    virtual ScriptProfiler* scriptProfiler() { return nullptr; }
    /// Null while the statistics service is off.
    virtual Stats* stats() { return nullptr; }
    virtual Trigger* trigger() { return nullptr; }
};

}  // namespace storyrt::host
