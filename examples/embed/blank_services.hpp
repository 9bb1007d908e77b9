// Every function that an engine must offer, doing as little as a story allows.
#pragma once

#include <storyrt/host/analytics.hpp>
#include <storyrt/host/audio_manager.hpp>
#include <storyrt/host/display_device.hpp>
#include <storyrt/host/file_system.hpp>
#include <storyrt/host/input.hpp>
#include <storyrt/host/render_debug.hpp>
#include <storyrt/host/render_manager.hpp>
#include <storyrt/host/renderer.hpp>
#include <storyrt/host/sensor.hpp>
#include <storyrt/host/story_manager.hpp>
#include <storyrt/host/system.hpp>
#include <storyrt/host/texture_animation_manager.hpp>
#include <storyrt/host/time.hpp>

#include "blank_objects.hpp"

namespace blank {

using namespace storyrt;
using namespace storyrt::host;

struct BlankTime final : Time {
    double dt() const override { return 1.0 / 60; }
    std::string string() const override { return {}; }
    void pause() override {}
    void resume() override {}
    bool isPaused() const override { return false; }
    void step() override {}
    double timescale() const override { return 1; }
    void setTimeScale(double) override {}
    void setFixedTimeStep(double) override {}
    void setErrorCorrectParams(bool, double) override {}
    void setErrorTime(double) override {}
    double raw() const override { return 0; }
    double clock() const override { return 0; }
    std::tm calendar() const override { return {}; }
};

struct BlankSystem final : System {
    Handle<ResourceGroup> createResourceGroup(std::string_view) override { return {}; }
    int getPendingResourceCount() const override { return 0; }
    void gc(double) override {}
    void reset() override {}
    void exit(std::string_view) override { exited = true; }
    void viewUrl(std::string_view) override {}
    std::string modelString() const override { return {}; }
    std::string handleToString(std::uint64_t) const override { return {}; }
    double random() override { return 0; }

    bool exited = false;
};

struct BlankFileSystem final : FileSystem {
    std::string workingFolder() const override { return "."; }
    std::string packageFolder() const override { return {}; }
    Result<> mkdir(std::string_view) override { return {}; }
    std::vector<std::string> getFilesInDirectory(std::string_view, std::string_view) const override { return {}; }
};

struct BlankStoryManager final : StoryManager {
    bool canPrefetchState(std::string_view) const override { return true; }
    void launchStory(std::string_view) override {}
    void installStory(std::string_view) override {}
    void uninstallStory(std::string_view) override {}
    bool isStoryInstalled(std::string_view) const override { return false; }
    bool isStoryInstalling(std::string_view) const override { return false; }
    double getStoryInstallProgress(std::string_view) const override { return 0; }
    bool isDeeplinkStoryLaunched(std::string_view) const override { return false; }
    bool isNetworkAvailable(bool) const override { return false; }
    bool matchDeviceCapability(std::string_view, std::string_view) const override { return false; }
    void emulateStoryInstallStatus(std::string_view, std::string_view) override {}
    void emulateStoryInstallProgress(std::string_view, double) override {}
    void emulateNetworkStatus(std::string_view, std::string_view) override {}
};

struct BlankAnalytics final : Analytics {
    void start(std::string_view) override {}
    void stop() override {}
    void sendDatapoint(std::string_view) override {}
};

struct BlankInput final : Input {
    bool isKeyDown(Key, Press) const override { return false; }
    bool isModifierDown(ModifierKey) const override { return false; }
    bool getMouseButton(MouseButton) const override { return false; }
    bool isMouseMoving() const override { return false; }
    Vector2 getMousePosition() const override { return {}; }
    Vector2 getMouseDelta() const override { return {}; }
    int getTouchCount() const override { return 0; }
    Touch getTouch(int) const override { return {}; }
};

struct BlankSensor final : Sensor {
    void setActive(SensorType, bool) override {}
    void setSensorFusionEnabled(bool) override {}
    Quaternion getSensorFusionOrientation() const override { return {}; }
    void setSensorFusionLowpassFilterEnable(bool) override {}
    void setSensorFusionLowpassFilterCurve(const LowpassCurve&) override {}
    void setSensorFusionLowpassFilterEnabled(bool, double) override {}
};

struct BlankDisplayDevice final : DisplayDevice {
    DisplayType getType() const override { return DT_HHD; }
    std::optional<Quaternion> getSensorFusionOrientation() const override { return {}; }
    std::optional<Vector3> getSensorFusionTranslation() const override { return {}; }
    void setFovScalar(double) override {}
    void setInterpupillaryDistanceScalar(double) override {}
};

struct BlankRenderer final : Renderer {
    Handle<RenderView> createView(std::string_view) override { return {}; }
    void draw(Scene&, RenderView&, Camera&) override {}
    void display(RenderView&) override {}
    void setClearColor(const Color&) override {}
    void setRenderDebug(bool) override {}
    void drawText(const Vector2&, const TextStyle&, std::string_view) override {}
    void setGenericShaderParameter(int, const Vector4&) override {}
};

struct BlankRenderManager final : RenderManager {
    Handle<RenderGraph> createRenderGraph(Scene&, const Value&, const Value&) override { return {}; }
    Handle<RenderGraph> createRenderGraphInstance(Scene&, std::string_view, std::string_view) override { return {}; }
    Handle<RenderGraph> getRenderGraphByName(std::string_view) const override { return graph.get(); }
    void setActiveRenderGraph(RenderGraph&) override {}
    Handle<RenderView> getMainRenderview() const override { return {}; }
    void resize(int, int) override {}
    void draw() override {}
    Result<> captureThumbnail(std::string_view, double) override { return {}; }
    void enableRenderToDisk(const DiskCapture&) override {}

    std::unique_ptr<BlankRenderGraph> graph = std::make_unique<BlankRenderGraph>();
};

struct BlankRenderDebug final : RenderDebug {
    void text(const Vector2&, const TextStyle&, std::string_view) override {}
    void label(const Vector3&, const TextStyle&, std::string_view) override {}
    void point(const Vector3&) override {}
    void line(const Vector3&, const Vector3&, const Color&) override {}
    void circle(const Vector3&, double, const Vector3&, const Color&) override {}
    void enableDrawSortOrder() override {}
    void disableDrawSortOrder() override {}
    std::string fpsString() const override { return {}; }
};

struct BlankTextureAnimationManager final : TextureAnimationManager {
    InsertedFlipbook insertFlipbook(std::string_view, const ClipRange&) override { return {}; }
    void playFlipbook(int, int, bool) override {}
    void removeFlipbook(int, Animation&) override {}
};

struct BlankAudioManager final : AudioManager {
    Handle<AudioSound> addSound(const SoundRange&) override { return {}; }
    void removeSound(AudioSound&) override {}
    void setSoundLoops(AudioSound&, bool) override {}
    void setSoundQuantization(AudioSound&, double, double) override {}
    void playSound(AudioSound&, const Playback&) override {}
    void stopSound(AudioSound&) override {}
    void setSoundVolume(AudioSound&, double, double) override {}
    void setSoundPan(AudioSound&, double, double) override {}
    void setSoundPitch(AudioSound&, double, double) override {}
    void setSoundVolumeScalar(AudioSound&, double) override {}
    void setSoundTimePosition(AudioSound&, double) override {}
    bool getSoundIsPlaying(const AudioSound&) const override { return false; }
    double getSoundTimePosition(const AudioSound&) const override { return 0; }
    double getSoundVolume(const AudioSound&) const override { return 0; }
    double getSoundPan(const AudioSound&) const override { return 0; }
    void pause() override {}
    void resume() override {}
    void setMasterVolume(double) override {}
    Handle<AudioEmitter> addEmitter(std::optional<EmitterType>, bool) override { return &emitter; }
    void destroyEmitter(AudioEmitter&) override {}
    void setEmitterPosition(AudioEmitter&, const Vector3&) override {}
    void setEmitterRotation(AudioEmitter&, const Quaternion&) override {}
    void setEffectParameter(AudioEmitter&, int, EffectParameter, double) override {}
    void setEmitterForcedOcclusion(const Handle<AudioEmitter>&, double, double) override {}
    std::string getEmitterObject(const AudioEmitter&) const override { return {}; }
    Handle<AudioOccluder> addOccluder(const OccluderProperties&) override { return {}; }
    void destroyOccluder(AudioOccluder&) override {}
    void setOccluderPosition(AudioOccluder&, const Vector3&) override {}
    void setOccluderRotation(AudioOccluder&, const Quaternion&) override {}
    void setOccluderScale(AudioOccluder&, const Vector3&) override {}
    void setListenerPosition(const Vector3&) override {}
    void setListenerRotation(const Quaternion&) override {}
    void setHRTFUri(std::string_view) override {}
    void setHRTF(const Value&) override {}
    void setAmbisonicFormat(int) override {}
    void setReverbEnabled(bool) override {}
    double getReverbGain() const override { return 0; }
    void setReverbGain(double) override {}
    void setReverbProperties(const ReverbProperties&) override {}
    void setReverbRoomParams(const Vector3&, const Quaternion&, const Vector3&) override {}

    struct Emitter : AudioEmitter {};
    Emitter emitter;
};

}  // namespace blank
