#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "storyrt/foundation/value.hpp"
#include "storyrt/gui/widgets/folding_row.hpp"

namespace storyrt {
class Ancestry;
}  // namespace storyrt

namespace storyrt::gui {

class TreeItem;
class TreeList;

/// The tree or the list below one of its items.
class TreeLevel : public List {
public:
    TreeLevel(Site site, int depth);

    /// Null when it has no item of that name.
    TreeItem* find(std::string_view name) const;
    std::size_t numItems() const { return items_.size(); }

private:
    friend class TreeItem;
    friend class TreeList;

    /// A copy, for walks during which items come and go.
    std::vector<TreeItem*> items() const;
    /// Collapses or expands each of its items, and their toggles with them.
    void foldItems(bool expanded, bool recursively);
    /// Shows the toggle of the item above it while it has items of its own.
    void updateToggle() const;

    int depth_;
    std::map<std::string, Handle<TreeItem>, std::less<>> items_;
    /// Empty for the tree itself.
    Handle<Minimizer> button_;
};

/// One row of a tree. It starts collapsed, and shows no toggle while it has no children.
class TreeItem : public FoldingRow {
public:
    /// Made by `TreeList::addNode`.
    TreeItem(Site site, TreeList& tree, TreeLevel& level, std::string name);

    const std::string& name() const { return name_; }
    TreeLevel& sublist() const { return *sublist_; }

    /// Takes the selection when that is no longer visible. Its own toggle stays as it is.
    void collapse(bool recursively = false);
    void expand(bool recursively = false);
    /// Frees its name, and destroys it with all below it.
    void remove();

private:
    friend class TreeList;

    void toggleSelection();

    TreeList& tree_;
    TreeLevel& level_;
    std::string name_;
    Handle<TreeLevel> sublist_;
};

/// Collapsible named nodes, of which one may be selected. Adding a name again makes no frames. A null parent stands
/// for the top level.
class TreeList : public TreeLevel {
public:
    explicit TreeList(Site site);

    /// Returns the list below the node.
    TreeLevel& addNode(TreeLevel* parent, std::string_view name);
    /// Each name in `nodes` is a node, and its value the table of that node's children. Nodes that are no longer among
    /// them are removed, except from the top level. A table is not followed into itself.
    void populate(const Table& nodes, TreeLevel* parent = nullptr);
    /// Populates the top level, and removes from it too the nodes that are no longer among them.
    void mirror(const Table& nodes);

    TreeItem* selected() const { return selected_.get(); }
    /// Deselects first, even the same item. Null, or a name that the top level lacks, selects nothing.
    void select(TreeItem* item);
    void select(std::string_view name) { select(find(name)); }
    void deselect();

    void clear();
    void collapse(bool recursively = false) { foldItems(false, recursively); }
    void expand(bool recursively = false) { foldItems(true, recursively); }

    using ItemCallback = std::function<void(TreeList&, TreeItem&)>;
    ItemCallback onItemSelected;
    ItemCallback onItemDeselected;
    /// After the click has toggled the item's selection.
    ItemCallback onItemClick;
    ItemCallback onItemDblClick;

private:
    void fill(const Table& nodes, TreeLevel* parent, Ancestry& ancestry);
    static void prune(TreeLevel& level, const Table& nodes);

    Handle<TreeItem> selected_;
};

}  // namespace storyrt::gui
