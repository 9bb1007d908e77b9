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

// A clock that cannot be changed: pausing, stepping and scaling have no effect, and isPaused() and
// timescale() go on answering false and 1.
struct BlankTime final : host::Time {
    // A fixed step, whatever the real time between frames: 60 updates are one second of story,
    // even if the embedder runs them in a few milliseconds.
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
    // raw() and clock() stand still, so a duration taken as the difference of two readings is 0.
    // Only dt() tells a story that time passes.
    double raw() const override { return 0; }
    double clock() const override { return 0; }
    // All fields are zero, which std::tm reads as January 1900 with 0 as the day of the month.
    std::tm calendar() const override { return {}; }
};

// Nothing is loaded or collected here. The one call with a lasting effect is exit().
struct BlankSystem final : host::System {
    Handle<host::ResourceGroup> createResourceGroup(std::string_view) override { return {}; }
    // Matches createResourceGroup(), which makes no group: code that waits for this count to reach
    // zero can go on at once.
    int getPendingResourceCount() const override { return 0; }
    void gc(double) override {}
    void reset() override {}
    // Sets the flag and returns, so the caller's code runs on. BlankEngine::finished() reads the
    // flag, and nothing sets it back.
    void exit(std::string_view) override { exited = true; }
    void viewUrl(std::string_view) override {}
    std::string modelString() const override { return {}; }
    std::string handleToString(std::uint64_t) const override { return {}; }
    // The same draw each time, so choices made with it do not vary between runs.
    double random() override { return 0; }

    bool exited = false;
};

// Touches no disk: mkdir() creates nothing, and each directory listing is empty whether or not the
// folder exists.
struct BlankFileSystem final : host::FileSystem {
    // The process's current directory, so paths built on it depend on where the program was
    // started.
    std::string workingFolder() const override { return "."; }
    std::string packageFolder() const override { return {}; }
    Result<> mkdir(std::string_view) override { return {}; }
    std::vector<std::string> getFilesInDirectory(std::string_view, std::string_view) const override { return {}; }
};

// Knows of no installed stories and no network. The emulate functions drop what they are told, so
// a status set through them does not show in the queries.
struct BlankStoryManager final : host::StoryManager {
    // The one query answered with yes, for any state name.
    bool canPrefetchState(std::string_view) const override { return true; }
    // The name of the story is not kept: the embedder learns that a launch was asked for, but not
    // which story to start. Like exit(), it returns to the caller and leaves the flag set.
    void launchStory(std::string_view) override { launched = true; }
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

    bool launched = false;
};

// Accepts datapoints at any time, also before start() and after stop(), as it keeps no session.
struct BlankAnalytics final : host::Analytics {
    void start(std::string_view) override {}
    void stop() override {}
    void sendDatapoint(std::string_view) override {}
};

// No key, button or touch is ever down, so a story that waits for input waits for good unless it
// has another way on.
struct BlankInput final : host::Input {
    bool isKeyDown(host::Key, host::Press) const override { return false; }
    bool isModifierDown(host::ModifierKey) const override { return false; }
    bool getMouseButton(host::MouseButton) const override { return false; }
    bool isMouseMoving() const override { return false; }
    Vector2 getMousePosition() const override { return {}; }
    Vector2 getMouseDelta() const override { return {}; }
    int getTouchCount() const override { return 0; }
    // With a touch count of 0 no index is in range, and any index gets a default Touch.
    host::Touch getTouch(int) const override { return {}; }
};

// Settings are dropped, so the orientation is the same default whether or not the sensor is
// active.
struct BlankSensor final : host::Sensor {
    void setActive(host::SensorType, bool) override {}
    void setSensorFusionEnabled(bool) override {}
    Quaternion getSensorFusionOrientation() const override { return {}; }
    void setSensorFusionLowpassFilterEnable(bool) override {}
    void setSensorFusionLowpassFilterCurve(const host::LowpassCurve&) override {}
    void setSensorFusionLowpassFilterEnabled(bool, double) override {}
};

// Always presents itself as the same type of display, and the scalars it is given change nothing.
struct BlankDisplayDevice final : host::DisplayDevice {
    host::DisplayType getType() const override { return host::DT_HHD; }
    // For an optional, {} means no value, so callers learn that there is no reading. The function
    // of the same name in BlankSensor has no such answer and returns a default quaternion.
    std::optional<Quaternion> getSensorFusionOrientation() const override { return {}; }
    std::optional<Vector3> getSensorFusionTranslation() const override { return {}; }
    void setFovScalar(double) override {}
    void setInterpupillaryDistanceScalar(double) override {}
};

// createView() gives an empty handle, so callers must check it before they use the view for draw()
// or display(), which take references.
struct BlankRenderer final : host::Renderer {
    Handle<host::RenderView> createView(std::string_view) override { return {}; }
    void draw(host::Scene&, host::RenderView&, host::Camera&) override {}
    void display(host::RenderView&) override {}
    void setClearColor(const Color&) override {}
    void setRenderDebug(bool) override {}
    void drawText(const Vector2&, const host::TextStyle&, std::string_view) override {}
    void setGenericShaderParameter(int, const Vector4&) override {}
};

// Draws nothing, but owns one render graph, so that a lookup by name has something to return.
struct BlankRenderManager final : host::RenderManager {
    Handle<host::RenderGraph> createRenderGraph(host::Scene&, const Value&, const Value&) override { return {}; }
    Handle<host::RenderGraph> createRenderGraphInstance(host::Scene&, std::string_view, std::string_view) override {
        return {};
    }
    // Every name gives the same graph, so two names cannot be told apart by their graphs. The
    // create functions above return empty handles and add nothing to be found here.
    Handle<host::RenderGraph> getRenderGraphByName(std::string_view) const override { return graph.get(); }
    void setActiveRenderGraph(host::RenderGraph&) override {}
    Handle<host::RenderView> getMainRenderview() const override { return {}; }
    void resize(int, int) override {}
    void draw() override {}
    // Writes no image, although it returns at once with a default result.
    Result<> captureThumbnail(std::string_view, double) override { return {}; }
    void enableRenderToDisk(const host::DiskCapture&) override {}

    // Owned here and not in a scene's objects, so it lives as long as the manager, and handles to
    // it must not be used after that.
    std::unique_ptr<BlankRenderGraph> graph = std::make_unique<BlankRenderGraph>();
};

// Takes positions, styles and colors and discards them, so debug drawing may stay in a story that
// runs on this engine.
struct BlankRenderDebug final : host::RenderDebug {
    void text(const Vector2&, const host::TextStyle&, std::string_view) override {}
    void label(const Vector3&, const host::TextStyle&, std::string_view) override {}
    void point(const Vector3&) override {}
    void line(const Vector3&, const Vector3&, const Color&) override {}
    void circle(const Vector3&, double, const Vector3&, const Color&) override {}
    void enableDrawSortOrder() override {}
    void disableDrawSortOrder() override {}
    std::string fpsString() const override { return {}; }
};

// Gives each inserted flipbook the same default description, so its contents cannot serve to tell
// two insertions apart.
struct BlankTextureAnimationManager final : host::TextureAnimationManager {
    host::InsertedFlipbook insertFlipbook(std::string_view, const host::ClipRange&) override { return {}; }
    void playFlipbook(int, int, bool) override {}
    void removeFlipbook(int, host::Animation&) override {}
};

// A silent mixer: sounds and occluders are empty handles, while an emitter is a real object.
// Volumes, pans and positions are not stored, so their getters return 0 after any set call.
struct BlankAudioManager final : host::AudioManager {
    Handle<host::AudioSound> addSound(const host::SoundRange&) override { return {}; }
    void removeSound(host::AudioSound&) override {}
    void setSoundLoops(host::AudioSound&, bool) override {}
    void setSoundQuantization(host::AudioSound&, double, double) override {}
    void playSound(host::AudioSound&, const host::Playback&) override {}
    void stopSound(host::AudioSound&) override {}
    void setSoundVolume(host::AudioSound&, double, double) override {}
    void setSoundPan(host::AudioSound&, double, double) override {}
    void setSoundPitch(host::AudioSound&, double, double) override {}
    void setSoundVolumeScalar(host::AudioSound&, double) override {}
    void setSoundTimePosition(host::AudioSound&, double) override {}
    // False even straight after playSound(), so code that waits for a sound to end goes on at
    // once.
    bool getSoundIsPlaying(const host::AudioSound&) const override { return false; }
    double getSoundTimePosition(const host::AudioSound&) const override { return 0; }
    double getSoundVolume(const host::AudioSound&) const override { return 0; }
    double getSoundPan(const host::AudioSound&) const override { return 0; }
    void pause() override {}
    void resume() override {}
    void setMasterVolume(double) override {}
    // Every call returns the same emitter, whatever its type, so all the handles point to one
    // object. That works because nothing is stored per emitter.
    Handle<host::AudioEmitter> addEmitter(std::optional<host::EmitterType>, bool) override { return &emitter; }
    // Must leave the emitter alone, as other callers may still hold it.
    void destroyEmitter(host::AudioEmitter&) override {}
    void setEmitterPosition(host::AudioEmitter&, const Vector3&) override {}
    void setEmitterRotation(host::AudioEmitter&, const Quaternion&) override {}
    void setEffectParameter(host::AudioEmitter&, int, host::EffectParameter, double) override {}
    void setEmitterForcedOcclusion(const Handle<host::AudioEmitter>&, double, double) override {}
    std::string getEmitterObject(const host::AudioEmitter&) const override { return {}; }
    Handle<host::AudioOccluder> addOccluder(const host::OccluderProperties&) override { return {}; }
    void destroyOccluder(host::AudioOccluder&) override {}
    void setOccluderPosition(host::AudioOccluder&, const Vector3&) override {}
    void setOccluderRotation(host::AudioOccluder&, const Quaternion&) override {}
    void setOccluderScale(host::AudioOccluder&, const Vector3&) override {}
    void setListenerPosition(const Vector3&) override {}
    void setListenerRotation(const Quaternion&) override {}
    void setHRTFUri(std::string_view) override {}
    void setHRTF(const Value&) override {}
    void setAmbisonicFormat(int) override {}
    void setReverbEnabled(bool) override {}
    double getReverbGain() const override { return 0; }
    void setReverbGain(double) override {}
    void setReverbProperties(const host::ReverbProperties&) override {}
    void setReverbRoomParams(const Vector3&, const Quaternion&, const Vector3&) override {}

    struct Emitter : host::AudioEmitter {};
    // Part of the manager itself, so the manager must not be moved or destroyed while handles to
    // the emitter are in use.
    Emitter emitter;
};

}  // namespace blank
