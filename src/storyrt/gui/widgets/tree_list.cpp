#include "storyrt/gui/widgets/tree_list.hpp"

#include "storyrt/foundation/table.hpp"
#include "storyrt/gui/gui.hpp"

namespace storyrt::gui {
namespace {

constexpr double indentStep = 16;
constexpr double itemHeight = 28;
/// Deeper nodes would be indented far out of sight, and a table may hold itself.
constexpr int maxDepth = 64;

}  // namespace

TreeLevel::TreeLevel(Site site, double indent) : List(site, px(0, 0), GUISize(SZ_FILL, itemHeight)), indent_(indent) {}

TreeItem* TreeLevel::find(std::string_view name) const {
    const auto found = items_.find(name);
    return found == items_.end() ? nullptr : found->second.get();
}

std::vector<TreeItem*> TreeLevel::items() const {
    std::vector<TreeItem*> living;
    for (const auto& [name, item] : items_) {
        if (item) living.push_back(item.get());
    }
    return living;
}

void TreeLevel::foldItems(bool expanded, bool recursively) {
    for (TreeItem* item : items()) {
        item->button().changeState(expanded);
        expanded ? item->expand(recursively) : item->collapse(recursively);
    }
}

TreeItem::TreeItem(Site site, TreeList& tree, TreeLevel& level, std::string name)
    : Frame(site, px(0, 0), GUISize(SZ_FILL, itemHeight), "treelist.item"),
      tree_(tree),
      level_(level),
      name_(std::move(name)) {
    anchor(ANCHOR_LEFT_RIGHT);
    button_ = &add<Minimizer>(GUIAligned(ALIGN_CENTER_LEFT), false);
    button_->move({level.indent_, 0});
    auto& title = add<Label>(px(button_->getWidth() + level.indent_, 0), GUISize(SZ_FILL, itemHeight), name_, "h1");
    title.anchor(ANCHOR_LEFT_RIGHT);
    title.setTextAlign(ALIGN_CENTER_LEFT);

    button_->onMinimize = [this](Minimizer&) { collapse(gui().isCtrlDown()); };
    button_->onMaximize = [this](Minimizer&) { expand(gui().isCtrlDown()); };
    const auto showToggle = [this] { button_->setVisible(sublist_ && sublist_->numItems() > 0); };
    button_->addEventHandler({.onPassiveUpdate = unhandled(showToggle)});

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
    if (tree_.selected() && !tree_.selected()->isVisible()) tree_.select(this);
}

void TreeItem::expand(bool recursively) {
    if (recursively) sublist_->foldItems(true, true);
    sublist_->show();
}

void TreeItem::remove() {
    if (level_.find(name_) == this) level_.items_.erase(name_);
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
    auto& sublist = level.add<TreeLevel>(level.indent_ + indentStep);
    sublist.hide();
    sublist.anchor(ANCHOR_LEFT_RIGHT);
    item.sublist_ = &sublist;
    level.items_[item.name()] = &item;
    return sublist;
}

void TreeList::populate(const Table& nodes, TreeLevel* parent) {
    fill(nodes, parent, 1);
}

void TreeList::fill(const Table& nodes, TreeLevel* parent, int depth) {
    const Table leaf;
    for (const auto& [key, children] : nodes.keyed()) {
        if (!key.text()) continue;
        TreeLevel& below = addNode(parent, *key.text());
        if (depth < maxDepth) fill(children.table() ? *children.table() : leaf, &below, depth + 1);
    }
    if (!parent) return;
    for (TreeItem* item : parent->items()) {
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

void TreeList::deselect() {
    TreeItem* item = selected();
    if (!item) return;
    item->setStyle("treelist.item");
    callback(onItemDeselected, *this, *item);
    selected_ = nullptr;
}

void TreeList::clear() {
    for (TreeItem* item : items()) item->remove();
    items_.clear();
}

}  // namespace storyrt::gui
