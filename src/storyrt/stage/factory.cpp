#include "storyrt/stage/factory.hpp"

#include <utility>

#include <fmt/core.h>

#include "storyrt/stage/stage.hpp"

namespace storyrt {

Factory::Factory(Stage& stage, const Log& log) : stage_(stage), guard_(log, "Object definitions", 16, 10'000) {}

void Factory::registerTemplate(std::string type, std::unique_ptr<Template> creator) {
    templates_.insert_or_assign(std::move(type), std::move(creator));
}

Handle<StoryObject> Factory::create(std::string name, const Definition& definition) {
    const auto level = guard_.enter();
    if (!level) return {};

    const auto type = definition["type"].text("");
    const ObjectContext context{stage_, std::move(name), definition};
    Handle<StoryObject> object;
    try {
        if (const auto creator = templates_.find(type); creator != templates_.end()) {
            if (scene_) object = creator->second->create(*this, context);
            if (object) creator->second->setup(*this, *object);
        } else if (const auto construct = classes_.find(type); construct != classes_.end()) {
            object = construct->second(context);
        }
        if (!guard_.tripped()) return object;
    } catch (const std::exception& error) {
        // Definitions that nest without end fail at every level, and the guard has said so once.
        if (!guard_.tripped()) stage_.log().error(fmt::format("{}: {}", definition.path(), error.what()));
    }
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
    std::erase_if(objects_, [](const auto& object) { return !object->alive(); });
}

}  // namespace storyrt
