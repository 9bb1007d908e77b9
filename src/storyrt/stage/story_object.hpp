#pragma once

#include "storyrt/host/actor.hpp"
#include "storyrt/stage/component_set.hpp"

namespace storyrt {

/// What every story object is made from.
struct ObjectContext {
    Stage& stage;
    std::string name;
    Definition def;
};

/// Something that the factory made from a definition, usually around an object of the engine.
/// The stage owns it (see `Factory::make`); everybody else keeps a `Handle`.
class StoryObject : public Tracked {
public:
    explicit StoryObject(const ObjectContext& context, const Handle<host::Object>& native = {});
    virtual ~StoryObject() = default;

    Stage& stage() const { return stage_; }
    const std::string& name() const { return name_; }
    const Definition& def() const { return def_; }

    /// The engine's half. Empty when there is none, when it is gone, or when it is of another kind.
    const Handle<host::Object>& native() const { return native_; }
    const Handle<host::Transform>& node() const { return node_; }
    const Handle<host::Actor>& actor() const { return actor_; }

    ComponentSet& components() { return components_; }
    const ComponentSet& components() const { return components_; }

    /// Makes an object that is in no registry go with this one.
    void adopt(const Handle<StoryObject>& part) { parts_.push_back(part); }

    /// Releases the engine's half and kills every handle, once. The memory lasts until the end of the frame.
    void destroy();

    /// Counts the scene players that show this object.
    void ref() { ++references_; }
    /// True when that was the last one.
    bool unref() { return --references_ == 0; }

    /// True while an alignment task makes this object follow its goal.
    bool aligned = false;

protected:
    /// The first step of `destroy`, while the engine's half is still there.
    virtual void release() {}

private:
    Stage& stage_;
    std::string name_;
    Definition def_;
    Handle<host::Object> native_;
    Handle<host::Transform> node_;
    Handle<host::Actor> actor_;
    ComponentSet components_{*this};
    std::vector<Handle<StoryObject>> parts_;
    int references_ = 0;
    bool destroying_ = false;
};

}  // namespace storyrt
