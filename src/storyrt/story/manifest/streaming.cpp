/*
 * Walks the story's definitions and turns them into an XML list of the asset paths that start-up
 * and the separate states need. Start-up assets form the first chunk. The states are then numbered
 * by following transitions from each machine's initial state, and after that each state gets a
 * chunk of its own, to which its record refers by index. The walk draws on one budget throughout;
 * passing it throws, which ends the build before the output file is touched.
 */
#include "storyrt/story/manifest/streaming.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "storyrt/foundation/files.hpp"
#include "storyrt/foundation/weight.hpp"
#include "storyrt/fsm/content_budget.hpp"
#include "storyrt/host/file_system.hpp"
#include "storyrt/stage/object_assets.hpp"
#include "storyrt/story/manifest/manifest.hpp"
#include "storyrt/story/manifest/material_reader.hpp"

namespace storyrt {
namespace {

constexpr std::string_view startUpFont = "common:fonts/courier_default_14.fnt";
// Replaces every colon, so "common:fonts/a.fnt" becomes "common/fonts/a.fnt".
std::string pathOf(std::string uri) {
    std::ranges::replace(uri, ':', '/');
    return uri;
}

std::string rawFolder(const Environment& environment) {
    return environment.host.fileSystem().workingFolder() + "/../raw";
}

std::vector<std::string> destinationsOf(const Definition& state) {
    std::vector<std::string> destinations;
    for (const auto& transition : state["transitions"].items()) destinations.push_back(transition["dest"].text(""));
    return destinations;
}

// Without a duration there is no minimum, even when a transition interrupts. A duration of 8 gives
// 8, or 0 once any transition has its `interrupt` flag set.
std::optional<double> minDurationOf(const Definition& state) {
    const auto interrupts = [](const Definition& transition) { return transition["interrupt"].flag(); };
    const auto duration = state["duration"].number();
    return duration && std::ranges::any_of(state["transitions"].items(), interrupts) ? 0 : duration;
}

/// Thrown once the definitions pass the limits that playing sets.
class ContentTooLarge : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ManifestBuilder {
public:
    explicit ManifestBuilder(Environment& environment)
        : environment_(environment), def_(environment.def), budget_(environment.log, "the state machines") {}

    /// Throws `ContentTooLarge` when the definitions pass the limits that playing sets.
    Manifest build() {
        manifest_.chunks.push_back(startUpChunk());
        const auto machines = def_.story()["statemachines"];
        spend(machines, entriesOf(machines));
        const auto rows = machines.items();
        // Numbering is finished for all rows before a state is added, because `addState` looks
        // names up in numbers that the machines share, and a later row may supply one.
        for (const auto& row : rows) numberStates(row[2], row[3].text(""));
        for (const auto& row : rows) addMachine(row);
        return std::move(manifest_);
    }

private:
    /// States that share one long list of names would otherwise cost the square of that list.
    void spend(const Definition& where, std::size_t entries) {
        if (!budget_.afford(where, entries)) throw ContentTooLarge("the state machines pass the limits of the content");
    }

    /// Of the entries of a list or a record, and of the records in it; counting stops once the budget is passed.
    std::size_t entriesOf(const Value& value) const { return weight(value, 2, budget_.left() + 1); }
    std::size_t entriesOf(const Definition& definition) const { return entriesOf(definition.value()); }

    /// Each model's material description is read once.
    const std::vector<std::string>& texturesOfModel(const std::string& modelPath) {
        // The entry is made before the file is read, so a model whose description is missing or
        // unreadable keeps an empty list and is not tried again. Later insertions do not move the
        // entries of a std::map, so the returned reference stays good.
        const auto [known, added] = textures_.try_emplace(modelPath);
        constexpr std::size_t extensionSize = 4;
        if (!added || modelPath.size() < extensionSize || !modelPath.ends_with("vkd")) return known->second;
        // The last four characters give way to the module loader's extension: "models/hero.vkd"
        // becomes "models/hero" and that extension.
        auto file = modelPath.substr(0, modelPath.size() - extensionSize);
        file += environment_.host.moduleLoader().extension();

        const auto path = pathInside(rawFolder(environment_), file);
        const auto text = path ? readFile(*path) : path.failure();
        const auto materials = text ? readMaterials(*text) : text.failure();
        if (materials) {
            for (const auto& texture : texturesOf(*materials)) known->second.push_back(pathOf(texture));
        }
        return known->second;
    }

    /// `where` is the place that names the object.
    void addObject(Manifest::Chunk& chunk, std::string_view name, std::string_view stateName, const Definition& where) {
        const auto add = [&](const std::string& path) {
            // Charged before the insertion, and also for a path that the chunk already holds.
            spend(where, 1 + textWeight(path));
            chunk.insert(path);
        };
        // The clip list is walked for every state that names it, as prefetching walks it.
        spend(where, entriesOf(def_["audio"].value()[name]["clips"]));
        for (const auto& asset : audioAssets(def_, name)) add(pathOf(asset.uri));
        // The first of these three tables that defines the name supplies the object.
        const auto actor = def_["actors"][name].orElse(def_["cameras"][name]).orElse(def_["rgraph"][name]);
        for (const auto& asset : actorAssets(actor, stateName)) {
            add(pathOf(asset.uri));
            if (asset.type != &resource::Model) continue;
            for (const auto& texture : texturesOfModel(pathOf(asset.uri))) add(texture);
        }
    }

    // The chunk stays empty when the story names no camera as text; the rig is added only along
    // with a camera.
    Manifest::Chunk cameraChunk(std::string_view stateName) {
        Manifest::Chunk chunk;
        const auto camera = def_.story()["camera"];
        if (const auto name = camera.text()) {
            addObject(chunk, *name, stateName, camera);
            addObject(chunk, "MainCameraRig", stateName, camera);
        }
        return chunk;
    }

    Manifest::Chunk startUpChunk() {
        auto chunk = cameraChunk("");
        const auto graphs = def_["rgraph"];
        spend(graphs, entriesOf(graphs));
        // A graph is added once under the empty state name, and once more for each key of its
        // `animation`, which then stands in for the state name.
        for (const auto& graph : graphs.fields()) {
            addObject(chunk, graph.key(), "", graph);
            for (const auto& animation : graph["animation"].fields())
                addObject(chunk, graph.key(), animation.key(), animation);
        }
        chunk.insert(pathOf(std::string(startUpFont)));
        return chunk;
    }

    /// Depth first. A name that an earlier machine has numbered keeps its number, but is followed all the same.
    void numberStates(const Definition& states, const std::string& initialState) {
        std::set<std::string> visited;
        std::vector<std::string> pending{initialState};
        while (!pending.empty()) {
            const auto name = std::move(pending.back());
            pending.pop_back();
            if (!visited.insert(name).second) continue;
            // Numbers start at 1, which leaves 0 for a state that no walk has reached. The size is
            // read before the insertion. A destination without a definition uses up a number too.
            order_.try_emplace(name, static_cast<int>(order_.size()) + 1);
            const auto transitions = states[name]["transitions"];
            spend(transitions, entriesOf(transitions));
            const auto destinations = destinationsOf(states[name]);
            // The destinations go on the stack in reverse, so the first transition is followed
            // first. If A leads to B and C, and B to D, the numbers are A 1, B 2, D 3, C 4.
            pending.insert(pending.end(), destinations.rbegin(), destinations.rend());
        }
    }

    Manifest::State addState(const std::string& machineName, const Definition& state) {
        const auto& name = state.key();
        // The reference holds because nothing below appends another chunk. For the same reason the
        // last index is this state's when the record is made.
        auto& chunk = manifest_.chunks.emplace_back(cameraChunk(name));
        const auto active = state["active"];
        spend(active, entriesOf(active));
        for (const auto& object : active.texts()) addObject(chunk, object, name, active);

        const auto order = order_.find(name);
        if (order == order_.end()) environment_.log.warning(fmt::format("State {}:{} unreachable", machineName, name));
        // A state without `transitions` gets no destination list at all, while one whose list is
        // empty gets an empty list.
        return {.name = name,
                .order = order == order_.end() ? 0 : order->second,
                .minDuration = minDurationOf(state),
                .chunk = manifest_.chunks.size() - 1,
                .destinations = state["transitions"] ? std::optional(destinationsOf(state)) : std::nullopt};
    }

    void addMachine(const Definition& row) {
        Manifest::Machine machine{.name = row[1].text(""), .initialState = row[3].text("")};
        // A machine whose states are not a table is still listed, with `states` unset. The table
        // is charged before its first state is added, so an oversized one throws without building
        // chunks for its states.
        if (row[2].table()) {
            spend(row[2], weight(row[2].value(), 1, budget_.left() + 1));
            auto& states = machine.states.emplace();
            for (const auto& state : row[2].fields()) states.push_back(addState(machine.name, state));
        }
        manifest_.machines.push_back(std::move(machine));
    }

    const Environment& environment_;
    const DefinitionTree& def_;
    ContentBudget budget_;
    std::map<std::string, std::vector<std::string>> textures_;  ///< By model path.
    // By state name and shared by the machines: states of the same name in different machines have
    // one number.
    std::map<std::string, int> order_;
    Manifest manifest_;
};

}  // namespace

Result<> generateStreamingData(Environment& environment) {
    std::string xml;
    try {
        xml = ManifestBuilder(environment).build().toXml();
    } catch (const ContentTooLarge& error) {
        Failure refused{fmt::format("No manifest: {}", error.what())};
        environment.log.error(refused.message);
        return refused;
    }
    auto written = replaceFile(rawFolder(environment) + "/streaming-assets.xml", xml);
    if (!written) environment.log.error("Unable to create asset file:" + written.failure().message);
    return written;
}

}  // namespace storyrt
