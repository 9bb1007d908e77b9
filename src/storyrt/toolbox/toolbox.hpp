#pragma once

#include <map>

#include "storyrt/gui/gui.hpp"
#include "storyrt/gui/widgets/check_box.hpp"
#include "storyrt/host/render_view.hpp"
#include "storyrt/stage/persist.hpp"
#include "storyrt/toolbox/tool.hpp"
#include "storyrt/toolbox/toolbox_option.hpp"

namespace storyrt {

class Events;
class Story;

struct ToolDescriptor {
    /// Its caption in the Tools menu, and the key of its persisted activity.
    std::string name;
    /// The registered class that builds it.
    std::string toolbox;
    Value params;
    /// A persisted activity overrules it.
    std::optional<bool> active;
};

/// The hub of the developer tools: a gear that shows and hides them all, and a menu bar.
/// A project opens it by calling `init` once and `update` in every frame. It outlives every run of the story.
class Toolbox {
public:
    using Constructor = std::function<std::unique_ptr<Tool>(Toolbox&, const Value& params)>;
    using Tools = std::map<std::string, Tool*, std::less<>>;

    /// Knows the classes "PlayerControls" and "SceneInspector".
    Toolbox(Story& story, host::Gui& service, Events& events);

    void registerClass(std::string name, Constructor construct) { classes_[std::move(name)] = std::move(construct); }

    /// False in a release candidate.
    bool enabled() const { return enabled_; }
    /// Leaves everything but the gear hidden. Unless it is enabled, this does nothing.
    void init(const std::vector<ToolDescriptor>& descriptors = {},
              const std::vector<OptionDescription>& descriptions = {});
    void update();
    /// Tick and untick the gear.
    void show();
    void hide();

    /// Takes the name from any earlier tool, which lives on and is not told.
    Tool& add(const std::string& name, std::unique_ptr<Tool> tool, std::optional<bool> active = {});
    /// Shows or hides the tool at once, whatever the gear says, and persists that.
    void activateTool(const std::string& name, std::optional<bool> active);
    void listen(std::string_view toolName, const std::shared_ptr<const gui::Listener>& listener) const;
    /// Offers it to the tools, in name order, until one consumes it.
    void command(const Value& command, const std::vector<Value>& arguments = {});
    void addOption(const OptionDescription& description);

    const Tools& tools() const { return tools_; }
    /// Null when no tool of that class has the name.
    template <class T = Tool>
    T* find(std::string_view name) const {
        const auto found = tools_.find(name);
        return found == tools_.end() ? nullptr : dynamic_cast<T*>(found->second);
    }
    const std::vector<ToolboxOption>& options() const { return options_; }
    /// Empty before `init`.
    const Handle<gui::Gear>& uitoggle() const { return uitoggle_; }

    Story& story() const { return story_; }
    Events& events() const { return events_; }
    gui::Gui& gui() { return gui_; }
    Persist::ToolboxState& persisted() const { return persisted_; }
    /// The project's own values, for the `globalVar` of an option.
    Table& globals() const { return *globals_; }

    /// Set by the project: the view that shows the camera which is chosen in the scene inspector.
    Handle<host::RenderView> mainView;

private:
    void initGUI();
    void addTools(const std::vector<ToolDescriptor>& descriptors);
    void showTools(bool visible);

    Story& story_;
    Events& events_;
    Persist::ToolboxState& persisted_;
    bool enabled_;
    gui::Gui gui_;
    Handle<gui::Gear> uitoggle_;
    TablePtr globals_ = Table::make();
    std::map<std::string, Constructor> classes_;
    /// Those that were replaced too.
    std::vector<std::unique_ptr<Tool>> owned_;
    Tools tools_;
    std::vector<ToolboxOption> options_;
};

}  // namespace storyrt
