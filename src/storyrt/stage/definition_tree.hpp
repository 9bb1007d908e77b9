#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "storyrt/foundation/definition.hpp"
#include "storyrt/foundation/nesting_guard.hpp"
#include "storyrt/host/module_loader.hpp"

namespace storyrt {

/// The definition tree `def`: categories of named definitions, the story definition, and each machine's states.
class DefinitionTree {
public:
    /// Chooses among the cases of a selector: a position from 1.
    using Switch = std::function<int()>;

    /// A tree with the stage's own defaults.
    explicit DefinitionTree(const Log& log);
    DefinitionTree(const DefinitionTree&) = delete;
    DefinitionTree& operator=(const DefinitionTree&) = delete;
    ~DefinitionTree();

    Definition root() const { return {root_, "def", log_}; }
    Definition operator[](std::string_view entry) const { return root()[entry]; }
    Definition story() const { return root()["story"]; }
    Definition settings() const { return story()["settings"]; }

    /// A category for writing to, made when it is absent. Definitions are added to the tree through it, so that
    /// `findDef` sees them.
    Table& category(std::string_view name);
    /// Takes over the tree that definition modules made of this one.
    void replace(const host::ModuleGlobals& globals);

    /// The definition of that name in the first category that has one, in the order of their names, with selectors
    /// resolved; absent when none has. Every entry of the tree counts as a category, the story and the machines too.
    Definition findDef(std::string_view name);
    /// What a selector stands for. Any other definition stands for itself, and so does one that cannot choose.
    Definition resolveSelector(const Definition& definition);
    void addSwitch(std::string name, Switch choose);

private:
    /// The category that holds each name first.
    using Index = std::map<std::string, std::string, std::less<>>;

    Definition absent() const { return {{}, "def", log_}; }
    /// Made again after the tree has changed.
    const std::string* firstHolder(std::string_view name);

    const Log& log_;
    Value root_;
    /// Of the tables that the modules made, those that a later write could cut off with a loop in them or too many
    /// levels below them to be freed by recursion: they stay until the tree is dismantled.
    std::vector<TablePtr> tables_;
    std::optional<Index> index_;
    std::map<std::string, Switch, std::less<>> switches_;
    NestingGuard selectorGuard_;
};

}  // namespace storyrt
