#pragma once

#include "storyrt/host/host.hpp"
#include "storyrt/story/saves/serializer.hpp"

namespace storyrt {

/// The size of the picture beside a save or a checkpoint, as a share of the surface's.
constexpr double defaultThumbnailScale = 0.25;

/// What the older checkpoint files of one runtime share.
struct CheckpointIndex {
    host::Host& host;
    const Log& log;
    int lastId = 0;
    /// Each name leads to the list of its id, and each id to the list of its name.
    Value map = Table::make();
};

/// A checkpoint in the older form: a data file, a thumbnail and an index in the working folder. Stories write saves.
class Checkpoint {
public:
    /// An empty one, for `exists` and `load`.
    explicit Checkpoint(CheckpointIndex& index) : index_(index) {}
    /// Takes the next id. The name loses its white space.
    Checkpoint(CheckpointIndex& index, std::string name, std::string caption = {});

    const std::string& name() const { return name_; }
    const std::string& caption() const { return caption_; }
    int id() const { return id_; }

    void store(std::string tag, Value value) { data_.store(std::move(tag), std::move(value)); }
    Value access(std::string_view tag) const { return data_.access(tag); }

    /// Names in the working folder.
    std::string indexFile() const;
    std::string dataFile(int id) const;
    static std::string thumbnailFile(int id);

    /// Writes the three files, when forced or when the setting `generateCheckpoints` is on. True when it has.
    bool save(bool force = false) const;
    bool exists(int id) const;
    /// Reads the index, and the checkpoint of that id into this one. False when there is no usable one.
    bool load(int id);

private:
    std::string pathOf(const std::string& file) const;
    bool write(const Table& content, const std::string& file) const;
    bool saveCheckpointDataFile() const;
    void loadIndexFile();
    bool loadCheckpointDataFile(int id);

    CheckpointIndex& index_;
    std::string name_;
    std::string caption_;
    int id_ = 0;
    Serializer data_;
};

}  // namespace storyrt
