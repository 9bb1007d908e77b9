/*
 * Stores what a component is made from, and looks up constructors by `type`; null means that none
 * was registered.
 */
#include "storyrt/stage/component.hpp"

namespace storyrt {

Component::Component(const ComponentContext& context)
    : stage_(context.stage), object_(context.object), def_(context.def) {}

const ComponentTypes::Constructor* ComponentTypes::find(std::string_view type) const {
    const auto entry = constructors_.find(type);
    return entry == constructors_.end() ? nullptr : &entry->second;
}

}  // namespace storyrt
