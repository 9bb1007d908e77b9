#pragma once

#include "storyrt/foundation/definition.hpp"
#include "storyrt/host/animation.hpp"
#include "storyrt/host/light.hpp"

namespace storyrt {

/// The handle, when it is not empty. Otherwise throws, which abandons the creation of an object.
template <class T>
Handle<T> required(Handle<T> handle, std::string_view what) {
    if (!handle) throw std::runtime_error("could not make " + std::string(what));
    return handle;
}

/// From the list {uri, start frame, stop frame, looping, sync}.
host::ClipRange readClipRange(const Definition& entry, bool syncByDefault = false);

/// From a vector or a colour.
Vector3 readRgb(const Definition& color);

/// Hands over `range`, `spotAngle` and `wrap`, each when the definition gives it.
void applyLightShape(host::Light& light, const Definition& def);

/// Hands over `viewFlags` when the definition gives them, and its `viewTags`.
void applyViewFilter(host::Transform& node, const Definition& def);

}  // namespace storyrt
