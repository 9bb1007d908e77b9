#pragma once

#include <functional>

#include "devhost/picture/canvas.hpp"
#include "devhost/render/render_manager.hpp"
#include "devhost/render/renderer.hpp"
#include "devhost/services/display_device.hpp"

namespace devhost {

/// What the present frame looks like. It costs nothing until somebody asks to see it.
class Picture {
public:
    Picture(const RenderManager& manager, const Renderer& renderer, const RenderDebug& debug,
            const DisplayDevice& display)
        : manager_(manager), renderer_(renderer), debug_(debug), display_(display) {}

    /// Covers the whole canvas, whatever its size: what is placed in the surface's pixels is scaled to its height.
    void paint(Canvas& canvas) const;
    Result<Image> photograph(Extent size) const;

    /// Paints last, in the surface's pixels.
    std::function<void(Canvas&)> overlay;

private:
    const RenderView* shownView() const;
    void paintWorld(Canvas& canvas, const RenderView& view, bool withDebug) const;

    const RenderManager& manager_;
    const Renderer& renderer_;
    const RenderDebug& debug_;
    const DisplayDevice& display_;
};

}  // namespace devhost
