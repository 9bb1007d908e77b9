#pragma once

#include <vector>

#include "storyrt/host/transform.hpp"
#include "storyrt/stage/component.hpp"

namespace storyrt {

/// The components of one story object, in the order in which they were added, and the engine's hooks into them.
class ComponentSet final : public host::ComponentHooks {
public:
    struct Entry {
        std::string name;
        std::unique_ptr<Component> component;
    };

    explicit ComponentSet(StoryObject& owner) : owner_(owner) {}
    ~ComponentSet() override = default;

    /// Makes the component that the definition's `type` names, in place of any of that name, which is not told.
    /// Empty when the object is no node of the scene.
    Handle<Component> addComponent(std::string name, const Definition& definition);

    Handle<Component> find(std::string_view name) const;
    /// The first of exactly that class; never a native one.
    Handle<Component> findComponentByType(std::string_view classname) const;
    const std::vector<Entry>& entries() const { return entries_; }

    /// Offers the event, with this object's name as its `sender`, to the target's components until one consumes it.
    bool sendEvent(StoryObject& target, Table& event) const;

    void onUpdate() override;
    void onLateUpdate() override;
    void onDestroy() override;

    /// Kills the handles of all components.
    void expireAll();

private:
    template <class Hook>
    void forEachComponent(Hook hook);

    StoryObject& owner_;
    std::vector<Entry> entries_;
    std::vector<std::unique_ptr<Component>> replaced_;  ///< Kept, since one of them may still be running.
    bool hooked_ = false;
};

}  // namespace storyrt
