#pragma once

#include "devhost/scene/scene.hpp"
#include "storyrt/host/render_manager.hpp"

namespace devhost {

class RenderView final : public Owned<host::RenderView> {
public:
    struct State {
        std::uint32_t flags = ~0U;
        std::optional<Color> clearColor;
        std::optional<Vector2> alphaRange;
        Value materialOverrides;
        std::vector<Value> postEffects;
        std::optional<Extent> size;  ///< Empty while it follows the surface.
        double scale = 1;
        bool renderDebug = true;
    };

    RenderView(SceneContext& context, std::string_view name) : Owned(context.objects, name), context_(context) {}

    void setFlags(std::uint32_t flags) override { state.flags = flags; }
    void setCamera(const Handle<host::Camera>& camera) override { camera_ = camera.as<Camera>(); }
    void setClearColor(std::optional<Color> color) override { state.clearColor = color; }
    void setAlphaRange(double min, double max) override { state.alphaRange = {min, max}; }
    /// Any table is usable.
    void setRenderTarget(const Value& description) override;
    Handle<host::Object> getRenderTarget() const override { return target_; }
    void setMaterialOverrides(const Value& overrides) override { state.materialOverrides = overrides; }
    void addPostEffect(const Value& description) override { state.postEffects.push_back(description); }
    void resize(int width, int height) override { state.size = {width, height}; }
    /// Forward while the view has no camera.
    Vector3 unproject(const Vector2& position) const override;

    /// While it has no camera of its own, it uses whichever camera has that name in the scene.
    void lookThrough(Scene& scene, std::string cameraName);
    Camera* camera() const;

    State state;

private:
    SceneContext& context_;
    Handle<Camera> camera_;
    Handle<Scene> scene_;
    std::string cameraName_;
    Handle<Described> target_;
};

/// Each node has a view of its own, named after the view definition that the node is bound to.
class RenderGraph final : public Owned<host::RenderGraph> {
public:
    RenderGraph(SceneContext& context, Scene& scene, std::string_view name)
        : Owned(context.objects, name), context_(context), scene_(scene) {}

    void build(const Value& definition, const Value& views);
    Handle<host::RenderView> findNodeView(std::string_view nodeName) const override;

    /// The view that the definition names as `mainview`, else that of its first node.
    const Handle<RenderView>& mainView() const { return mainView_; }

    /// Of an instance.
    std::string modelUri;

private:
    SceneContext& context_;
    Scene& scene_;
    std::map<std::string, Handle<RenderView>, std::less<>> nodeViews_;
    Handle<RenderView> mainView_;
};

}  // namespace devhost
