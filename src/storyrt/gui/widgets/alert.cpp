/*
 * Assembles an alert from an icon, a caption and a text, then adds hover handling and dragging.
 * The kind selects the icon's style and, unless a caption is given, the heading as well.
 */
#include "storyrt/gui/widgets/alert.hpp"

#include "storyrt/gui/handlers.hpp"

namespace storyrt::gui {
namespace {

constexpr double iconSide = 32;

std::string_view captionFor(std::string_view kind) {
    if (kind == "warning") return "WARNING!";
    if (kind == "success") return "SUCCESS!";
    // An unknown kind gets the heading "INFO", though its name still goes unchanged into the
    // icon's style.
    return kind == "error" ? "ERROR!" : "INFO";
}

}  // namespace

Alert::Alert(Site site, const LayoutVector& position, const LayoutVector& size, std::string_view kind,
             std::optional<std::string_view> caption, std::string_view message)
    : Frame(site, position, size, "alert.default") {
    add<Frame>(px(0, 0), px(iconSide, iconSide), "alert.icons." + std::string(kind));
    // An empty caption counts as given and stays empty. In an alert 300 pixels wide the label is
    // 268 wide.
    caption_ =
        &add<Label>(px(0, 0), px(getWidth() - iconSide, iconSide), caption.value_or(captionFor(kind)), "alert.caption");
    caption_->setTextAlign(ALIGN_CENTER);
    // Starts 8 pixels below the 32-pixel icon row.
    message_ = &add<Text>(px(0, 40), px(getClientLocalRect().size()), message, "alert.text");
    addEventHandler(hoveredHandler(*this, "alert"));
    draggable();
}

}  // namespace storyrt::gui
