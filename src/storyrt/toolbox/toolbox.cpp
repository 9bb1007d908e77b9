/*
 * Builds the developer tools, keeps them by name and remembers in the story's persisted state
 * which ones are active. The gear's click handler shows or hides the tools as a group, while
 * `activateTool` changes and records a single one. `init` creates the gear before the tools, and
 * closing a tool leads back to `activateTool`, so the menu and the persisted state agree with the
 * screen.
 */
#include "storyrt/toolbox/toolbox.hpp"

#include "storyrt/story/story.hpp"
#include "storyrt/toolbox/player_controls.hpp"
#include "storyrt/toolbox/scene_inspector.hpp"
#include "storyrt/toolbox/toolbox_menus.hpp"

namespace storyrt {
namespace {

using namespace gui;

// Creates the persisted state on first use, so that the constructor can bind a reference into it.
Persist& ensurePersist(Stage& stage) {
    auto& persist = stage.persist();
    return persist ? *persist : persist.emplace();
}

}  // namespace

Toolbox::Toolbox(Story& story, host::Gui& service, Events& events)
    : story_(story),
      events_(events),
      persisted_(ensurePersist(story).toolbox),
      enabled_(!story.host().platform().candidate),
      gui_(service, story.host().input(), story.host().time(), story.log()) {
    registerClass("PlayerControls", [](Toolbox& hub, const Value&) { return std::make_unique<PlayerControls>(hub); });
    registerClass("SceneInspector", [](Toolbox& hub, const Value&) { return std::make_unique<SceneInspector>(hub); });
}

// Active tools appear as soon as they are added. Unticking the gear at the end hides them again,
// but each keeps its `active`, by which the gear later brings it back.
void Toolbox::init(const std::vector<ToolDescriptor>& descriptors, const std::vector<OptionDescription>& descriptions) {
    if (!enabled_) return;
    initGUI();
    add("Menu", std::make_unique<ToolboxMenus>(*this), true);
    addTools(descriptors);
    for (const auto& description : descriptions) addOption(description);
    hide();
}

// The scale comes first, because the gear is placed by the width of the viewport.
void Toolbox::initGUI() {
    if (story_.host().platform().android) gui_.host().setScale(2);
    gui_.loadTheme();
    gui_.host().show();

    uitoggle_ = &gui_.add<Gear>(GUIAligned(ALIGN_TOP_RIGHT), GUIAutoSize(), true, "");
    uitoggle_->setLayer(LAYER1);
    uitoggle_->moveTo({gui_.host().getViewport().width() - uitoggle_->getWidth(), 0});
    uitoggle_->anchor({.top = true, .right = true});
    uitoggle_->onclick = [this](CheckBox& gear) { showTools(gear.checked()); };
}

void Toolbox::addTools(const std::vector<ToolDescriptor>& descriptors) {
    for (const auto& descriptor : descriptors) {
        story_.log().message("Toolbox adding: " + descriptor.name);
        const auto known = classes_.find(descriptor.toolbox);
        // An unknown class and a constructor that returns null end in the same error, and the
        // remaining descriptors are still built.
        if (auto tool = known == classes_.end() ? nullptr : known->second(*this, descriptor.params)) {
            add(descriptor.name, std::move(tool), descriptor.active);
        } else {
            story_.log().error("Toolbox: cannot build a tool of the class '" + descriptor.toolbox + "'");
        }
    }
}

// Hiding takes every tool, but showing brings back only those whose `active` is true. Neither
// changes what is persisted.
void Toolbox::showTools(bool visible) {
    for (const auto& [name, tool] : tools_) {
        if (!visible) {
            tool->hide();
        } else if (tool->active.value_or(false)) {
            tool->show();
        }
    }
}

void Toolbox::update() {
    for (const auto& [name, tool] : tools_) tool->onUpdate();
}

void Toolbox::show() {
    if (uitoggle_) uitoggle_->check();
}

void Toolbox::hide() {
    if (uitoggle_) uitoggle_->uncheck();
}

Tool& Toolbox::add(const std::string& name, std::unique_ptr<Tool> tool, std::optional<bool> active) {
    Tool& added = *owned_.emplace_back(std::move(tool));
    tools_[name] = &added;
    // Wraps the handler that the tool came with. The tool is deactivated first, so the earlier
    // handler already finds it inactive.
    added.onClose = [this, name, previous = std::move(added.onClose)](Tool& closed) {
        activateTool(name, false);
        callback(previous, closed);
    };
    // What was remembered wins: a tool added with true but persisted as false stays hidden. The
    // given value counts only when there is no record.
    const auto remembered = persisted_.active.find(name);
    activateTool(name, remembered == persisted_.active.end() ? active : remembered->second);
    return added;
}

// Without a value the tool is hidden and its record erased, so a later `add` under this name goes
// by its own argument again.
void Toolbox::activateTool(const std::string& name, std::optional<bool> active) {
    Tool* tool = find(name);
    if (!tool) return;
    tool->active = active;
    active.value_or(false) ? tool->show() : tool->hide();
    if (active) {
        persisted_.active[name] = *active;
    } else {
        persisted_.active.erase(name);
    }
}

void Toolbox::listen(std::string_view toolName, const std::shared_ptr<const Listener>& listener) const {
    if (Tool* tool = find(toolName)) tool->addListener(listener);
}

void Toolbox::command(const Value& command, const std::vector<Value>& arguments) {
    for (const auto& [name, tool] : tools_) {
        if (tool->onCommand(command, arguments)) return;
    }
}

void Toolbox::addOption(const OptionDescription& description) {
    const auto option = ToolboxOption::make(description, story_, globals_);
    if (!option) return story_.log().error("Toolbox: " + option.failure().message);
    options_.push_back(*option);
    // A remembered value is applied at once, before the menu is ever opened. An option that could
    // not be made never gets this far.
    const auto remembered = persisted_.options.find(option->name);
    if (remembered != persisted_.options.end()) option->set(remembered->second);
}

}  // namespace storyrt
