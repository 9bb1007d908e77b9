/*
 * Keeps the stage's objects by name: finds them, makes them on demand through the factory and
 * takes them down again. `findOrCreate` settles which definition to use, and `create` registers
 * what the factory returns. The map holds handles, so an entry whose object has been destroyed
 * reads as absent. Detectors sit in a map of their own, which `destroyAllObjects` leaves alone.
 */
#include "storyrt/stage/stage.hpp"

#include <fmt/core.h>

namespace storyrt {

Handle<StoryObject> Stage::find(std::string_view name) const {
    const auto entry = objects_.find(name);
    return entry == objects_.end() ? nullptr : entry->second;
}

Handle<StoryObject> Stage::findOrCreate(std::string_view name) {
    if (auto object = find(name)) return object;
    return findOrCreate(name, {{}, "def", log()});
}

Handle<StoryObject> Stage::findOrCreate(std::string_view name, const Definition& definition, bool force) {
    if (auto object = find(name); object && !force) return object;

    // The given definition is tried first as a selector; the definition found under the object's
    // own name is the fallback.
    auto resolved = definitions().resolveSelector(definition);
    if (!resolved) resolved = definitions().findDef(name);
    if (resolved) return create(std::string(name), resolved);
    log().error(fmt::format("Object definition could not be found, object was not created: '{}'", name));
    return {};
}

Handle<StoryObject> Stage::create(std::optional<std::string> name, const Definition& definition) {
    ++createdCount_;
    // The count rises on every call, named or failed, so a third call that finds no name anywhere
    // makes `unnamed_3`.
    const auto key = name ? std::move(*name) : definition["name"].text(fmt::format("unnamed_{}", createdCount_));
    auto object = factory_.create(key, definition);
    if (!object) {
        // A failed replacement also drops the entry that held this name before.
        objects_.erase(key);
        log().warning("Failed to create: " + key);
        return {};
    }
    objects_.insert_or_assign(key, object);
    if (key == "GlobalSurroundEmitter") log().message("GlobalSurroundEmitter: CREATED...");
    return object;
}

void Stage::destroy(std::string_view name) {
    const auto object = find(name);
    if (!object) return;
    const std::string key(name);  // `name` may be the registry's own key.
    object->destroy();
    // An object registered under this key during the destruction still resolves, and stays.
    if (!find(key)) objects_.erase(key);
    log().message("DESTROYED: " + key);
}

void Stage::destroyAllObjects() {
    // Walks a copy, since destroying an object may change the registry.
    for (const auto& [name, object] : Objects(objects_)) {
        if (!object) continue;
        log().message("DESTROYED: " + name);
        object->destroy();
    }
    objects_.clear();
}

void Stage::addDetector(std::string name, const Handle<StoryObject>& object) {
    log().message("Adding detector: " + name);
    detectors_.insert_or_assign(std::move(name), object);
}

void Stage::removeDetector(const std::string& name) {
    log().message("Removing detector: " + name);
    detectors_.erase(name);
}

}  // namespace storyrt
