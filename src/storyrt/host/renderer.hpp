#pragma once

#include "storyrt/host/render_debug.hpp"
#include "storyrt/host/render_view.hpp"
#include "storyrt/math/vector4.hpp"

namespace storyrt::host {

class Scene;

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual Handle<RenderView> createView(std::string_view name) = 0;
    /// Renders a scene into a view, outside any render graph.
    virtual void draw(Scene& scene, RenderView& view, Camera& camera) = 0;
    /// Shows a view on the screen.
    virtual void display(RenderView& view) = 0;
    virtual void setClearColor(const Color& color) = 0;
    /// Whether `RenderDebug` shows anything.
    virtual void setRenderDebug(bool enabled) = 0;
    /// For one frame, at a position in pixels from the top left.
    virtual void drawText(const Vector2& position, const TextStyle& style, std::string_view text) = 0;
    /// The index runs from 0 to 7.
    virtual void setGenericShaderParameter(int index, const Vector4& value) = 0;
};

}  // namespace storyrt::host
