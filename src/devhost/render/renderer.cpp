/*
 * Makes views and files texts and shader parameters in the renderer's own lists and state, where
 * others read them.
 */
#include "devhost/render/renderer.hpp"

namespace devhost {

Handle<host::RenderView> Renderer::createView(std::string_view name) {
    auto& view = context_.objects.make<RenderView>(context_, name);
    views_.add(view);
    return &view;
}

void Renderer::drawText(const Vector2& position, const host::TextStyle& style, std::string_view text) {
    texts_.add(position.toVec3(), style, text);
}

// An index outside 0 to 7 is ignored.
void Renderer::setGenericShaderParameter(int index, const Vector4& value) {
    if (index >= 0 && index < std::ssize(state.shaderParameters)) state.shaderParameters[index] = value;
}

}  // namespace devhost
