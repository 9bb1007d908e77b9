#pragma once

#include <deque>
#include <exception>
#include <optional>
#include <utility>

#include "storyrt/fsm/machines.hpp"
#include "storyrt/stage/camera_object.hpp"
#include "storyrt/stage/environment.hpp"
#include "storyrt/stage/factory.hpp"
#include "storyrt/stage/resource_groups.hpp"
#include "storyrt/stage/videos.hpp"
#include "storyrt/tasks/event_dispatcher.hpp"
#include "storyrt/tasks/scheduler.hpp"

namespace storyrt {

/// The half of the story that components and commands work with: its objects, events, clock and settings.
/// `Story` adds the lifecycle, the frame and saves.
class Stage : public Broadcaster {
public:
    using Objects = std::map<std::string, Handle<StoryObject>, std::less<>>;

    host::Host& host() const { return environment_.host; }
    const Log& log() const { return environment_.log; }
    TaskContext& tasks() const { return environment_.tasks; }
    DefinitionTree& definitions() const { return environment_.def; }
    DebugFlags& debug() const { return environment_.debug; }
    Replay& replay() const { return environment_.replay; }
    std::optional<Persist>& persist() const { return environment_.persist; }

    Factory& factory() { return factory_; }
    ComponentTypes& componentTypes() { return componentTypes_; }
    Machines& machines() { return machines_; }
    Variables& vars() { return vars_; }
    ResourceGroups& resourceGroups() { return resourceGroups_; }
    Videos& videos() { return videos_; }

    /// Empty before the story is initialised and after it is terminated.
    const Handle<host::Scene>& scene() const { return scene_; }
    /// A further scene, which the caller owns.
    Handle<host::Scene> createScene() const { return host().createScene(); }
    /// These exist while there is a scene; the cleanup scheduler, once the story has started.
    Scheduler& scheduler() { return scheduler_.value(); }
    Scheduler& cleanupScheduler() { return cleanupScheduler_.value(); }
    EventDispatcher& dispatcher() { return dispatcher_.value(); }

    /// Empty when the story has none, or has destroyed it.
    const Handle<CameraObject>& maincamera() const { return maincamera_; }
    /// The surface's size in pixels, as of the last reshape.
    int width() const { return width_; }
    int height() const { return height_; }
    void setSize(int width, int height);

    /// The registered object of that name; never creates one.
    Handle<StoryObject> find(std::string_view name) const;
    /// The registered object, or else a new one from the definition of that name.
    Handle<StoryObject> findOrCreate(std::string_view name);
    /// The same from the given definition, unless it is absent. With `force`, an old object stays on unregistered.
    Handle<StoryObject> findOrCreate(std::string_view name, const Definition& definition, bool force = false);
    /// Without a name it takes the definition's, or else a numbered one.
    Handle<StoryObject> create(std::optional<std::string> name, const Definition& definition);
    void destroy(std::string_view name);
    void destroyAllObjects();
    /// The registry, in name order.
    const Objects& objects() const { return objects_; }

    /// The objects whose forward ray look-at triggers test. Some may be gone.
    const Objects& detectors() const { return detectors_; }
    void addDetector(std::string name, const Handle<StoryObject>& object);
    void removeDetector(const std::string& name);

    /// Everything that the event sets off has happened when this returns, which may destroy any object.
    void broadcast(std::string_view event, const Value& data = {}) override;
    void broadcastDeferred(double delay, std::string event, Value data = {});
    /// The ids of the events that were broadcast while the overlay was on, since they were last taken.
    std::deque<std::string> takeBroadcastEvents() { return std::exchange(broadcastEvents_, {}); }

    /// The story clock and the audio stand still while the story waits for content.
    void beginBuffering();
    void endBuffering();
    bool isBuffering() const { return buffering_ > 0; }

    void setActiveRenderGraph(std::string_view name);
    /// The name last asked for, whether or not there is such a graph.
    const std::optional<std::string>& activeRenderGraph() const { return activeRenderGraph_; }

    void exit(std::string_view message) const;

    /// Logs an error that ended a component's hook or an engine callback.
    void reportFailure(std::string_view where, const std::exception& error);
    bool hasFailed() const;

    /// Where the camera rig wants the audio listener; empty until a rig has run.
    std::optional<Vector3> audioListenerPos;

protected:
    explicit Stage(Environment& environment);
    ~Stage() override;

    /// Called after buffering has paused or resumed the story clock.
    virtual void onClockChanged() = 0;

    // The stage's steps of the story's lifecycle, each beside its undoing.
    void initScene();
    /// The factory must be gone first.
    void destroyScene();
    /// Objects are made on the scene from here on, until `destroyFactory`.
    void initFactory();
    void destroyFactory();
    void initScheduler();
    /// The cleanup scheduler and the machines go with the main scheduler.
    void destroyScheduler();
    void initCleanupScheduler();
    void initDispatcher();
    void destroyDispatcher();
    void initCameras();
    void destroyCameras();
    /// Ends all buffering, and lets the clock run whatever had stopped it.
    void releaseClock();
    void forgetActiveRenderGraph() { activeRenderGraph_.reset(); }

private:
    Environment& environment_;
    ComponentTypes componentTypes_;
    Factory factory_;
    Handle<host::Scene> scene_;
    Objects objects_;
    std::uint64_t createdCount_ = 0;
    Objects detectors_;
    Handle<CameraObject> maincamera_;
    Videos videos_;
    ResourceGroups resourceGroups_;

    Variables vars_;
    Machines machines_;
    std::optional<Scheduler> scheduler_;
    std::optional<Scheduler> cleanupScheduler_;
    std::optional<EventDispatcher> dispatcher_;
    std::deque<std::string> broadcastEvents_;

    int buffering_ = 0;
    std::optional<std::string> activeRenderGraph_;
    int width_ = 0;
    int height_ = 0;
    bool failed_ = false;
};

}  // namespace storyrt
