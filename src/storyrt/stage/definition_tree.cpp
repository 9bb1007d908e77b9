#include "storyrt/stage/definition_tree.hpp"

#include <unordered_map>
#include <utility>

#include "storyrt/foundation/table.hpp"
#include "storyrt/foundation/value_math.hpp"
#include "storyrt/host/constants.hpp"

namespace storyrt {
namespace {

Value surface(host::RenderTargetAttachment attachment, host::PixelFormat format) {
    return Table::record({{"attachment", attachment}, {"type", host::RTF_TEXTURE2D}, {"format", format}});
}

TablePtr shadowView(std::string_view camera, const Value& target) {
    const auto depthOnly = Table::record(
        {{"pfx", "common:shaders/override/depth.pfb"}, {"materialName", "depth"}, {"overrideflag", 1 << 15}});
    return Table::record({{"type", "RenderView"},
                          {"active", false},
                          {"camera", camera},
                          {"clearcolor", toValue(Color::white)},
                          {"rendertarget", target},
                          {"materialOverrides", Table::list({depthOnly})}});
}

Value defaultTree() {
    const auto tree = Table::make();
    for (const auto* name :
         {"actors", "effect", "triggers", "cameras", "lights", "audio", "rgraph", "audiooccluders"}) {
        tree->ensure(name);
    }

    const auto surfaces = Table::list(
        {surface(host::RTA_COLOR0, host::PF_RGBA8), surface(host::RTA_DEPTH_STENCIL, host::PF_DEPTH24_STENCIL8)});
    const auto shadowTarget = Table::record({{"surfaces", surfaces}});
    tree->ensure("rendertargets").set("depth_shadowLight", shadowTarget);

    const auto secondShadow = shadowView("_shadowLight02", shadowTarget);
    secondShadow->set("alphaRange", Table::list({1, 1}));
    tree->ensure("renderviews").set("ShadowLight01", shadowView("_shadowLight01", shadowTarget));
    tree->ensure("renderviews").set("ShadowLight02", secondShadow);
    return tree;
}

/// Each name of a category, under the first category that holds it.
std::map<std::string, std::string, std::less<>> indexOf(const Table& root) {
    std::map<std::string, std::string, std::less<>> index;
    for (const auto& [key, category] : root.keyed()) {
        const Table* entries = category.table();
        if (!key.text() || !entries) continue;
        for (const auto& [name, entry] : entries->keyed()) {
            if (name.text() && entry.table()) index.try_emplace(std::string(*name.text()), *key.text());
        }
    }
    return index;
}

/// Freeing what a write cuts off goes no more levels deep than this.
constexpr std::size_t heldEvery = 64;

/// The tables that `made` reaches which must stay until the tree is dismantled: each that is reached more than once,
/// as every loop passes through one, and each on every `heldEvery`-th level. What a write cuts off then frees without
/// deep recursion, and what is left holds no loop of its own.
std::vector<TablePtr> tablesToHold(const Value& made) {
    std::vector<TablePtr> held;
    std::unordered_map<const Table*, bool> isHeld;
    std::vector<std::pair<const Table*, std::size_t>> pending;  // By their levels, in the order they are reached.
    const auto reach = [&](const Value& entry, std::size_t level) {
        const Table* table = entry.table();
        if (!table) return;
        const auto [found, isNew] = isHeld.try_emplace(table, false);
        if (isNew) pending.emplace_back(table, level);
        const bool hold = isNew ? level % heldEvery == 0 : !found->second;
        if (!hold) return;
        found->second = true;
        held.push_back(entry.sharedTable());
    };
    pending.emplace_back(made.table(), 0);
    for (std::size_t next = 0; next < pending.size(); ++next) {
        const auto [table, level] = pending[next];
        for (const Value& item : table->items()) reach(item, level + 1);
        for (const auto& entry : table->keyed()) reach(entry.second, level + 1);
    }
    return held;
}

}  // namespace

DefinitionTree::DefinitionTree(const Log& log) : log_(log), root_(defaultTree()), selectorGuard_(log, "Selectors") {}

DefinitionTree::~DefinitionTree() {
    dismantle(root_);
    // What is left of what the modules made holds no loop, and emptying each held table frees the rest level by level.
    for (const TablePtr& table : tables_) table->clear();
}

Table& DefinitionTree::category(std::string_view name) {
    index_.reset();
    return root_.table()->ensure(name);
}

void DefinitionTree::replace(const host::ModuleGlobals& globals) {
    index_.reset();
    root_ = globals.def.table() ? globals.def : Table::make();
    auto held = tablesToHold(Table::list({globals.def, globals.debug}));
    tables_.reserve(tables_.size() + held.size());
    tables_.insert(tables_.end(), std::make_move_iterator(held.begin()), std::make_move_iterator(held.end()));
}

Definition DefinitionTree::findDef(std::string_view name) {
    const std::string* holder = firstHolder(name);
    // A write past `category` may have taken the definition away since the index was made.
    if (holder && !root_[*holder][name].table()) {
        index_.reset();
        holder = firstHolder(name);
    }
    return holder ? resolveSelector(root()[*holder][name]) : absent();
}

const std::string* DefinitionTree::firstHolder(std::string_view name) {
    if (!index_) index_ = indexOf(*root_.table());
    const auto entry = index_->find(name);
    return entry == index_->end() ? nullptr : &entry->second;
}

Definition DefinitionTree::resolveSelector(const Definition& definition) {
    if (definition.value()["type"] != "Selector") return definition;

    const auto choose = switches_.find(definition["switch"].text(""));
    if (choose == switches_.end()) {
        log_.warning("Failed to resolve selector, switch function not found!");
        return definition;
    }
    const auto level = selectorGuard_.enter();
    if (!level) return definition;
    const auto chosen = definition["case"][static_cast<std::size_t>(choose->second())].text();
    return chosen ? findDef(*chosen) : absent();
}

void DefinitionTree::addSwitch(std::string name, Switch choose) {
    switches_.insert_or_assign(std::move(name), std::move(choose));
}

}  // namespace storyrt
