/*
 * Translates between a story's saved state and the ordered tags of a save file. Writing puts the
 * machines' records between the fixed tags. Reading takes the parts out again and, apart from
 * `userinfo`, checks them, partly with the classes that restore them later, so that a damaged save
 * is refused as a whole.
 */
#include "storyrt/story/saves/saved_story.hpp"

#include <fmt/core.h>

#include "storyrt/audio/audio_manager.hpp"
#include "storyrt/camera/rig/camera_rig_controller.hpp"

namespace storyrt {
namespace {

Failure damaged(std::string_view tag) {
    return {fmt::format("its \"{}\" is damaged", tag)};
}

template <class T>
Value valueOf(const std::optional<T>& content) {
    return content ? Value(*content) : Value();
}

// An absent counter is no failure but gives an empty optional. A value that is no number becomes
// -1, and one with a fraction, such as 2.5, differs from its integer; both are refused, as is
// anything outside 0 to `largestSaveNumber`.
Result<std::optional<int>> takeCounter(Serializer& file, std::string_view tag) {
    const auto value = file.takeLast(tag).value_or(Value());
    if (value.isNil()) return std::optional<int>();
    const int counter = toInt(value.number().value_or(-1));
    if (value != counter || counter < 0 || counter > largestSaveNumber) return damaged(tag);
    return std::optional(counter);
}

}  // namespace

Serializer SavedStory::write() const {
    Serializer file;
    file.store("userinfo", userinfo.isNil() ? Table::make() : userinfo);
    file.store("vars", vars);
    for (const auto& machine : machines) file.store(machine.name, machine.record);
    file.store("rendergraphstate", valueOf(renderGraph));
    file.store("camerarigcontrollerstate", cameraRig);
    file.store("audiostate", audio);
    file.store("checkpointId", valueOf(checkpointId));
    file.store("autosaveId", valueOf(autosaveId));
    return file;
}

Result<SavedStory> SavedStory::read(Serializer file, const Machines& machines) {
    // The machines stand between the fixed tags, and may be named like them. So the fixed ones go first, from each end.
    SavedStory save;
    save.userinfo = file.takeFirst("userinfo").value_or(Value());
    save.vars = file.takeFirst("vars").value_or(Value());
    if (!save.vars.table()) return damaged("vars");

    const auto renderGraph = file.takeLast("rendergraphstate").value_or(Value());
    if (renderGraph.text()) save.renderGraph = *renderGraph.text();
    if (!save.renderGraph && !renderGraph.isNil()) return damaged("rendergraphstate");

    save.cameraRig = file.takeLast("camerarigcontrollerstate").value_or(Value());
    // A nil value passes whatever the check says, since a story without a rig controller is saved
    // with one.
    if (const auto rig = CameraRigController::checkSave(save.cameraRig); !rig && !save.cameraRig.isNil())
        return rig.failure();
    save.audio = file.takeLast("audiostate").value_or(Value());
    if (const auto sounds = AudioManager::read(save.audio); !sounds) return sounds.failure();

    const auto checkpointId = takeCounter(file, "checkpointId");
    const auto autosaveId = takeCounter(file, "autosaveId");
    if (!checkpointId) return checkpointId.failure();
    if (!autosaveId) return autosaveId.failure();
    save.checkpointId = *checkpointId;
    save.autosaveId = *autosaveId;

    for (auto* machine : machines.list()) {
        auto record = file.takeFirst(machine->name()).value_or(Value());
        // The state found is only tested here; the restore asks the machine for it again. A
        // machine without a record in the file is asked with nil.
        if (const auto state = machine->restore(record); !state) return state.failure();
        // Kept in the order of the machines' list, because the restore matches records to machines
        // by index.
        save.machines.push_back({machine->name(), std::move(record)});
    }
    return save;
}

}  // namespace storyrt
