#include "storyrt/stage/definition_tree.hpp"

#include "storyrt/foundation/table.hpp"
#include "storyrt/foundation/utilities.hpp"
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

}  // namespace

DefinitionTree::DefinitionTree(const Log& log) : log_(log), root_(defaultTree()), selectorGuard_(log, "Selectors") {}

DefinitionTree::~DefinitionTree() {
    dismantle(root_);
    // What the modules made is all there, so emptying each table one by one frees them without recursion.
    for (const TablePtr& table : tables_) table->clear();
}

Table& DefinitionTree::category(std::string_view name) {
    index_.reset();
    return root_.table()->ensure(name);
}

void DefinitionTree::replace(const host::ModuleGlobals& globals) {
    index_.reset();
    root_ = globals.def.table() ? globals.def : Table::make();
    auto made = tablesReachedFrom(Table::list({globals.def, globals.debug}));
    // One entry per table, and no room to spare: a story may have tens of thousands of them.
    tables_.reserve(tables_.size() + made.size() - 1);
    tables_.insert(tables_.end(), std::next(made.begin()), made.end());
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
