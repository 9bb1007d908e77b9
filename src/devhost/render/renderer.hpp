/*
 * Keeps what it is told about rendering in a public `state`, a roster of views and a list of
 * texts, and draws nothing itself. Settings last until the next call changes them. Only the texts
 * belong to one frame: `beginFrame` must run before the first `drawText`, or it would drop texts
 * of the same frame.
 */
#pragma once

#include <array>

#include "devhost/render/render_debug.hpp"
#include "devhost/render/render_view.hpp"
#include "storyrt/host/renderer.hpp"

namespace devhost {

class Renderer final : public host::Renderer {
public:
    struct State {
        Handle<RenderView> displayed;
        std::optional<Color> clearColor;
        bool renderDebug = true;
        std::array<Vector4, 8> shaderParameters{};
    };

    explicit Renderer(SceneContext& context) : context_(context) {}

    Handle<host::RenderView> createView(std::string_view name) override;
    void draw(host::Scene& /*scene*/, host::RenderView& view, host::Camera& camera) override {
        view.setCamera(&camera);
    }
    // The cast gives null for a view of another class.
    void display(host::RenderView& view) override { state.displayed = dynamic_cast<RenderView*>(&view); }
    void setClearColor(const Color& color) override { state.clearColor = color; }
    void setRenderDebug(bool enabled) override { state.renderDebug = enabled; }
    void drawText(const Vector2& position, const host::TextStyle& style, std::string_view text) override;
    void setGenericShaderParameter(int index, const Vector4& value) override;

    void beginFrame() { texts_.clear(); }

    /// Of this frame.
    std::span<const DebugText> texts() const { return texts_.all(); }
    /// Those made by `createView`.
    const Roster<RenderView>& views() const { return views_; }

    State state;

private:
    SceneContext& context_;
    DebugTexts texts_;
    Roster<RenderView> views_;
};

}  // namespace devhost
