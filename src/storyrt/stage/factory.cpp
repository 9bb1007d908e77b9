/*
 * Makes story objects from definitions and limits how much they may weigh together. `create` adds
 * a definition's weight before construction, so objects made during it count on top of their
 * parent. Destroyed objects keep their memory and their weight until `collect` runs.
 */
#include "storyrt/stage/factory.hpp"

#include <utility>

#include <fmt/core.h>

#include "storyrt/foundation/weight.hpp"
#include "storyrt/stage/stage.hpp"

namespace storyrt {
namespace {

/// Of the definitions of all objects that exist at once.
constexpr std::size_t maxWeight = 4'000'000;

/// Only components are read in depth. Children and attachments are weighed when they are made.
std::size_t weightOf(const Value& definition) {
    constexpr std::size_t bareObject = 40;
    constexpr int componentDepth = 6;
    return bareObject + weight(definition, 2, maxWeight) + weight(definition["components"], componentDepth, maxWeight);
}

}  // namespace

Factory::Factory(Stage& stage, const Log& log) : stage_(stage), guard_(log, "Object definitions", 16, 10'000) {}

void Factory::registerTemplate(std::string type, std::unique_ptr<Template> creator) {
    templates_.insert_or_assign(std::move(type), std::move(creator));
}

Handle<StoryObject> Factory::create(std::string name, const Definition& definition) {
    const auto level = guard_.enter();
    // Once the total is over the limit, further calls return empty without another error until
    // `collect` lowers it.
    if (!level || weight_ > maxWeight) return {};

    const std::size_t added = weightOf(definition.value());
    // At a total of 3,999,990, even a bare object's 40 gives 4,000,030, so it is refused with an
    // error.
    weight_ += added;
    Handle<StoryObject> object;
    if (weight_ <= maxWeight) {
        object = construct({stage_, std::move(name), definition});
    } else {
        stage_.log().error(definition.path() + ": the story has too many objects; no more are made in this frame");
    }
    loads_.push_back({object, added});
    // A failed creation has still added its weight. Without this note `collect` might return early
    // and leave the total too high.
    if (!object) noteDestroyed();
    return object;
}

Handle<StoryObject> Factory::construct(const ObjectContext& context) {
    const auto type = context.def["type"].text("");
    Handle<StoryObject> object;
    try {
        // A template takes precedence over a class of the same type, even when there is no scene
        // and it makes nothing.
        if (const auto creator = templates_.find(type); creator != templates_.end()) {
            if (scene_) object = creator->second->create(*this, context);
            if (object) creator->second->setup(*this, *object);
        } else if (const auto constructor = classes_.find(type); constructor != classes_.end()) {
            object = constructor->second(context);
        }
        // After the guard has tripped, even an object that was completed is given up and destroyed
        // below.
        if (!guard_.tripped()) return object;
    } catch (const std::exception& error) {
        // Definitions that nest without end fail at every level, and the guard has said so once.
        if (!guard_.tripped()) stage_.log().error(fmt::format("{}: {}", context.def.path(), error.what()));
    }
    // Reached with an object when `setup` threw or the guard tripped; a partly set up object must
    // not stay.
    if (object) object->destroy();
    return {};
}

Handle<StoryObject> Factory::ownerOf(const host::Object& native) const {
    for (const auto& object : objects_) {
        if (object->native().get() == &native) return object.get();
    }
    return {};
}

void Factory::destroyAll() {
    // By position, because a component may create objects as it goes.
    for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->destroy();  // NOLINT(modernize-loop-convert)
}

void Factory::collect() {
    if (!std::exchange(hasDestroyed_, false)) return;
    helpers_.prune();
    std::erase_if(loads_, [](const Load& load) { return !load.object; });
    // Summed afresh from the loads whose objects still live, which also drops the weight of
    // refused and failed creations.
    weight_ = 0;
    for (const Load& load : loads_) weight_ += load.weight;
    std::erase_if(objects_, [](const auto& object) { return !object->alive(); });
}

}  // namespace storyrt
