/*
 * Composes a frame from back to front: clear colour, world, the display's fade, texts, debug texts
 * and last the overlay. `photograph` runs the same `paint` on a canvas of its own.
 */
#include "devhost/picture/picture.hpp"

#include "devhost/picture/world_painter.hpp"

namespace devhost {
namespace {

// The opacity replaces the colour's own alpha, so at 1 nothing of an earlier frame shows through.
void cover(Canvas& canvas, Color color, double opacity) {
    color.a = opacity;
    if (opacity > 0) canvas.fillRect({}, canvas.size(), color);
}

/// Whatever their alignment: stories centre rows that begin at the edge of the screen, and mean them to be read.
void paintTexts(Canvas& canvas, std::span<const DebugText> texts) {
    for (const DebugText& text : texts) paintText(canvas, text.position.toVec2(), text);
}

}  // namespace

void Picture::paint(Canvas& canvas) const {
    canvas.unclip();
    // Back to 1 first, since `size` divides by the scale: a canvas of 1080 rows then gets 1.5 for
    // a surface of 720.
    canvas.setScale(1);
    if (const int height = manager_.size().height; height > 0) canvas.setScale(canvas.size().y / height);

    const RenderView* view = shownView();
    // The renderer and the shown view must both allow debug drawing; without a view the renderer
    // alone decides.
    const bool withDebug = renderer_.state.renderDebug && (!view || view->state.renderDebug);
    const Color fallback = renderer_.state.clearColor.value_or(Color::black);
    cover(canvas, view ? view->state.clearColor.value_or(fallback) : fallback, 1);
    if (view) paintWorld(canvas, *view, withDebug);
    // An output alpha of 0.25 covers the world with 0.75 of the background. Texts come later and
    // are not dimmed.
    cover(canvas, display_.state.backgroundColor.value_or(Color::black), 1 - display_.state.outputAlpha);

    paintTexts(canvas, renderer_.texts());
    if (withDebug) paintTexts(canvas, debug_.texts());
    if (overlay) overlay(canvas);
}

Result<Image> Picture::photograph(Extent size) const {
    Result<Canvas> canvas = Canvas::create(size.width, size.height);
    if (!canvas) return canvas.failure();
    paint(*canvas);
    return canvas->image();
}

const RenderView* Picture::shownView() const {
    const RenderView* main = manager_.mainView();
    return main ? main : renderer_.state.displayed.get();
}

void Picture::paintWorld(Canvas& canvas, const RenderView& view, bool withDebug) const {
    const Camera* camera = view.camera();
    if (!camera) return;
    WorldPainter painter(canvas, camera->lens(canvas.size().x / canvas.size().y));
    painter.horizon();
    painter.bodies(camera->scene(), view.state.flags);
    if (withDebug) painter.debugShapes(debug_);
}

}  // namespace devhost
