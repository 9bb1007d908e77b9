#pragma once

#include <functional>
#include <map>
#include <memory>

#include "storyrt/foundation/class_info.hpp"
#include "storyrt/foundation/definition.hpp"
#include "storyrt/foundation/handle.hpp"

namespace storyrt {

class Stage;
class StoryObject;

/// What every component is made from.
struct ComponentContext {
    Stage& stage;
    StoryObject& object;
    Definition def;
};

/// Behaviour that a story object carries, driven by the engine once in each frame.
///
/// A broadcast may destroy the object while one of its components is running. The memory of both lasts until the end of
/// the frame, but `alive()` turns false and the object's handles die.
class Component : public Tracked {
public:
    static constexpr ClassInfo rootClass{"Component"};

    explicit Component(const ComponentContext& context);
    virtual ~Component() = default;

    /// Runs before the first update, unless the component is inactive then.
    virtual void onStart() {}
    virtual void onUpdate() {}
    virtual void onLateUpdate() {}
    virtual void onDestroy() {}
    /// Whether it consumed the event; see `ComponentSet::sendEvent`.
    virtual bool onEvent(const Table& /*event*/) { return false; }

    Stage& stage() const { return stage_; }
    StoryObject& object() const { return object_; }
    const Definition& def() const { return def_; }

    /// The `type` that it was made by.
    const std::string& classname() const { return classname_; }
    /// That type as a class, below the root class "Component".
    ClassInfo classInfo() const { return {classname_, &rootClass}; }
    /// True for the record of one of the engine's own components, which has no behaviour here.
    bool native() const { return native_; }

    /// Only active components are called.
    bool active = true;

private:
    friend class ComponentSet;

    Stage& stage_;
    StoryObject& object_;
    Definition def_;
    std::string classname_;
    bool native_ = false;
    bool started_ = false;
};

/// The component classes, by the `type` that definitions name.
class ComponentTypes {
public:
    using Constructor = std::function<std::unique_ptr<Component>(const ComponentContext&)>;

    /// Registers a class whose constructor takes the context and then `services`, which must outlive the stage's
    /// objects.
    template <class T, class... Services>
    void add(std::string type, Services&... services) {
        constructors_[std::move(type)] = [&services...](const ComponentContext& context) {
            return std::make_unique<T>(context, services...);
        };
    }

    /// Null for a type that is the engine's.
    const Constructor* find(std::string_view type) const;

private:
    std::map<std::string, Constructor, std::less<>> constructors_;
};

}  // namespace storyrt
