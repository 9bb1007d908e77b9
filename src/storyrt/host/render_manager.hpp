#pragma once

#include "storyrt/foundation/result.hpp"
#include "storyrt/host/render_view.hpp"
#include "storyrt/host/scene.hpp"

namespace storyrt::host {

/// It goes with the scene that it was made on.
class RenderGraph : public Object {
public:
    /// The view of the node of that name; empty when there is none.
    virtual Handle<RenderView> findNodeView(std::string_view nodeName) const = 0;
};

/// Writing rendered frames to files.
struct DiskCapture {
    bool enabled = false;
    std::string path;  ///< Below the working folder; a run of "#" in square brackets stands for the frame number.
    double startFrame = 0;
    int width = 1280;
    int height = 720;
};

class RenderManager {
public:
    virtual ~RenderManager() = default;

    /// Builds a graph under the `name` of its definition; `views` holds the view definitions that it may name.
    virtual Handle<RenderGraph> createRenderGraph(Scene& scene, const Value& definition, const Value& views) = 0;
    virtual Handle<RenderGraph> createRenderGraphInstance(Scene& scene, std::string_view name,
                                                          std::string_view modelUri) = 0;
    virtual Handle<RenderGraph> getRenderGraphByName(std::string_view name) const = 0;
    virtual void setActiveRenderGraph(RenderGraph& graph) = 0;
    /// The main view of the active graph; empty without one.
    virtual Handle<RenderView> getMainRenderview() const = 0;

    /// The surface's size in pixels.
    virtual void resize(int width, int height) = 0;
    /// Draws the active graph.
    virtual void draw() = 0;

    /// Writes the present picture, scaled, as a TGA file below the working folder.
    virtual Result<> captureThumbnail(std::string_view path, double scale) = 0;
    virtual void enableRenderToDisk(const DiskCapture& capture) = 0;
    virtual void setCaptureEnabled(bool /*enabled*/) {}
    virtual void toggleMirrorMode() {}
};

}  // namespace storyrt::host
