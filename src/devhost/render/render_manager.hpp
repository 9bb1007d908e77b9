#pragma once

#include <functional>

#include "devhost/picture/image.hpp"
#include "devhost/render/render_view.hpp"

namespace devhost {

/// It makes a picture only for a thumbnail and while rendering to disk.
class RenderManager final : public host::RenderManager {
public:
    /// Draws the present frame at that size.
    using Photograph = std::function<Result<Image>(Extent)>;

    struct State {
        std::int64_t draws = 0;
        bool captureEnabled = false;
        bool mirrorMode = false;
        host::DiskCapture diskCapture;
    };

    RenderManager(SceneContext& context, Photograph photograph)
        : context_(context), photograph_(std::move(photograph)) {}

    /// Fails for a definition without a name.
    Handle<host::RenderGraph> createRenderGraph(host::Scene& scene, const Value& definition,
                                                const Value& views) override;
    Handle<host::RenderGraph> createRenderGraphInstance(host::Scene& scene, std::string_view name,
                                                        std::string_view modelUri) override;
    Handle<host::RenderGraph> getRenderGraphByName(std::string_view name) const override { return graphs_.named(name); }
    void setActiveRenderGraph(host::RenderGraph& graph) override { active_ = dynamic_cast<RenderGraph*>(&graph); }
    Handle<host::RenderView> getMainRenderview() const override { return mainView(); }

    void resize(int width, int height) override { context_.surface = {width, height}; }
    void draw() override;

    Result<> captureThumbnail(std::string_view path, double scale) override;
    /// Frames are counted from 0 here, and written from `startFrame` on. The first failure ends the capture.
    void enableRenderToDisk(const host::DiskCapture& capture) override;
    void setCaptureEnabled(bool enabled) override;
    void toggleMirrorMode() override;

    const Roster<RenderGraph>& graphs() const { return graphs_; }
    RenderGraph* activeGraph() const { return active_.get(); }
    RenderView* mainView() const { return active_ ? active_->mainView().get() : nullptr; }
    Extent size() const { return context_.surface; }

    State state;

private:
    RenderGraph* makeGraph(host::Scene& scene, std::string_view name);
    Result<> writePicture(std::string_view name, Extent size) const;

    SceneContext& context_;
    Photograph photograph_;
    Roster<RenderGraph> graphs_;
    Handle<RenderGraph> active_;
    std::int64_t captureFrame_ = 0;
};

}  // namespace devhost
