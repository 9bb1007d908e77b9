/*
 * Supplies the scene, nodes and other objects of an engine without graphics: they carry a name,
 * accept changes without storing them and answer with defaults. What does work is the life of the
 * runtime's component hooks. A node made by BlankScene registers its hooks in the scene's driven
 * list, BlankScene::update() calls them from there, and the node's destroy() gives them their last
 * call. Objects owns what create() makes, while callers get plain pointers that become handles.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <storyrt/host/audio_manager.hpp>
#include <storyrt/host/render_manager.hpp>
#include <storyrt/host/scene.hpp>

namespace blank {

namespace host = storyrt::host;
using storyrt::Bounds;
using storyrt::Color;
using storyrt::Handle;
using storyrt::Quaternion;
using storyrt::Result;
using storyrt::SRT;
using storyrt::TablePtr;
using storyrt::Value;
using storyrt::Vector2;
using storyrt::Vector3;
using storyrt::Vector4;

/// The engine owns its objects, and the runtime only holds handles to them.
using Objects = std::vector<std::shared_ptr<void>>;

// Makes a T, stores it in the list and returns a pointer that the list still owns. The pointer
// stays valid when the vector grows, as only the shared_ptr moves. A shared_ptr<void> made from a
// shared_ptr<T> keeps T's deleter, so the right destructor runs at the end.
template <class T>
T* create(Objects& objects, std::string_view name = {}) {
    const auto object = std::make_shared<T>();
    object->name = name;
    objects.push_back(object);
    return object.get();
}

// destroy() expires the object but frees nothing: its memory stays with the owner, so an object
// destroyed from inside its own hook does not vanish under the running code.
template <class Interface>
struct BlankObject : Interface {
    const std::string& getName() const override { return name; }
    std::uint64_t nativeHandle() const override { return 0; }
    void destroy() override { this->expire(); }

    std::string name;
};

/// The runtime's components, which the scene drives in each frame.
struct Driven {
    Handle<host::Transform> node;
    Handle<host::ComponentHooks> hooks;
};
using DrivenList = std::vector<Driven>;

// A node without a place or state. Setters drop their values, so a getter does not reflect them:
// after setActive(true), isActive() is still false.
template <class Interface>
struct BlankNode : BlankObject<Interface> {
    SRT getLocal() const override { return {}; }
    void setLocal(const SRT&) override {}
    SRT getWorld() const override { return {}; }
    Vector3 getPosition() const override { return {}; }
    void setPosition(const Vector3&) override {}
    Quaternion getRotation() const override { return {}; }
    void setRotation(const Quaternion&) override {}
    Bounds getWorldBounds() const override { return {}; }
    Handle<host::Transform> getParent() const override { return {}; }
    void addChild(host::Transform&) override {}
    void removeChild(host::Transform&) override {}
    bool isVisible() const override { return false; }
    void setVisibility(bool) override {}
    bool isActive() const override { return false; }
    void setActive(bool) override {}
    void setViewFlags(std::uint32_t) override {}
    void addViewTag(std::string_view) override {}
    void addComponent(std::string_view type, const Handle<host::ComponentHooks>& hooks) override {
        // Other component types are ignored. The list must be set by now, which BlankScene::node()
        // does before it hands the node out.
        if (type == host::hookComponent) {
            hooks_ = hooks;
            driven->push_back({this, hooks});
        }
    }
    void destroy() override {
        // Called before expire(), so that the hook still runs on a live node. A node that never
        // got hooks skips it.
        if (hooks_) hooks_->onDestroy();
        this->expire();
    }

    DrivenList* driven = nullptr;  ///< The scene's.

private:
    Handle<host::ComponentHooks> hooks_;
};

struct BlankCamera final : BlankNode<host::Camera> {
    void setPerspective(const host::Perspective&) override {}
    void setOrthographic(const host::Orthographic&) override {}
    host::Frustum getFrustum() const override { return {}; }
    void record(std::string_view) override {}
    void replay(std::string_view) override {}
    void setMarker(std::string_view) override {}
};

// An actor without a skeleton: every bone name gives noBone, and the lists of transforms and bones
// are empty to match.
struct BlankActor final : BlankNode<host::Actor> {
    Handle<host::Animation> addAnimation(std::string_view, const host::ClipRange&) override { return {}; }
    Handle<host::Animation> addFlipbook(std::string_view, const host::MaterialFlipbook&) override { return {}; }
    Handle<host::Object> setMaterial(std::string_view, const Value&) override { return {}; }
    void addAttachment(std::string_view, host::Transform&) override {}
    void removeAttachment(host::Transform&) override {}
    std::vector<std::string> listTransforms() const override { return {}; }
    int getBoneIndex(std::string_view) const override { return host::noBone; }
    SRT getBoneLocal(int) const override { return {}; }
    SRT getBoneWorld(int) const override { return {}; }
    double getCustomAttribute(int, std::string_view) const override { return 0; }
    void setBoneVisibility(int, bool) override {}
    std::vector<host::BoneDescription> inspectSkeleton() const override { return {}; }
};

struct BlankRenderGraph final : BlankObject<host::RenderGraph> {
    Handle<host::RenderView> findNodeView(std::string_view) const override { return {}; }
};

/// Makes the kinds of object that every story needs, and runs the runtime's components on them.
struct BlankScene final : BlankObject<host::Scene> {
    // Transforms, cameras and actors are made by node(), as they can carry hooks. Most of the
    // other kinds come back as empty handles, which a story must expect.
    Handle<host::Transform> createTransform(std::string_view id) override {
        return node<BlankNode<host::Transform>>(id);
    }
    Handle<host::Camera> createCamera(std::string_view id) override { return node<BlankCamera>(id); }
    Handle<host::Actor> createActor(std::string_view id, std::string_view) override { return node<BlankActor>(id); }
    Handle<host::Transform> createActorRef(std::string_view, host::Transform&) override { return {}; }
    Handle<host::Light> createLight(std::string_view) override { return {}; }
    Handle<host::Projector> createProjector(std::string_view) override { return {}; }
    // Made by create() directly, since a plain object takes no components and has no driven list
    // to set.
    Handle<host::Object> createAtmospheric(std::string_view id) override {
        return create<BlankObject<host::Object>>(objects, id);
    }
    Handle<host::Fog> createFog(std::string_view) override { return {}; }
    Handle<host::ParticleEmitter> createParticleEmitter(std::string_view, std::string_view) override { return {}; }
    Handle<host::ParticleEmitter> createParentedParticleEmitter(std::string_view, std::string_view,
                                                                std::string_view) override {
        return {};
    }
    Handle<host::VideoPlayer> createVideoPlayer(std::string_view, const Value&) override { return {}; }
    // Finds nothing, not even a node that this scene has made.
    Handle<host::Transform> find(std::string_view) const override { return {}; }
    TablePtr inspect() const override { return {}; }
    void setActiveSegment(std::string_view) override {}
    /// Every update and then every late update. A hook may add or destroy nodes, so this goes by index.
    void update() override {
        // Entries are removed only here, before the loops, so the indexes below stay put while
        // hooks run.
        std::erase_if(driven, [](const Driven& entry) { return !entry.node || !entry.hooks; });
        // Fixed for both passes. With A, B and C listed, if A's update destroys B and adds D with
        // hooks, C is still reached at index 2, B is passed over once its handles are empty, and D
        // at index 3 waits for the next update().
        const std::size_t count = driven.size();
        for (const auto hook : {&host::ComponentHooks::onUpdate, &host::ComponentHooks::onLateUpdate}) {
            for (std::size_t index = 0; index < count; ++index) {
                // A copy, not a reference, because a hook that adds a component can make the
                // vector reallocate during the call.
                const Driven entry = driven[index];
                if (entry.node && entry.hooks) (entry.hooks.get()->*hook)();
            }
        }
    }

    Objects objects;
    // Nodes keep a pointer to this list, so the scene must stay at one address, as it does when
    // create() makes it.
    DrivenList driven;

private:
    template <class T>
    T* node(std::string_view id) {
        T* made = create<T>(objects, id);
        made->driven = &driven;
        return made;
    }
};

}  // namespace blank
