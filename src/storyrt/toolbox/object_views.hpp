#pragma once

#include "storyrt/host/animation.hpp"
#include "storyrt/toolbox/property_views.hpp"

namespace storyrt {

class Stage;

/// The view of the object's own class, or else of the nearest base class that has one. The stage knows what the story
/// has added to it: its model, animations and components.
void inspect(const Properties& into, const host::Object& object, Stage& stage);
void inspect(const Properties& into, const host::Animation& animation, std::string_view uri);

/// Without its namespaces and the rest of its path: "rig:head|rig:neck" gives "head".
std::string shortBoneName(std::string_view name);

}  // namespace storyrt
