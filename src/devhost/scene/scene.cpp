/*
 * Makes the objects of a scene, files them in the rosters that lookups and updates use, and runs a
 * frame in update(). The create functions all end in create(), which picks the rosters by type. A
 * frame moves animations and videos first, then runs the component hooks between the cameras'
 * beginFrame() and endFrame(), so hooks meet playback that has already moved on.
 */
#include "devhost/scene/scene.hpp"

#include <algorithm>
#include <map>

#include "storyrt/foundation/table.hpp"

namespace devhost {

template <class T, class... Arguments>
T* Scene::create(Arguments&&... arguments) {
    // The null reaches the caller as an empty handle, so a new object has to be tested before use,
    // as createParentedParticleEmitter() does.
    if (dying()) return nullptr;
    T& object = makePart<T>(std::forward<Arguments>(arguments)...);
    objects_.add(object);
    // The type decides at compile time which further rosters apply: a Transform goes into objects_
    // and nodes_, a VideoPlayer into objects_ and videos_. A new kind that needs its own pass in
    // update() needs a line here.
    if constexpr (std::derived_from<T, Node>) nodes_.add(object);
    if constexpr (std::same_as<T, Camera>) cameras_.add(object);
    if constexpr (std::same_as<T, VideoPlayer>) videos_.add(object);
    return &object;
}

template <class T, class... Arguments>
T* Scene::createNode(Arguments&&... arguments) {
    return create<T>(*this, context_, std::forward<Arguments>(arguments)...);
}

Handle<host::Transform> Scene::createTransform(std::string_view name) {
    return createNode<Transform>(name);
}

Handle<host::Camera> Scene::createCamera(std::string_view name) {
    return createNode<Camera>(name);
}

Handle<host::Actor> Scene::createActor(std::string_view name, std::string_view modelUri) {
    return createNode<Actor>(name, modelUri);
}

Handle<host::Transform> Scene::createActorRef(std::string_view name, host::Transform& target) {
    return createNode<ActorRef>(name, target);
}

Handle<host::Light> Scene::createLight(std::string_view name) {
    return createNode<Light>(name);
}

Handle<host::Projector> Scene::createProjector(std::string_view name) {
    return createNode<Projector>(name);
}

Handle<host::Object> Scene::createAtmospheric(std::string_view name) {
    return create<Described>(context_.objects, name);
}

Handle<host::Fog> Scene::createFog(std::string_view name) {
    return create<Fog>(context_.objects, name);
}

Handle<host::ParticleEmitter> Scene::createParticleEmitter(std::string_view name, std::string_view uri) {
    return createNode<ParticleEmitter>(name, uri);
}

Handle<host::ParticleEmitter> Scene::createParentedParticleEmitter(std::string_view name, std::string_view parentName,
                                                                   std::string_view uri) {
    // Looked up before the emitter exists, so an emitter with the same name as its parent cannot
    // find itself.
    const Handle<host::Transform> parent = find(parentName);
    Handle<host::ParticleEmitter> emitter = createParticleEmitter(name, uri);
    if (parent && emitter) parent->addChild(*emitter);
    return emitter;
}

Handle<host::VideoPlayer> Scene::createVideoPlayer(std::string_view uri, const Value& projection) {
    return create<VideoPlayer>(context_.objects, uri, projection);
}

storyrt::TablePtr Scene::inspect() const {
    // Nodes know their parent but not their children, so this turns the links round. Nodes without
    // a parent gather under the null key, where the walk below begins.
    std::multimap<const host::Transform*, const host::Transform*> children;
    nodes_.forEach([&children](const host::Transform& node) { children.emplace(node.getParent().get(), &node); });

    auto hierarchy = storyrt::Table::make();
    std::vector<std::pair<const host::Transform*, storyrt::Table*>> pending{{nullptr, hierarchy.get()}};
    while (!pending.empty()) {
        const auto [parent, table] = pending.back();
        pending.pop_back();
        for (auto [child, end] = children.equal_range(parent); child != end; ++child) {
            pending.emplace_back(child->second, &table->ensure(child->second->getName()));
        }
    }
    return hierarchy;
}

void Scene::update() {
    // A hook that calls update() again returns here at once, so time does not advance twice in a
    // frame.
    if (std::exchange(updating_, true)) return;
    const double dt = context_.time.dt();
    animations_.forEach([dt](Animation& animation) { animation.advance(dt); });
    videos_.forEach([dt](VideoPlayer& video) { video.advance(dt); });
    cameras_.forEach([](Camera& camera) { camera.beginFrame(); });
    runHooks();
    cameras_.forEach([](Camera& camera) { camera.endFrame(); });
    updating_ = false;
}

void Scene::drive(Node& node) {
    // The handle tells whether the node still exists; the plain pointer reaches it and may be used
    // only after that test.
    driven_.push_back({&node.transform_, &node});
    drivenInOrder_ = false;
}

void Scene::runHooks() {
    // Has to come before the sort, whose comparison reads node->serial_ and must not meet a node
    // that is gone.
    std::erase_if(driven_, [](const Driven& entry) { return !entry.transform; });
    if (!std::exchange(drivenInOrder_, true)) {
        // Hooks run in the order in which nodes were made, not in which they got their component:
        // if node 2 gets one before node 1, node 1 still goes first.
        std::sort(driven_.begin(), driven_.end(),
                  [](const Driven& a, const Driven& b) { return a.node->serial_ < b.node->serial_; });
    }
    // By index, because hooks may add to the list.
    const std::size_t count = driven_.size();
    // Each onUpdate runs before the first onLateUpdate, so a late hook can rely on the updates of
    // other nodes.
    for (const auto hook : {&host::ComponentHooks::onUpdate, &host::ComponentHooks::onLateUpdate}) {
        for (std::size_t index = 0; index < count; ++index) {
            // Tested again for each call, because an earlier hook in this pass may have destroyed
            // the node.
            if (driven_[index].transform) driven_[index].node->call(hook);
        }
    }
}

}  // namespace devhost
