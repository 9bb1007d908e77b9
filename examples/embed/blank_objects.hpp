#pragma once

#include <memory>
#include <vector>

#include <storyrt/host/audio_manager.hpp>
#include <storyrt/host/render_manager.hpp>
#include <storyrt/host/scene.hpp>

namespace blank {

using namespace storyrt;
using namespace storyrt::host;

/// The engine owns its objects, and the runtime only holds handles to them.
using Objects = std::vector<std::shared_ptr<void>>;

template <class T>
T* create(Objects& objects, std::string_view name = {}) {
    const auto object = std::make_shared<T>();
    object->name = name;
    objects.push_back(object);
    return object.get();
}

template <class Interface>
struct BlankObject : Interface {
    const std::string& getName() const override { return name; }
    std::uint64_t nativeHandle() const override { return 0; }
    void destroy() override { this->expire(); }

    std::string name;
};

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
    Handle<Transform> getParent() const override { return {}; }
    void addChild(Transform&) override {}
    void removeChild(Transform&) override {}
    bool isVisible() const override { return false; }
    void setVisibility(bool) override {}
    bool isActive() const override { return false; }
    void setActive(bool) override {}
    void setViewFlags(std::uint32_t) override {}
    void addViewTag(std::string_view) override {}
    void addComponent(std::string_view, const Handle<ComponentHooks>&) override {}
};

struct BlankCamera final : BlankNode<Camera> {
    void setPerspective(const Perspective&) override {}
    void setOrthographic(const Orthographic&) override {}
    Frustum getFrustum() const override { return {}; }
    void record(std::string_view) override {}
    void replay(std::string_view) override {}
    void setMarker(std::string_view) override {}
};

struct BlankActor final : BlankNode<Actor> {
    Handle<Animation> addAnimation(std::string_view, const ClipRange&) override { return {}; }
    Handle<Animation> addFlipbook(std::string_view, const MaterialFlipbook&) override { return {}; }
    Handle<Object> setMaterial(std::string_view, const Value&) override { return {}; }
    void addAttachment(std::string_view, Transform&) override {}
    void removeAttachment(Transform&) override {}
    std::vector<std::string> listTransforms() const override { return {}; }
    int getBoneIndex(std::string_view) const override { return noBone; }
    SRT getBoneLocal(int) const override { return {}; }
    SRT getBoneWorld(int) const override { return {}; }
    double getCustomAttribute(int, std::string_view) const override { return 0; }
    void setBoneVisibility(int, bool) override {}
    std::vector<BoneDescription> inspectSkeleton() const override { return {}; }
};

struct BlankRenderGraph final : BlankObject<RenderGraph> {
    Handle<RenderView> findNodeView(std::string_view) const override { return {}; }
};

/// Makes the kinds of object that every story needs.
struct BlankScene final : BlankObject<Scene> {
    Handle<Transform> createTransform(std::string_view id) override {
        return create<BlankNode<Transform>>(objects, id);
    }
    Handle<Camera> createCamera(std::string_view id) override { return create<BlankCamera>(objects, id); }
    Handle<Actor> createActor(std::string_view id, std::string_view) override {
        return create<BlankActor>(objects, id);
    }
    Handle<Transform> createActorRef(std::string_view, Transform&) override { return {}; }
    Handle<Light> createLight(std::string_view) override { return {}; }
    Handle<Projector> createProjector(std::string_view) override { return {}; }
    Handle<Object> createAtmospheric(std::string_view id) override { return create<BlankObject<Object>>(objects, id); }
    Handle<Fog> createFog(std::string_view) override { return {}; }
    Handle<ParticleEmitter> createParticleEmitter(std::string_view, std::string_view) override { return {}; }
    Handle<ParticleEmitter> createParentedParticleEmitter(std::string_view, std::string_view,
                                                          std::string_view) override {
        return {};
    }
    Handle<VideoPlayer> createVideoPlayer(std::string_view, const Value&) override { return {}; }
    Handle<Transform> find(std::string_view) const override { return {}; }
    TablePtr inspect() const override { return {}; }
    void setActiveSegment(std::string_view) override {}
    void update() override {}

    Objects objects;
};

}  // namespace blank
