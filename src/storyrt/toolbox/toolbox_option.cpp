/*
 * Turns an option's description into a pair of functions that read and write one boolean. They are
 * either the given accessors or a path, which is tried as a debug switch first and then looked up
 * through tables. No table is cached between calls, so a table that is replaced later is still
 * found.
 */
#include "storyrt/toolbox/toolbox_option.hpp"

#include "storyrt/stage/stage.hpp"

namespace storyrt {
namespace {

constexpr std::string_view debugPrefix = "debug.";

/// A property that is named by its path.
class GlobalVar {
public:
    GlobalVar(std::string path, const Stage& stage, TablePtr globals)
        : path_(std::move(path)), stage_(stage), globals_(std::move(globals)) {}

    bool get() const {
        if (const auto flag = debugSwitch()) return *flag;
        const Table* table = holder();
        return table && table->field(property()).present();
    }

    void set(bool value) const {
        if (debugSwitch().has_value()) {
            stage_.debug().set(property(), {value, path_, stage_.log()});
        } else if (Table* table = holder()) {
            table->set(property(), value);
        } else {
            stage_.log().warning("Toolbox: no table holds " + path_);
        }
    }

private:
    // The part after the last dot: "debug.overlay" gives "overlay". Without a dot `rfind` returns
    // npos, and npos + 1 wraps to 0, so the whole path is the name.
    std::string_view property() const { return std::string_view(path_).substr(path_.rfind('.') + 1); }

    std::optional<bool> debugSwitch() const {
        if (!path_.starts_with(debugPrefix)) return std::nullopt;
        return stage_.debug().isOn(std::string_view(path_).substr(debugPrefix.size()));
    }

    // Walks every part but the last, which is left to `property`. For "def.story.x" it goes to the
    // root of the definitions, then to "story", and returns that table. "def" has this meaning
    // only in first place, and the walk ends with null at the first part that is no table.
    Table* holder() const {
        Table* table = globals_.get();
        for (std::size_t start = 0, dot = 0; table && (dot = path_.find('.', start)) != std::string::npos;
             start = dot + 1) {
            const std::string_view part = std::string_view(path_).substr(start, dot - start);
            table = start == 0 && part == "def" ? stage_.definitions().root().table() : table->field(part).table();
        }
        return table;
    }

    std::string path_;
    const Stage& stage_;
    TablePtr globals_;
};

}  // namespace

Result<ToolboxOption> ToolboxOption::make(const OptionDescription& description, const Stage& stage,
                                          const TablePtr& globals) {
    // Accessors win over a path, but only as a pair: with one of them missing the path is used.
    if (const auto& accessors = description.accessorFns; accessors && accessors->get && accessors->set) {
        return ToolboxOption{description.name, accessors->get, accessors->set};
    }
    if (description.globalVar.empty()) {
        return Failure{"the option '" + description.name + "' needs accessorFns or globalVar"};
    }
    // Each function holds its own copy, and the copies share the table of globals. The stage is
    // held by reference and must outlive the option.
    const GlobalVar variable(description.globalVar, stage, globals);
    return ToolboxOption{description.name, [variable] { return variable.get(); },
                         [variable](bool value) { variable.set(value); }};
}

}  // namespace storyrt
