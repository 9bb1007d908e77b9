#include "devhost/gui/painter.hpp"

#include <algorithm>

#include "devhost/gui/alignment.hpp"
#include "devhost/gui/gui.hpp"
#include "devhost/gui/skin.hpp"

namespace devhost {
namespace {

using host::Rect;

Rect overlap(const Rect& a, const Rect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

/// The caption of a toggle is lower than the toggle's image, and looks best level with the middle of that.
bool captionsToggle(std::string_view style) {
    return style == "checkbox.text" || style == "radio.text" || style == "gear.text";
}

class Painter {
public:
    Painter(const Gui& gui, Canvas& canvas) : gui_(gui), canvas_(canvas) {}

    /// Children are cut off at their parent's edges; `visible` is what shows of the parent.
    void paintChildren(const GuiFrame& parent, const Rect& visible) {
        for (const auto& frame : parent.children()) {
            if (!frame->shown()) continue;
            const Rect rect = frame->getWorldRect();
            const Rect shown = overlap(rect, visible);
            if (!(shown.size() > Vector2{})) continue;

            const host::Style* style = gui_.findStyle(frame->getStyle());
            canvas_.clip(shown.position(), shown.size());
            if (style && style->image) paintImage(canvas_, rect, frame->getStyle(), *style->image);
            if (!frame->getText().empty()) paintText(*frame, parent, style ? *style : plain_, visible);
            paintChildren(*frame, shown);
        }
    }

private:
    void paintText(const GuiFrame& frame, const GuiFrame& parent, const host::Style& style, const Rect& visible) {
        Rect rect = frame.getWorldRect();
        if (captionsToggle(frame.getStyle())) rect.bottom = parent.getWorldRect().bottom;
        Vector2 share = alignmentShare(frame.textAlign() == host::ALIGN_DEFAULT ? style.textalign : frame.textAlign());
        if (frame.kind() == host::FrameKind::Text) share.y = 0;

        // Only text that runs out of its frame to one side is cut there: a caption may be larger than its label.
        const Rect bounds =
            share.x == 0.5 ? visible : overlap(visible, {rect.left, visible.top, rect.right, visible.bottom});
        canvas_.clip(bounds.position(), bounds.size());
        const Vector2 spare = rect.size() - gui_.textSize(frame.getText(), frame.getStyle());
        const Vector2 corner = rect.position() + Vector2{style.padding.left, style.padding.top} + spare * share;
        canvas_.text(corner, frame.getText(), fontOf(style), style.textcolor.value_or(Color::white));
    }

    const Gui& gui_;
    Canvas& canvas_;
    /// For a style that the theme lacks.
    const host::Style plain_{};
};

}  // namespace

void paintGui(const Gui& gui, Canvas& canvas) {
    if (!gui.root().shown()) return;
    const double screenScale = canvas.scale();
    canvas.setScale(screenScale * gui.scale());
    Painter(gui, canvas).paintChildren(gui.root(), gui.getViewport());
    canvas.unclip();
    canvas.setScale(screenScale);
}

}  // namespace devhost
