#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <variant>

#include "storyrt/foundation/value.hpp"
#include "storyrt/gui/widgets/folding_row.hpp"

namespace storyrt::gui {

class PropertyGroup;

/// A name and a value side by side.
class PropertyRow : public Frame {
public:
    PropertyRow(Site site, std::string_view name, double colwidth);

    void setValue(const Value& value);
    /// As it is shown.
    const std::string& value() const { return value_->getText(); }

private:
    Handle<Label> value_;
};

/// The grid or one of its groups: rows and groups that share one set of names.
class PropertyLevel : public List {
public:
    /// Null when the name is free, or held by the other kind.
    PropertyRow* findRow(std::string_view name) const;
    PropertyGroup* findGroup(std::string_view name) const;
    std::size_t numItems() const { return items_.size(); }

protected:
    PropertyLevel(Site site, int depth);

    /// Collapses or expands each of its groups, and their toggles with them.
    void foldGroups(bool expanded, bool recursively);

private:
    friend class PropertyGrid;
    friend class PropertyGroup;

    struct Item {
        Handle<PropertyRow> row;
        Handle<PropertyGroup> group;
    };

    int depth_;
    std::map<std::string, Item, std::less<>> items_;
};

/// The list below a group's header. It is visible while the group is expanded.
class PropertyGroup : public PropertyLevel {
public:
    /// Made by `PropertyGrid::addGroup`.
    PropertyGroup(Site site, PropertyLevel& level, FoldingRow& header, std::string name, bool expanded);

    /// Its own toggle stays as it is: `button().minimize()` and `maximize()` change both.
    void collapse(bool recursively = false) { fold(false, recursively); }
    void expand(bool recursively = false) { fold(true, recursively); }
    /// Frees its name, and destroys it with its header.
    void remove();

    Minimizer& button() const { return header_->button(); }

private:
    friend class PropertyLevel;

    void fold(bool expanded, bool recursively);

    PropertyLevel& level_;
    std::string name_;
    Handle<FoldingRow> header_;
};

/// Labelled rows in collapsible groups, filled in immediate mode: adding a name again updates what it has, and makes
/// no frames. A null parent stands for the top level.
class PropertyGrid : public PropertyLevel {
public:
    using Source = std::variant<Value, std::function<Value()>>;

    /// A row, or without a value the start of a group. A "+" in a group's name expands it; "+" and "-" are not shown.
    struct Entry {
        std::string name;
        Source value;
    };
    struct EndGroup {};
    using Element = std::variant<Entry, EndGroup>;

    explicit PropertyGrid(Site site);

    /// Null when a row holds the name. `expanded` matters only to a new group.
    PropertyGroup* addGroup(PropertyLevel* parent, std::string_view name, bool expanded = false);
    /// Null when a group holds the name. Throws for a value that is nil or false.
    PropertyRow* addProperty(PropertyLevel* parent, std::string_view name, const Source& value);
    void populate(PropertyLevel* group, std::span<const Element> elements);

    void clear();
    void collapse(bool recursively = false) { foldGroups(false, recursively); }
    void expand(bool recursively = false) { foldGroups(true, recursively); }

private:
    double colwidth_;
};

}  // namespace storyrt::gui
