#pragma once

#include <set>

#include "storyrt/foundation/protected_paths.hpp"
#include "storyrt/story/saves/checkpoint.hpp"
#include "storyrt/story/saves/saved_story.hpp"

namespace storyrt {

class Story;

/// Saves the story to "saves/NAME.dat" and restores it from there. A failure is in the log, and changes nothing.
/// The counters outlast restarts.
class Saves {
public:
    struct Options {
        bool thumbnail = false;
        double thumbnailScale = defaultThumbnailScale;
        Value userinfo;
    };

    explicit Saves(Story& story);

    /// Adds the saves, the checkpoints and their thumbnails below the working folder.
    static void protect(ProtectedPaths& paths, const std::string& workingFolder);

    /// True when the data file was written. A name holds neither a path separator nor "..".
    bool save(const std::string& name, const Options& options);
    /// Starts the story again from a save, once all of that has proved usable. Not from inside a task.
    bool restore(const std::string& name);

    bool saveCheckpoint(std::string_view label, const Value& caption = {});
    /// The name of the save, when it was written.
    std::optional<std::string> quickSave();
    /// The quick save of this run, or else the one that `Persist` remembers.
    std::optional<std::string> quickSaveToLoad();
    bool quickLoad();

    /// Restore the neighbour, in the engine's listing, of the save that was restored last.
    void loadNextSaveFile() { loadNeighbour(1); }
    void loadPrevSaveFile() { loadNeighbour(-1); }

    /// Starts the story afresh when there is an older checkpoint file of that id; its content cannot be restored.
    bool gotoCheckpoint(int id);
    void nextCheckpoint() { gotoCheckpoint(1); }
    void prevCheckpoint() { gotoCheckpoint(-1); }
    CheckpointIndex& checkpointIndex() { return checkpointIndex_; }

    /// True from the request until the machines, the camera and the audio stand as they were saved.
    bool isRestoring() const { return restoring_.has_value(); }
    const std::optional<std::string>& lastFileLoaded() const { return lastFileLoaded_; }

private:
    friend Story;

    /// The story's steps of starting and terminating.
    /// The files that writers killed half way through a save left behind.
    void removeAbandonedWrites() const;
    void scheduleAutosaves();
    bool scheduleRestoreOfLoadFile(const std::string& name);
    void abandonRestore() { restoring_.reset(); }

    Result<std::string> pathOf(const std::string& name) const;
    /// Whether anything stands where that save would lie, even where it may not be read from.
    bool hasFileFor(const std::string& name) const;
    /// The number after that one in a series of saves, up to the largest that a save file holds.
    int following(int number, std::string_view series);
    SavedStory capture() const;
    Result<SavedStory> read(const std::string& name) const;
    void scheduleRestore(const std::string& name, SavedStory save);
    void restoreTask(const std::string& name);
    void autosaveTask();
    /// The engine's, where that is a positive number of seconds.
    double autosaveInterval();
    void loadNeighbour(int step);

    Story& story_;
    CheckpointIndex checkpointIndex_;
    std::optional<SavedStory> restoring_;
    std::optional<int> checkpointId_;  ///< Of the last checkpoint.
    std::optional<int> autosaveId_;    ///< Of the next autosave.
    std::optional<int> quicksaveId_;   ///< Of the last quick save.
    std::optional<std::string> lastFileLoaded_;
    bool warnedOfInterval_ = false;
    std::set<std::string, std::less<>> fullSeries_;  ///< Those that have reached the largest number.
};

}  // namespace storyrt
