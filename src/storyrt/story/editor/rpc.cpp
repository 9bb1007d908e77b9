/*
 * Connects an editing application to the running story. `onCommand` parses JSON text, converts it
 * to the runtime's own values, finds the handler by its "cmd" and runs it, and problems with the
 * input go to the log. The other methods pass a request on to the story's parts and return plain
 * strings or flags.
 */
#include "storyrt/story/editor/rpc.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "storyrt/story/editor/editor_command.hpp"
#include "storyrt/story/story.hpp"

namespace storyrt {
namespace {

using Json = nlohmann::json;

/// No command reads deeper than a list in its record, so deeper tables stay empty.
Value toValue(const Json& json, int depth = 2) {
    // The depth falls by one with each level. In {"color": [1, [2]]} the record has depth 2 and
    // the list depth 1, so the inner [2] becomes an empty table. JSON null becomes nil.
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) return json.get<std::string>();
    if (!json.is_structured()) return {};

    const auto table = Table::make();
    if (depth == 0) return table;
    double position = 0;
    for (const auto& entry : json.items()) {
        // Array entries get the keys 1, 2 and so on, since `EditorCommand::numbers` starts reading
        // at 1.
        table->set(json.is_array() ? Value(++position) : Value(entry.key()), toValue(entry.value(), depth - 1));
    }
    return table;
}

EditorHandler findHandler(std::string_view name) {
    for (const auto family : {lightCommands(), storyCommands()}) {
        for (const auto& handler : family) {
            if (handler.name == name) return handler.run;
        }
    }
    return nullptr;
}

std::string toJsonText(const Json& json) {
    // The output is compact, and bytes that are not valid UTF-8 are replaced. The library's
    // default handler would throw on them.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

void RPC::onCommand(std::string_view text) {
    const auto& log = story_.log();
    log.message(text);
    // With exceptions turned off, malformed text gives a discarded value, which the object test
    // below refuses as well.
    const auto json = Json::parse(text, nullptr, false);
    if (!json.is_object()) return log.warning("The editor's command is not a JSON object");
    log.message(fmt::format("RPC.onCommand: {}", text));

    const EditorCommand command{story_, toValue(json)};
    const auto& name = command.arguments["name"];
    const auto& cmd = command.arguments["cmd"];
    if (!name.isNil() && !cmd.isNil()) log.message(fmt::format("name: {}, cmd: {}", toText(name), toText(cmd)));

    const auto key = toText(cmd);
    const auto handler = findHandler(key);
    if (!handler) return log.error("Unknown RPC command: " + key);
    // Only `BadArgument` is caught. Any other exception from a handler passes on to the caller.
    try {
        handler(command);
    } catch (const BadArgument& error) {
        log.error(fmt::format("RPC command {}: {}", key, error.what()));
    }
}

std::string RPC::getAudioEmitter(std::string_view objectName) const {
    const auto emitter = story_.audio().findAudioEmitter(objectName);
    return emitter ? story_.host().audioManager().getEmitterObject(*emitter) : "";
}

bool RPC::restoreCheckpoint(const std::string& saveName) {
    return story_.saves().restore(saveName);
}

std::string RPC::quickSave() {
    const auto name = story_.saves().quickSave();
    // An empty `Json` is written as null, which tells a failed save from a name.
    return toJsonText(name ? Json(*name) : Json());
}

bool RPC::quickLoad() {
    return story_.saves().quickLoad();
}

std::string RPC::getAllStatesAsJson() const {
    auto states = Json::object();
    for (const auto* machine : story_.machines().list()) {
        auto names = machine->stateNames();
        // The preload state is left out of what the editor sees. A machine with no other state is
        // listed with an empty array.
        std::erase(names, preloadName);
        states[machine->name()] = names;
    }
    return toJsonText(states);
}

}  // namespace storyrt
