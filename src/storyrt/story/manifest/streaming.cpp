#include "storyrt/story/manifest/streaming.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "storyrt/foundation/files.hpp"
#include "storyrt/host/file_system.hpp"
#include "storyrt/stage/object_assets.hpp"
#include "storyrt/story/manifest/manifest.hpp"
#include "storyrt/story/manifest/material_reader.hpp"

namespace storyrt {
namespace {

constexpr std::string_view startUpFont = "common:fonts/courier_default_14.fnt";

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

std::optional<double> minDurationOf(const Definition& state) {
    const auto interrupts = [](const Definition& transition) { return transition["interrupt"].flag(); };
    const auto duration = state["duration"].number();
    return duration && std::ranges::any_of(state["transitions"].items(), interrupts) ? 0 : duration;
}

class ManifestBuilder {
public:
    explicit ManifestBuilder(const Environment& environment) : environment_(environment), def_(environment.def) {}

    Manifest build() {
        manifest_.chunks.push_back(startUpChunk());
        const auto rows = def_.story()["statemachines"].items();
        for (const auto& row : rows) numberStates(row[2], row[3].text(""));
        for (const auto& row : rows) addMachine(row);
        return std::move(manifest_);
    }

private:
    void addTextures(Manifest::Chunk& chunk, const std::string& modelPath) const {
        constexpr std::size_t extensionSize = 4;
        if (modelPath.size() < extensionSize || !modelPath.ends_with("vkd")) return;
        auto file = modelPath.substr(0, modelPath.size() - extensionSize);
        file += environment_.host.moduleLoader().extension();

        const auto path = pathInside(rawFolder(environment_), file);
        const auto text = path ? readFile(*path) : path.failure();
        const auto materials = text ? readMaterials(*text) : text.failure();
        if (!materials) return;
        for (const auto& texture : texturesOf(*materials)) chunk.insert(pathOf(texture));
    }

    void addObject(Manifest::Chunk& chunk, std::string_view name, std::string_view stateName) const {
        for (const auto& asset : audioAssets(def_, name)) chunk.insert(pathOf(asset.uri));
        const auto actor = def_["actors"][name].orElse(def_["cameras"][name]).orElse(def_["rgraph"][name]);
        for (const auto& asset : actorAssets(actor, stateName)) {
            chunk.insert(pathOf(asset.uri));
            if (asset.type == &resource::Model) addTextures(chunk, pathOf(asset.uri));
        }
    }

    Manifest::Chunk cameraChunk(std::string_view stateName) const {
        Manifest::Chunk chunk;
        if (const auto camera = def_.story()["camera"].text()) {
            addObject(chunk, *camera, stateName);
            addObject(chunk, "MainCameraRig", stateName);
        }
        return chunk;
    }

    Manifest::Chunk startUpChunk() const {
        auto chunk = cameraChunk("");
        for (const auto& graph : def_["rgraph"].fields()) {
            addObject(chunk, graph.key(), "");
            for (const auto& animation : graph["animation"].fields()) addObject(chunk, graph.key(), animation.key());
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
            order_.try_emplace(name, static_cast<int>(order_.size()) + 1);
            const auto destinations = destinationsOf(states[name]);
            pending.insert(pending.end(), destinations.rbegin(), destinations.rend());
        }
    }

    Manifest::State addState(const std::string& machineName, const Definition& state) {
        const auto& name = state.key();
        auto& chunk = manifest_.chunks.emplace_back(cameraChunk(name));
        for (const auto& object : state["active"].texts()) addObject(chunk, object, name);

        const auto order = order_.find(name);
        if (order == order_.end()) environment_.log.warning(fmt::format("State {}:{} unreachable", machineName, name));
        return {.name = name,
                .order = order == order_.end() ? 0 : order->second,
                .minDuration = minDurationOf(state),
                .chunk = manifest_.chunks.size() - 1,
                .destinations = state["transitions"] ? std::optional(destinationsOf(state)) : std::nullopt};
    }

    void addMachine(const Definition& row) {
        Manifest::Machine machine{.name = row[1].text(""), .initialState = row[3].text("")};
        if (row[2].table()) {
            auto& states = machine.states.emplace();
            for (const auto& state : row[2].fields()) states.push_back(addState(machine.name, state));
        }
        manifest_.machines.push_back(std::move(machine));
    }

    const Environment& environment_;
    const DefinitionTree& def_;
    std::map<std::string, int> order_;
    Manifest manifest_;
};

}  // namespace

Result<> generateStreamingData(const Environment& environment) {
    const auto xml = ManifestBuilder(environment).build().toXml();
    auto written = replaceFile(rawFolder(environment) + "/streaming-assets.xml", xml);
    if (!written) environment.log.message("Unable to create asset file:" + written.failure().message);
    return written;
}

}  // namespace storyrt
