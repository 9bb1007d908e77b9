/*
 * Keeps a tree as nested lists, in which each item's row is followed by a sibling list of its
 * children that folding shows or hides. Each level finds its items by name, and the tree holds the
 * single selection. Tables are merged in by adding what is new and then pruning what they no
 * longer name.
 */
#include "storyrt/gui/widgets/tree_list.hpp"

#include "storyrt/foundation/ancestry.hpp"
#include "storyrt/foundation/table.hpp"

namespace storyrt::gui {
namespace {

constexpr FoldingRow::Look itemLook{28, "treelist.item", "h1", GUIAligned(ALIGN_CENTER_LEFT)};

}  // namespace

TreeLevel::TreeLevel(Site site, int depth) : List(site, px(0, 0), GUISize(SZ_FILL, itemLook.height)), depth_(depth) {}

TreeItem* TreeLevel::find(std::string_view name) const {
    const auto found = items_.find(name);
    return found == items_.end() ? nullptr : found->second.get();
}

std::vector<TreeItem*> TreeLevel::items() const {
    std::vector<TreeItem*> living;
    for (const auto& [name, item] : items_) {
        // An item destroyed by other means than `remove` leaves an empty handle under its name.
        if (item) living.push_back(item.get());
    }
    return living;
}

void TreeLevel::foldItems(bool expanded, bool recursively) {
    for (TreeItem* item : items()) item->fold(expanded, recursively);
}

void TreeLevel::updateToggle() const {
    if (button_) button_->setVisible(!items_.empty());
}

TreeItem::TreeItem(Site site, TreeList& tree, TreeLevel& level, std::string name)
    : FoldingRow(site, itemLook, level.depth_, name, false), tree_(tree), level_(level), name_(std::move(name)) {
    onFold = [this](bool expanded, bool recursively) { expanded ? expand(recursively) : collapse(recursively); };

    // `told` refers to the tree's own member, so a callback assigned after the item was made is
    // still the one called.
    const auto click = [this](const TreeList::ItemCallback& told) {
        return unhandled([this, &told] {
            toggleSelection();
            callback(told, tree_, *this);
        });
    };
    addEventHandler({.onMouseDown = click(tree.onItemClick), .onMouseDblClick = click(tree.onItemDblClick)});
}

void TreeItem::collapse(bool recursively) {
    if (recursively) sublist_->foldItems(false, true);
    sublist_->hide();
    // The sublist is hidden by now, so a selected item inside it counts as invisible and its
    // selection moves up to this row.
    if (tree_.selected() && !tree_.selected()->isVisible()) tree_.select(this);
}

void TreeItem::expand(bool recursively) {
    if (recursively) sublist_->foldItems(true, true);
    sublist_->show();
}

void TreeItem::remove() {
    if (level_.find(name_) == this) level_.items_.erase(name_);
    level_.updateToggle();
    // The sublist is a sibling of the row, not its child, so it does not go with the row and is
    // destroyed separately.
    if (sublist_) sublist_->destroy();
    destroy();
}

void TreeItem::toggleSelection() {
    tree_.selected() == this ? tree_.deselect() : tree_.select(this);
}

TreeList::TreeList(Site site) : TreeLevel(site, 0) {
    anchor(ANCHOR_ALL);
}

TreeLevel& TreeList::addNode(TreeLevel* parent, std::string_view name) {
    TreeLevel& level = parent ? *parent : *this;
    if (const TreeItem* existing = level.find(name)) return existing->sublist();

    auto& item = level.add<TreeItem>(*this, level, std::string(name));
    auto& sublist = level.add<TreeLevel>(level.depth_ + 1);
    sublist.hide();
    sublist.anchor(ANCHOR_LEFT_RIGHT);
    sublist.button_ = &item.button();
    sublist.updateToggle();
    item.sublist_ = &sublist;
    // The item must be registered before the level's toggle is updated, as that shows only when
    // the level has items.
    level.items_[item.name()] = &item;
    level.updateToggle();
    return sublist;
}

void TreeList::populate(const Table& nodes, TreeLevel* parent) {
    Ancestry ancestry;
    fill(nodes, parent, ancestry);
}

// A table already being walked is left at once, which ends cycles. A value that is no table counts
// as an empty one: if node `a` had a child `b` and now comes as `a = 1`, `b` is pruned.
void TreeList::fill(const Table& nodes, TreeLevel* parent, Ancestry& ancestry) {
    if (!ancestry.enter(nodes)) return;
    const Table leaf;
    for (const auto& [key, children] : nodes.keyed()) {
        if (key.text()) fill(children.table() ? *children.table() : leaf, &addNode(parent, *key.text()), ancestry);
    }
    ancestry.leave();
    if (parent) prune(*parent, nodes);
}

void TreeList::mirror(const Table& nodes) {
    populate(nodes);
    prune(*this, nodes);
}

void TreeList::prune(TreeLevel& level, const Table& nodes) {
    for (TreeItem* item : level.items()) {
        if (nodes.field(item->name()).isNil()) item->remove();
    }
}

void TreeList::select(TreeItem* item) {
    deselect();
    if (!item) return;
    selected_ = item;
    item->setStyle("treelist.item_selected");
    callback(onItemSelected, *this, *item);
}

// The callback runs before the selection is cleared, so in it `selected` still gives the old item.
void TreeList::deselect() {
    TreeItem* item = selected();
    if (!item) return;
    item->setStyle("treelist.item");
    callback(onItemDeselected, *this, *item);
    selected_ = nullptr;
}

void TreeList::clear() {
    for (TreeItem* item : items()) item->remove();
    // Drops the names whose items were already gone, which the loop above skips.
    items_.clear();
}

}  // namespace storyrt::gui
