#pragma once

#include "storyrt/foundation/nesting_guard.hpp"
#include "storyrt/host/scene.hpp"
#include "storyrt/stage/scene_helpers.hpp"

namespace storyrt {

/// How the objects of one `type` are made. Either step throws to abandon the creation.
class Template {
public:
    virtual ~Template() = default;

    /// The bare object; empty when the definition asks for none.
    virtual Handle<StoryObject> create(Factory& factory, const ObjectContext& context) const = 0;
    /// Applies the object's definition to it.
    virtual void setup(Factory& /*factory*/, StoryObject& /*object*/) const {}
};

/// Turns definitions into story objects, and owns every object, registered or not.
class Factory {
public:
    using Constructor = std::function<Handle<StoryObject>(const ObjectContext&)>;

    Factory(Stage& stage, const Log& log);

    /// Templates make nothing without a scene.
    void setScene(const Handle<host::Scene>& scene) { scene_ = scene; }
    host::Scene& scene() const { return *scene_; }
    SceneHelpers& helpers() { return helpers_; }

    /// In place of any earlier template of that type.
    void registerTemplate(std::string type, std::unique_ptr<Template> creator);

    /// For a type without a template: a class whose constructor takes the context and then `services`.
    template <class T, class... Services>
    void registerClass(std::string type, Services&... services) {
        classes_[std::move(type)] = [this, &services...](const ObjectContext& context) -> Handle<StoryObject> {
            return make<T>(context, services...);
        };
    }

    /// The object that the definition's `type` selects. Empty, with nothing left behind, when it cannot be made.
    Handle<StoryObject> create(std::string name, const Definition& definition);

    /// Constructs an object that the factory then owns.
    template <class T, class... Arguments>
    Handle<T> make(const ObjectContext& context, Arguments&&... arguments) {
        auto object = std::make_unique<T>(context, std::forward<Arguments>(arguments)...);
        Handle<T> handle = object.get();
        objects_.push_back(std::move(object));
        return handle;
    }

    /// The story object around one of the engine's; empty when there is none. It searches them all.
    Handle<StoryObject> ownerOf(const host::Object& native) const;

    /// Destroys every object that is left.
    void destroyAll();
    /// Frees the memory of destroyed objects. None of their code may be running.
    void collect();
    void noteDestroyed() { hasDestroyed_ = true; }
    /// Those whose memory is not freed yet too.
    std::size_t objectCount() const { return objects_.size(); }

private:
    struct Load {
        Handle<StoryObject> object;
        std::size_t weight;
    };

    Handle<StoryObject> construct(const ObjectContext& context);

    Stage& stage_;
    Handle<host::Scene> scene_;
    std::map<std::string, std::unique_ptr<Template>, std::less<>> templates_;
    std::map<std::string, Constructor, std::less<>> classes_;
    std::vector<std::unique_ptr<StoryObject>> objects_;
    /// A few tables that are shared many times over could describe more objects than memory holds.
    std::vector<Load> loads_;
    std::size_t weight_ = 0;
    SceneHelpers helpers_{*this};
    bool hasDestroyed_ = false;
    NestingGuard guard_;
};

}  // namespace storyrt
