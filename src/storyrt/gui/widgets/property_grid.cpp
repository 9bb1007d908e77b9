/*
 * Shows named values in nested, foldable groups that can be refilled over and over. Each level
 * maps its names to either a row or a group, and adding looks the name up first, so frames are
 * made only for new names. A group is a pair of siblings in its parent level: a header, and below
 * it the list that the header shows or hides. Folding from above goes through the headers, which
 * keeps their toggles in step with the lists.
 */
#include "storyrt/gui/widgets/property_grid.hpp"

#include <stdexcept>
#include <vector>

namespace storyrt::gui {
namespace {

constexpr double padding = 1;
constexpr double rowHeight = 24;
constexpr double keyColumnShare = 0.45;
constexpr FoldingRow::Look headerLook{32, "propertygrid.groupframe", "propertygrid.group", px(0, 0)};

bool present(const PropertyGrid::Source& source) {
    if (const auto* value = std::get_if<Value>(&source)) return value->present();
    // A function counts as present without being called, so what it returns is not checked here.
    return std::get<std::function<Value()>>(source) != nullptr;
}

Value evaluate(const PropertyGrid::Source& source) {
    if (const auto* value = std::get_if<Value>(&source)) return *value;
    return std::get<std::function<Value()>>(source)();
}

}  // namespace

PropertyRow::PropertyRow(Site site, std::string_view name, double colwidth)
    : Frame(site, px(0, 0), GUISize(SZ_FILL, rowHeight)) {
    anchor(ANCHOR_LEFT_RIGHT);
    auto& key = add<Label>(px(0, 0), GUISize(colwidth, SZ_FILL), name, "propertygrid.key");
    key.anchor(ANCHOR_LEFT);
    key.setTextAlign(ALIGN_CENTER_LEFT);
    value_ =
        &add<Label>(px(key.getWidth() + padding, 0), GUISize(getWidth() - padding, SZ_FILL), "", "propertygrid.key");
    value_->anchor(ANCHOR_LEFT_RIGHT);
    value_->setTextAlign(ALIGN_CENTER_LEFT);
}

void PropertyRow::setValue(const Value& value) {
    value_->setText(toText(value));
}

PropertyLevel::PropertyLevel(Site site, int depth)
    : List(site, px(0, 0), GUISize(SZ_FILL, headerLook.height)), depth_(depth) {
    anchor(ANCHOR_LEFT_RIGHT);
    setPadding(padding);
}

PropertyRow* PropertyLevel::findRow(std::string_view name) const {
    // The name may belong to a group, whose item has an empty row handle; the result is null then
    // too.
    const auto found = items_.find(name);
    return found == items_.end() ? nullptr : found->second.row.get();
}

PropertyGroup* PropertyLevel::findGroup(std::string_view name) const {
    const auto found = items_.find(name);
    return found == items_.end() ? nullptr : found->second.group.get();
}

void PropertyLevel::foldGroups(bool expanded, bool recursively) {
    for (const auto& [name, item] : items_) {
        // The header sets its toggle and calls `onFold`, which leads to the group's own `fold`.
        // Because `onFold` runs even if the toggle was set so already, recursion also gets past
        // groups that are in the wanted state.
        if (item.group) item.group->header_->fold(expanded, recursively);
    }
}

PropertyGroup::PropertyGroup(Site site, PropertyLevel& level, FoldingRow& header, std::string name, bool expanded)
    : PropertyLevel(site, level.depth_ + 1), level_(level), name_(std::move(name)), header_(&header) {
    // The header is a sibling, so it could outlive the list.
    header.onFold = [self = Handle(this)](bool open, bool recursively) {
        if (self) self->fold(open, recursively);
    };
    setVisible(expanded);
}

void PropertyGroup::fold(bool expanded, bool recursively) {
    // Nested groups are reached through their headers; this group's own header is left untouched.
    if (recursively) foldGroups(expanded, true);
    setVisible(expanded);
}

void PropertyGroup::remove() {
    // The entry is erased only if it still refers to this group. During `clear` the map is already
    // empty, and the name could have passed to another group since.
    if (level_.findGroup(name_) == this) level_.items_.erase(name_);
    destroy();
    if (header_) header_->destroy();
}

// Key columns get 45% of the width at construction, 90 of 200 for instance, and rows at any depth
// use that same figure.
PropertyGrid::PropertyGrid(Site site) : PropertyLevel(site, 0), colwidth_(getWidth() * keyColumnShare) {}

PropertyGroup* PropertyGrid::addGroup(PropertyLevel* parent, std::string_view name, bool expanded) {
    PropertyLevel& level = parent ? *parent : *this;
    if (const auto found = level.items_.find(name); found != level.items_.end()) return found->second.group.get();

    // The header is added before the group so that it comes first in the list. It takes the
    // level's own depth and the group one more: 0 and 1 at the top.
    auto& header = level.add<FoldingRow>(headerLook, level.depth_, name, expanded);
    auto& group = level.add<PropertyGroup>(level, header, std::string(name), expanded);
    level.items_.emplace(name, Item{.group = &group});
    return &group;
}

PropertyRow* PropertyGrid::addProperty(PropertyLevel* parent, std::string_view name, const Source& value) {
    if (!present(value)) throw std::invalid_argument("a property needs a value");
    // Evaluated before the lookup, so a function that throws leaves no empty row behind.
    const Value shown = evaluate(value);

    PropertyLevel& level = parent ? *parent : *this;
    auto found = level.items_.find(name);
    if (found == level.items_.end()) {
        found = level.items_.emplace(name, Item{.row = &level.add<PropertyRow>(name, colwidth_)}).first;
    }
    PropertyRow* row = found->second.row.get();
    if (row) row->setValue(shown);
    return row;
}

void PropertyGrid::populate(PropertyLevel* group, std::span<const Element> elements) {
    // The stack's top is the level being filled, and its bottom is the caller's group, where null
    // stands for the grid.
    std::vector<PropertyLevel*> levels{group};
    for (const Element& element : elements) {
        PropertyLevel* level = levels.empty() ? nullptr : levels.back();
        const auto* entry = std::get_if<Entry>(&element);
        if (!entry) {
            // A surplus end marker pops the caller's group as well; with the stack empty, further
            // entries go to the top level.
            if (!levels.empty()) levels.pop_back();
        } else if (present(entry->value)) {
            addProperty(level, entry->name, entry->value);
        } else {
            std::string name = entry->name;
            // The signs are removed wherever they stand: "+Sound-FX" becomes "SoundFX" and starts
            // expanded.
            std::erase(name, '-');
            const bool expanded = std::erase(name, '+') > 0;
            levels.push_back(addGroup(level, name, expanded));
        }
    }
}

void PropertyGrid::clear() {
    // Emptying the map first means that `remove` finds no entry to erase, so the loop's own map
    // isn't changed under it.
    for (const auto& [name, item] : std::exchange(items_, {})) {
        if (item.row) item.row->destroy();
        if (item.group) item.group->remove();
    }
}

}  // namespace storyrt::gui
