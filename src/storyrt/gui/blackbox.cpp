/*
 * Builds a whole theme from constant tables, whose rows pair a style name with text settings, a
 * flat colour, a cell of a texture or a strip of cells for several states. `blackbox` walks the
 * tables into one map, where rows of different tables that use the same name fill the same record.
 * The text rows come first because they replace the whole record, while the plain and cell rows
 * set only its image. Once all the entries are in place, each record passes through `style`.
 */
#include "storyrt/gui/blackbox.hpp"

#include <fmt/core.h>

namespace storyrt::gui {
namespace {

constexpr Insets all(double inset) {
    return {inset, inset, inset, inset};
}

// Takes a corner and a size, not four edges: `cell(192, 96, 128, 66)` spans x from 192 to 320 and
// y from 96 to 162, which is where the cell of `popupmenu.frame` begins.
constexpr Rect cell(double x, double y, double width, double height) {
    return Rect::at({x, y}, {width, height});
}

constexpr Color shade(double brightness, double alpha = 1) {
    return {brightness, brightness, brightness, alpha};
}

constexpr Color paleBlue{0.8, 0.8, 1, 1};
constexpr std::string_view buttonStates[] = {"default", "hovered", "pressed", "disabled"};
constexpr std::string_view toggleStates[] = {"checked", "default"};

// A row may stop after any member, and the rest keep these defaults: `{"h1", 18}` is centred, grey
// and at scale 1.
struct TextRow {
    std::string_view name;
    int font = 14;
    Alignment align = ALIGN_CENTER;
    Insets padding;
    double scale = 1;
    Color color = Color::grey;
};

constexpr TextRow texts[] = {
    {"text"},
    {"textfield.focused", 14, ALIGN_CENTER_LEFT, all(8), 1, Color::black},
    {"textfield.default", 14, ALIGN_CENTER_LEFT, all(8)},
    {"console", 14, ALIGN_CENTER_LEFT, all(8), 1, shade(0.8)},
    {"h0", 14},
    {"h1", 18},
    {"h2", 24},
    {"h3", 36},
    {"red", 24},
    {"green", 24},
    {"blue", 24},
    {"yellow", 24},
    {"flat", 18},
    {"window.title", 18, ALIGN_DEFAULT},
    {"checkbox.text", 18, ALIGN_CENTER_LEFT, {.left = 8}, 0.9},
    {"radio.text", 18, ALIGN_CENTER_LEFT, {.left = 8}, 0.9},
    {"slider.text", 18, ALIGN_CENTER_LEFT, {.left = 8}, 0.9},
    {"progressBar.text", 18, ALIGN_CENTER_LEFT, {.left = 8}, 0.9},
    {"button.text", 18},
    {"alert.caption", 18},
    {"alert.text", 18, ALIGN_DEFAULT, {}, 0.75},
    {"controlWidget.text", 18, ALIGN_TOP_CENTER},
    {"popupmenu.item.hovered", 14, ALIGN_CENTER_LEFT, all(4), 1, paleBlue},
    {"popupmenu.item.selected", 14, ALIGN_CENTER_LEFT, all(4), 1, paleBlue},
    {"popupmenu.item.disabled", 14, ALIGN_CENTER_LEFT, all(4)},
    {"popupmenu.item.default", 14, ALIGN_CENTER_LEFT, all(4)},
    {"propertygrid.group", 18, ALIGN_CENTER_LEFT},
    {"propertygrid.key", 14, ALIGN_CENTER, all(8)},
    {"propertygrid.value", 14, ALIGN_CENTER, all(8)},
    {"treelist.item", 14, ALIGN_CENTER_LEFT},
    {"treelist.item_selected", 14, ALIGN_CENTER_LEFT},
    {"treelist.item_hovered", 14, ALIGN_CENTER_LEFT},
};

struct PlainRow {
    std::string_view name;
    Color color;
};

// Most of these names also stand in `texts`; such a style gets its font there and its background
// here.
constexpr PlainRow plainImages[] = {
    {"text", shade(0.05)},
    {"textfield.focused", shade(0.75)},
    {"textfield.default", shade(0.1)},
    {"console", shade(0.02)},
    {"red", {1, 0, 0, 0.5}},
    {"green", {0, 1, 0, 0.5}},
    {"blue", {0, 0, 1, 0.5}},
    {"yellow", {1, 1, 0, 0.5}},
    {"flat", shade(0.5, 0.6)},
    {"slider.tick", shade(1, 0.1)},
    {"propertygrid.key", shade(0.02)},
    {"treelist.frame", shade(0.02)},
    {"treelist.item_selected", {0.08, 0.14, 0.28, 1}},
    {"treelist.item_hovered", shade(0.12)},
};

struct CellRow {
    std::string_view name;
    Rect coords;
    // Empty means no ninepatch, which is not the same as insets of 0: `propertygrid.groupframe`
    // passes `all(0)` and so does have one.
    std::optional<Insets> ninepatch;
    Color color = Color::white;
};

// States can share a cell and differ in colour alone: `slider.grip.default` is the hovered grip at
// brightness 0.8, and `widget.default` has alpha 0.25 where `widget.hovered` has 0.5.
constexpr CellRow cells[] = {
    {"window.frame", cell(192, 96, 128, 66), Insets{8, 2, 12, 12}},
    {"window.minimized", cell(192, 32, 128, 32), Insets{8, 32, 12, 0}},
    {"window.titlebar", cell(192, 64, 128, 30), Insets{8, 8, 12, 8}},
    {"slider.grip.default", cell(64, 32, 32, 32), {}, shade(0.8)},
    {"slider.grip.hovered", cell(64, 32, 32, 32)},
    {"slider.track", cell(96, 48, 48, 16), Insets{8, 4, 8, 4}},
    {"slider.fill", cell(96, 32, 48, 16), Insets{8, 4, 8, 4}},
    {"progressBar.track", cell(144, 48, 48, 16), Insets{10, 4, 10, 4}},
    {"progressBar.fill", cell(144, 32, 48, 16), Insets{10, 4, 10, 4}},
    {"widget.default", cell(0, 224, 96, 96), Insets{8, 8, 10, 10}, shade(1, 0.25)},
    {"widget.hovered", cell(0, 224, 96, 96), Insets{8, 8, 10, 10}, shade(1, 0.5)},
    {"alert.default", cell(0, 224, 96, 96), Insets{8, 8, 10, 10}, shade(1, 0.25)},
    {"alert.hovered", cell(0, 224, 96, 96), Insets{8, 8, 10, 10}, shade(1, 0.5)},
    {"alert.icons.warning", cell(96, 224, 48, 48)},
    {"alert.icons.success", cell(144, 224, 48, 48)},
    {"alert.icons.error", cell(96, 272, 48, 48)},
    {"alert.icons.info", cell(144, 272, 48, 48)},
    {"vscrollbar.track", cell(614, 160, 20, 116), all(8)},
    {"hscrollbar.track", cell(484, 298, 116, 20), all(8)},
    {"popupmenu.item.hovered", cell(96, 0, 32, 32), all(5)},
    {"popupmenu.item.selected", cell(128, 0, 32, 32), all(5)},
    {"popupmenu.frame", cell(192, 162, 128, 64), Insets{7, 2, 12, 10}},
    {"propertygrid.groupframe", cell(128, 160, 40, 24), all(0)},
};

// Gives the first cell only; `imagelist` gets the state names along with it and works out the
// images of the strip.
struct StripRow {
    std::string_view name;
    Rect first;
    std::optional<Insets> ninepatch;
    bool vertical = false;
    // Set where the cells are smaller than their spacing: the scrollbar parts measure 20 along the
    // strip, in width or, when `vertical`, in height, but are 32 apart.
    std::optional<double> stride;
    // A view, not a copy, so it must refer to an array that lives as long as the row, as the two
    // constant ones above do.
    std::span<const std::string_view> states = buttonStates;
};

// The two toggles name their members so that those between `first` and `states` keep their
// defaults; the other rows take the four button states.
constexpr StripRow strips[] = {
    {"window.closeButton", cell(192, 0, 32, 32)},
    {.name = "checkbox.state", .first = cell(0, 0, 32, 32), .states = toggleStates},
    {.name = "radio.state", .first = cell(0, 32, 32, 32), .states = toggleStates},
    {"plus", cell(320, 0, 32, 32)},
    {"minus", cell(320, 32, 32, 32)},
    {"button", cell(448, 0, 48, 32), all(8)},
    {"controlWidget.play", cell(0, 64, 48, 48)},
    {"controlWidget.pause", cell(0, 112, 48, 48)},
    {"controlWidget.stop", cell(320, 64, 32, 32)},
    {"controlWidget.jumpfwd", cell(0, 160, 32, 32)},
    {"controlWidget.jumpbck", cell(0, 192, 32, 32)},
    {"vscrollbar.grip", cell(518, 98, 20, 59), {}, false, 32},
    {"vscrollbar.up", cell(518, 38, 20, 20), {}, false, 32},
    {"vscrollbar.down", cell(518, 70, 20, 20), {}, false, 32},
    {"hscrollbar.grip", cell(548, 167, 57, 20), {}, true, 32},
    {"hscrollbar.left", cell(486, 167, 20, 20), {}, true, 32},
    {"hscrollbar.right", cell(518, 167, 20, 20), {}, true, 32},
    {"dropdownmenu.button", cell(448, 32, 64, 32), Insets{10, 8, 32, 8}, true},
    {"treelist.button.collapsed", cell(324, 100, 24, 24), {}, false, 32},
    {"treelist.button.expanded", cell(324, 132, 24, 24), {}, false, 32},
};

// The gear has a texture of its own and uses all of its 96 by 96 pixels. Its two states differ
// only in alpha, 0.125 against 1.
StyleImage gearImage(double alpha) {
    return {GuiTexture{"common:textures/gui/ldpi/gear.dds", 96, 96}, cell(0, 0, 96, 96), {}, shade(1, alpha)};
}

}  // namespace

Theme blackbox() {
    Theme theme;
    // Makes the record when the name is new and otherwise returns the one already there, which is
    // how a text row and an image row meet in one style.
    const auto entry = [&theme](std::string_view name) -> Style& { return theme[std::string(name)]; };

    for (const TextRow& row : texts) {
        // The size is part of the file name, so a new size in `texts` needs a font file to match:
        // 18 gives `arial_default_18.fnt`.
        const std::string font = fmt::format("common:fonts/arial_default_{}.fnt", row.font);
        // Assigns the whole record, so an image set before this loop would be lost.
        entry(row.name) = {font, row.color, row.align, row.scale, row.padding};
    }
    for (const PlainRow& row : plainImages) {
        entry(row.name).image = StyleImage{.texture = GuiTexture{}, .color = row.color};
    }
    for (const CellRow& row : cells) entry(row.name).image = StyleImage{{}, row.coords, row.ninepatch, row.color};
    for (const StripRow& row : strips) {
        addStyles(theme, row.name, imagelist(row.states, {row.first, row.ninepatch, row.vertical, row.stride}));
    }
    entry("gear.state.default").image = gearImage(0.125);
    entry("gear.state.checked").image = gearImage(1);

    // Has to come last, so that `style` gets records with both their text and their image; an
    // entry added below would miss it. Only the values are replaced, so the keys and the iteration
    // stay valid.
    for (auto& [name, record] : theme) record = style(std::move(record));
    return theme;
}

}  // namespace storyrt::gui
