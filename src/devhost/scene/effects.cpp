/*
 * Describes a light from what was set, with a default for each value that was not.
 */
#include "devhost/scene/effects.hpp"

#include "storyrt/math/scalar.hpp"

namespace devhost {

host::LightDescription Light::inspect() const {
    const auto opaque = [](const Vector3& color) { return storyrt::Vector4{color.x, color.y, color.z, 1}; };
    // `diffuse` goes before `color`, and without either the light is white.
    return {.type = state.type.value_or(host::LT_DIRECTIONAL),
            .spotAngle = state.spotAngle.value_or(Vector2{}) * storyrt::math::radians(1),
            .ambient = opaque(state.ambient.value_or(Vector3{})),
            .diffuse = opaque(state.diffuse.value_or(state.color.value_or(Vector3{1, 1, 1}))),
            .range = state.range.value_or(Vector2{}),
            .wrap = state.wrap.value_or(0)};
}

}  // namespace devhost
