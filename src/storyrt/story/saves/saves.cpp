/*
 * Saves a running story to files under the save folder and brings it back from them. Saving
 * captures the state, writes it and may add a thumbnail; checkpoints, quick saves and autosaves
 * differ in how they number their files. Restoring reads and checks the file first, and then
 * leaves the work to a scheduled task. While `restoring_` is set, captures return that save and
 * the autosave task ends at once.
 */
#include "storyrt/story/saves/saves.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <fmt/core.h>

#include "storyrt/camera/rig/camera_rig_controller.hpp"
#include "storyrt/foundation/files.hpp"
#include "storyrt/host/file_system.hpp"
#include "storyrt/host/render_manager.hpp"
#include "storyrt/story/story.hpp"

namespace storyrt {
namespace {

constexpr std::string_view saveFolder = "saves/";
/// Of the checkpoints' index, data and thumbnail files.
constexpr std::string_view checkpointPrefix = "_cp_";
/// Seconds between autosaves where the engine gives no usable interval.
constexpr double fallbackAutosaveInterval = 60;

}  // namespace

Saves::Saves(Story& story) : story_(story), checkpointIndex_{story.host(), story.log()} {}

void Saves::protect(ProtectedPaths& paths, const std::string& workingFolder) {
    paths.addFolder(fmt::format("{}/{}", workingFolder, saveFolder));
    paths.addFiles(workingFolder, checkpointPrefix);
}

Result<std::string> Saves::pathOf(const std::string& name) const {
    // The name "checkpoint_3" leads to "saves/checkpoint_3.dat", while "a/b" and "a..b" are
    // refused.
    if (name.find_first_of("/\\") != std::string::npos || name.find("..") != std::string::npos) {
        return Failure{"a save's name may hold neither a path separator nor \"..\""};
    }
    return pathInside(story_.host().fileSystem().workingFolder(), fmt::format("{}{}.dat", saveFolder, name));
}

SavedStory Saves::capture() const {
    // Half way through a restore the story is in no state of its own: it stands for the save that it is becoming.
    if (restoring_) return *restoring_;

    const auto& rig = story_.cameras().maincamerarigcontroller;
    SavedStory save{.vars = story_.vars().toTable(),
                    .renderGraph = story_.activeRenderGraph(),
                    .cameraRig = rig ? rig->save() : Value(),
                    .audio = story_.audio().save(),
                    .checkpointId = checkpointId_,
                    .autosaveId = autosaveId_};
    for (const auto* machine : story_.machines().list()) save.machines.push_back({machine->name(), machine->save()});
    return save;
}

bool Saves::save(const std::string& name, const Options& options) {
    const auto path = story_.scene() ? pathOf(name) : Failure{"the story is not running"};
    if (!path) {
        story_.log().warning(fmt::format("Cannot save '{}': {}", name, path.failure().message));
        story_.noteUnwrittenOutput();
        return false;
    }
    // A failure here is only noted; the write below decides whether the save succeeds.
    if (const auto made = story_.host().fileSystem().mkdir(saveFolder); !made)
        story_.log().message(made.failure().message);

    auto content = capture();
    content.userinfo = options.userinfo;
    if (!content.write().saveToDisk(*path, story_.log())) {
        story_.noteUnwrittenOutput();
        return false;
    }

    // The data is already written, so a failed thumbnail is reported but the save still counts as
    // made.
    if (options.thumbnail) {
        const auto file = fmt::format("{}{}.tga", saveFolder, name);
        if (const auto captured = story_.host().renderManager().captureThumbnail(file, options.thumbnailScale);
            !captured) {
            story_.log().warning(captured.failure().message);
            story_.noteUnwrittenOutput();
        }
    }
    return true;
}

// 4 gives 5, but the largest number gives itself, which avoids overflow and keeps the counters
// within what `SavedStory::read` accepts. The warning comes once for each series.
int Saves::following(int number, std::string_view series) {
    if (number < largestSaveNumber) return number + 1;
    if (fullSeries_.insert(std::string(series)).second) {
        story_.log().warning(
            fmt::format("The {0} number has reached {1}, the largest that a save holds: {0}_{1} is "
                        "written again in place of the next",
                        series, largestSaveNumber));
    }
    return number;
}

bool Saves::saveCheckpoint(std::string_view label, const Value& caption) {
    // The counter moves before saving because `capture` puts it into the file, which thus holds
    // its own number. A failed save brings the old one back.
    const auto previous = std::exchange(checkpointId_, following(checkpointId_.value_or(0), "checkpoint"));
    const bool written = save(fmt::format("checkpoint_{}", *checkpointId_),
                              {.thumbnail = true, .userinfo = Table::list({label, caption})});
    if (!written) checkpointId_ = previous;
    return written;
}

std::optional<std::string> Saves::quickSave() {
    const int id = following(quicksaveId_.value_or(0), "quicksave");
    auto name = fmt::format("quicksave_{}", id);
    if (!save(name, {.thumbnail = true})) return std::nullopt;
    // Unlike the checkpoint's, this counter can wait for success, as a save file has no field for
    // it. The number is also kept in `persist`, where there is one, and `quickSaveToLoad` falls
    // back on that.
    quicksaveId_ = id;
    if (auto& persist = story_.persist()) persist->lastQuickSaveId = id;
    return name;
}

std::optional<std::string> Saves::quickSaveToLoad() {
    if (!quicksaveId_ && story_.persist()) quicksaveId_ = story_.persist()->lastQuickSaveId;
    return quicksaveId_ ? std::optional(fmt::format("quicksave_{}", *quicksaveId_)) : std::nullopt;
}

bool Saves::quickLoad() {
    const auto name = quickSaveToLoad();
    return name && restore(*name);
}

void Saves::removeAbandonedWrites() const {
    const auto& log = story_.log();
    const auto folder = pathInside(story_.host().fileSystem().workingFolder(), saveFolder);
    if (const auto removed = folder ? removeAbandonedTemporaries(*folder) : 0; removed > 0)
        log.message(fmt::format("Removed {} unfinished saves of earlier runs", removed));
}

void Saves::scheduleAutosaves() {
    if (story_.host().platform().autosave) story_.scheduler().schedule(0, [this] { autosaveTask(); });
}

void Saves::autosaveTask() {
    // A restore starts the schedule when it has finished, so that the time it took is not caught up on.
    if (restoring_) return;
    while (true) {
        const int id = autosaveId_.value_or(1);
        // `autosaveId_` holds the next number, not the last: a fresh story writes autosave_1 with
        // a counter of 2 inside. A failed save uses up its number as well.
        autosaveId_ = following(id, "autosave");
        const auto name = fmt::format("autosave_{}", id);
        if (save(name, {.thumbnail = true})) story_.log().message("autosave: " + name);
        story_.tasks().yield(autosaveInterval());
    }
}

double Saves::autosaveInterval() {
    // NaN, infinity, zero and negative values fall back to 60 seconds. The setting is read again
    // on each round, but warned of once.
    const double interval = story_.host().platform().autosaveInterval;
    if (std::isfinite(interval) && interval > 0) return interval;
    if (!std::exchange(warnedOfInterval_, true)) {
        story_.log().warning(
            fmt::format("The setting autosaveInterval is {}, not a positive number of seconds: "
                        "autosaving every {} seconds",
                        toText(interval), toText(fallbackAutosaveInterval)));
    }
    return fallbackAutosaveInterval;
}

Result<SavedStory> Saves::read(const std::string& name) const {
    const auto path = story_.scene() ? pathOf(name) : Failure{"the story is not running"};
    auto file = path ? Serializer::loadFromDisk(*path) : path.failure();
    return file ? SavedStory::read(std::move(*file), story_.machines()) : file.failure();
}

bool Saves::restore(const std::string& name) {
    auto save = read(name);
    if (!save) {
        story_.log().error(fmt::format("Cannot restore '{}': {}", name, save.failure().message));
        return false;
    }
    // The file has been read and checked by now, so a refused save does not restart the story. The
    // callback refers to locals of this function and moves `save` away, so it must run once at
    // most, and before this call returns.
    story_.restartWith([&] { scheduleRestore(name, std::move(*save)); });
    return true;
}

bool Saves::hasFileFor(const std::string& name) const {
    // Symbolic links are not followed, so a dangling link counts as a file. A name with a null
    // character counts too, and thus goes on to `read` instead of passing for a fresh start.
    const auto plain = std::filesystem::path(story_.host().fileSystem().workingFolder()) / saveFolder / (name + ".dat");
    std::error_code error;
    return name.find('\0') != std::string::npos ||
           std::filesystem::exists(std::filesystem::symlink_status(plain, error));
}

bool Saves::scheduleRestoreOfLoadFile(const std::string& name) {
    // A name without a save is how the engine asks for a fresh start. One whose save is refused is an input lost.
    if (!hasFileFor(name)) return false;
    auto save = read(name);
    if (!save) {
        story_.log().error(
            fmt::format("Cannot restore '{}': {}; the story starts afresh", name, save.failure().message));
        story_.noteUnreadInput();
        return false;
    }
    scheduleRestore(name, std::move(*save));
    return true;
}

void Saves::scheduleRestore(const std::string& name, SavedStory save) {
    // Set before the task runs, so a capture in between already returns the incoming save.
    restoring_ = std::move(save);
    story_.scheduler().schedule(0, [this, name] { restoreTask(name); });
}

void Saves::restoreTask(const std::string& name) {
    // The reference is used across the yields below, so `restoring_` may be reset only after its
    // last use. Dereferencing the `vars` table and the audio relies on `SavedStory::read` having
    // refused saves where either is unusable.
    const auto& save = *restoring_;
    story_.vars().assign(*save.vars.table());
    // The states that own the sounds' clips and emitters make them only after the barrier.
    const auto sounds = *AudioManager::read(save.audio);
    story_.audio().createObjects(sounds);

    const auto& machines = story_.machines().list();
    for (std::size_t i = 0; i < machines.size(); ++i) {
        // Records are matched by index. A missing one is passed as nil, and a machine that finds
        // no state is run with a null pointer.
        const auto state = machines[i]->restore(i < save.machines.size() ? save.machines[i].record : Value());
        machines[i]->run(state ? *state : nullptr);
    }
    while (story_.machines().anyPreloading()) story_.tasks().yield();

    story_.restoreRenderGraph(save.renderGraph);
    if (const auto& rig = story_.cameras().maincamerarigcontroller; rig && !save.cameraRig.isNil()) {
        if (const auto restored = rig->restore(save.cameraRig); !restored)
            story_.log().error(restored.failure().message);
    }
    story_.audio().restore(sounds);
    checkpointId_ = save.checkpointId;
    autosaveId_ = save.autosaveId;
    lastFileLoaded_ = name;
    // Must come before the autosaves are scheduled, as their task leaves at once while a restore
    // is pending.
    restoring_.reset();
    scheduleAutosaves();
}

void Saves::loadNeighbour(int step) {
    std::vector<std::string> names;
    for (const auto& path : story_.host().fileSystem().getFilesInDirectory(saveFolder, "dat")) {
        names.push_back(std::filesystem::path(path).stem());
    }
    // An unknown last file, or a step past either end, does nothing. With three names and the
    // third one loaded, a step of 1 gives position 3 and stops.
    const auto last = std::ranges::find(names, lastFileLoaded_);
    const auto position = last - names.begin() + step;
    if (last == names.end() || position < 0 || position >= std::ssize(names)) return;

    const auto& name = names[static_cast<std::size_t>(position)];
    if (step > 0) story_.log().message("OOO: " + name);
    if (restore(name)) story_.log().message("Loaded: " + name + ".");
}

bool Saves::gotoCheckpoint(int id) {
    if (!Checkpoint(checkpointIndex_).exists(id)) return false;
    story_.restartWith([this] { story_.machines().run(); });
    return true;
}

}  // namespace storyrt
