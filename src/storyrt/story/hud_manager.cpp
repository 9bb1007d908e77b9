/*
 * Creates, shows, hides and removes HUD objects. The stage makes each object from a definition
 * under a prefixed name, while `hud_` maps the plain id to its handle, and visibility changes go
 * through that map.
 */
#include "storyrt/story/hud_manager.hpp"

#include <fmt/core.h>

#include "storyrt/foundation/table.hpp"
#include "storyrt/foundation/value_math.hpp"

namespace storyrt {
namespace {

std::string registryName(std::string_view id) {
    // The id "menu" becomes "hud_menu" on the stage. Creating and destroying must both use this
    // name, or the object would not be found again.
    return fmt::format("hud_{}", id);
}

}  // namespace

void HUDManager::addDefinitions(DefinitionTree& definitions) {
    const auto spinner = Table::record({{"name", progressHud}, {"type", "KxSpinner"}});
    // The spinner starts inactive, with a default transform.
    definitions.category("hud").set(progressHud, Table::record({{"type", "Actor"},
                                                                {"model", "common:models/infiniteprogress.vkd"},
                                                                {"active", false},
                                                                {"viewFlags", -1},
                                                                {"transform", toValue(SRT{})},
                                                                {"components", Table::list({spinner})}}));
}

void HUDManager::createHUD(std::string_view id, std::string_view defname) {
    stage_.log().message(fmt::format("Creating HUD: {} {}", id, defname));
    const auto object = stage_.findOrCreate(registryName(id), stage_.definitions()["hud"][defname]);
    // On failure `hud_` is left unchanged.
    if (!object) {
        stage_.log().message(fmt::format("Failed to create HUD: {}", id));
        return;
    }
    // The entry has to be stored before `hideHUD`, which looks the object up by id. An id that is
    // already present gets its handle replaced.
    hud_.insert_or_assign(std::string(id), object);
    hideHUD(id);
    stage_.log().message(fmt::format("Created HUD: {}", id));
}

void HUDManager::destroyHUD(std::string_view id) {
    stage_.log().message(fmt::format("Removing HUD: {}", id));
    stage_.destroy(registryName(id));
    hud_.erase(std::string(id));
}

Handle<StoryObject> HUDManager::getHUDObject(std::string_view id) const {
    const auto entry = hud_.find(id);
    return entry == hud_.end() ? nullptr : entry->second;
}

void HUDManager::setVisibility(std::string_view id, bool visible) const {
    const auto object = getHUDObject(id);
    // An unknown id, or an object without a node, is passed over.
    if (object && object->node()) object->node()->setVisibility(visible);
}

}  // namespace storyrt
