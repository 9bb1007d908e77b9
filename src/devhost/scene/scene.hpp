#pragma once

#include "devhost/scene/actor.hpp"
#include "devhost/scene/camera.hpp"
#include "devhost/scene/effects.hpp"
#include "devhost/scene/media.hpp"
#include "storyrt/host/scene.hpp"

namespace devhost {

/// Hooks that are added during an update first run in the next one. A scene that is being destroyed creates nothing.
class Scene final : public Owned<host::Scene> {
public:
    explicit Scene(SceneContext& context) : Owned(context.objects, "scene"), context_(context) {}

    Handle<host::Transform> createTransform(std::string_view name) override;
    Handle<host::Camera> createCamera(std::string_view name) override;
    Handle<host::Actor> createActor(std::string_view name, std::string_view modelUri) override;
    Handle<host::Transform> createActorRef(std::string_view name, host::Transform& target) override;
    Handle<host::Light> createLight(std::string_view name) override;
    Handle<host::Projector> createProjector(std::string_view name) override;
    Handle<host::Object> createAtmospheric(std::string_view name) override;
    Handle<host::Fog> createFog(std::string_view name) override;
    Handle<host::ParticleEmitter> createParticleEmitter(std::string_view name, std::string_view uri) override;
    /// Without a parent when there is no node of that name.
    Handle<host::ParticleEmitter> createParentedParticleEmitter(std::string_view name, std::string_view parentName,
                                                                std::string_view uri) override;
    Handle<host::VideoPlayer> createVideoPlayer(std::string_view uri, const Value& projection) override;

    Handle<host::Transform> find(std::string_view name) const override { return nodes_.named(name); }
    /// Siblings of one name share an entry.
    storyrt::TablePtr inspect() const override;
    std::optional<std::uint64_t> hierarchyRevision() const override { return hierarchyRevision_; }
    void setActiveSegment(std::string_view segment) override { activeSegment_ = segment; }
    void update() override;

    /// The newest object of that name and of a kind such as `Actor` or `Fog`, or null.
    template <class T>
    T* get(std::string_view name) const {
        return dynamic_cast<T*>(
            objects_.newestNamed(name, [](host::Object& object) { return dynamic_cast<T*>(&object); }));
    }
    const Roster<host::Transform>& nodes() const { return nodes_; }
    const Roster<Camera>& cameras() const { return cameras_; }
    const Roster<VideoPlayer>& videos() const { return videos_; }
    const std::string& activeSegment() const { return activeSegment_; }

private:
    friend Actor;
    friend Node;

    struct Driven {
        Handle<host::Transform> transform;
        Node* node = nullptr;
    };

    template <class T, class... Arguments>
    T* create(Arguments&&... arguments);
    template <class T, class... Arguments>
    T* createNode(Arguments&&... arguments);

    std::uint64_t nextSerial() { return ++serial_; }
    void drive(Node& node);
    void drive(Animation& animation) { animations_.add(animation); }
    void runHooks();

    SceneContext& context_;
    Roster<host::Object> objects_;
    Roster<host::Transform> nodes_;
    Roster<Camera> cameras_;
    Roster<Animation> animations_;
    Roster<VideoPlayer> videos_;
    std::vector<Driven> driven_;
    bool drivenInOrder_ = true;
    bool updating_ = false;
    std::uint64_t serial_ = 0;
    /// Counts the nodes that were made, and the times that one left its parent or the scene.
    std::uint64_t hierarchyRevision_ = 0;
    std::string activeSegment_;
};

}  // namespace devhost
