/*
 * Writes and reads numbered checkpoints in the working folder. Creating one takes the next number
 * and enters it in the index that checkpoints share. Saving writes the index, the data table and a
 * thumbnail; loading takes in the index first and then the data, whose outcome alone decides the
 * result.
 */
#include "storyrt/story/saves/checkpoint.hpp"

#include <cctype>

#include <fmt/core.h>

#include "storyrt/foundation/files.hpp"
#include "storyrt/foundation/table_text.hpp"
#include "storyrt/host/file_system.hpp"
#include "storyrt/host/module_loader.hpp"
#include "storyrt/host/render_manager.hpp"

namespace storyrt {
namespace {

// The first entry of a data file; loading refuses a file that holds another number there.
constexpr double fileVersion = 0;

}  // namespace

// The white space goes before the name becomes a key. With 4 as the last id, "my save" is entered
// as "mysave" leading to {5}, and 5 leading to {"mysave"}. Adding 1.0 makes the sum a double, so
// it cannot overflow an int.
Checkpoint::Checkpoint(CheckpointIndex& index, std::string name, std::string caption)
    : index_(index), name_(std::move(name)), caption_(std::move(caption)), id_(toInt(index.lastId + 1.0)) {
    std::erase_if(name_, [](unsigned char c) { return std::isspace(c); });
    index.lastId = id_;
    index.map.table()->set(name_, Table::list({id_}));
    index.map.table()->set(id_, Table::list({name_}));
}

std::string Checkpoint::indexFile() const {
    return fmt::format("_cp_index{}", index_.host.moduleLoader().extension());
}

std::string Checkpoint::dataFile(int id) const {
    return fmt::format("_cp_{}{}", id, index_.host.moduleLoader().extension());
}

std::string Checkpoint::thumbnailFile(int id) {
    return fmt::format("_cp_{}.tga", id);
}

std::string Checkpoint::pathOf(const std::string& file) const {
    return index_.host.fileSystem().workingFolder() + "/" + file;
}

bool Checkpoint::save(bool force) const {
    if (!force && !index_.host.platform().generateCheckpoints) return false;
    // The three writes are attempted in any case, so a failed index does not hold back the data.
    // The result is true only when they all succeed.
    const bool indexed = write(*index_.map.table(), indexFile());
    const bool written = saveCheckpointDataFile();
    const auto thumbnail = index_.host.renderManager().captureThumbnail(thumbnailFile(id_), defaultThumbnailScale);
    if (!thumbnail) index_.log.warning(thumbnail.failure().message);
    return indexed && written && thumbnail;
}

bool Checkpoint::write(const Table& content, const std::string& file) const {
    if (serialize(content, pathOf(file))) return true;
    index_.log.warning("Could not save checkpoint, file could not be written: " + file);
    return false;
}

bool Checkpoint::saveCheckpointDataFile() const {
    // Loading reads these entries by position, 1 to 5, so their order is part of the file format.
    if (!write(*Table::list({fileVersion, name_, id_, caption_, data_.toList()}), dataFile(id_))) return false;
    index_.log.message("Checkpoint saved: " + dataFile(id_));
    return true;
}

bool Checkpoint::exists(int id) const {
    return static_cast<bool>(readFile(pathOf(dataFile(id))));
}

bool Checkpoint::load(int id) {
    index_.log.message(fmt::format("Checkpoint:load: {}", id));
    loadIndexFile();
    return loadCheckpointDataFile(id);
}

void Checkpoint::loadIndexFile() {
    // The map is replaced only by a table, since `save` dereferences it as one. Otherwise the
    // current map stays.
    if (const auto map = readTableFile(pathOf(indexFile())); map && map->table()) {
        index_.map = *map;
    } else {
        index_.log.warning("Could not save checkpoint index file: " + indexFile());
    }
}

bool Checkpoint::loadCheckpointDataFile(int id) {
    const auto file = dataFile(id);
    index_.log.message("filename: " + file);
    if (!exists(id)) {
        index_.log.warning("Could not load checkpoint, file was not found: " + file);
        return false;
    }

    const auto parsed = readTableFile(pathOf(file));
    // A file that does not parse becomes an empty value and is refused by the check below. The
    // members change only after that check has passed.
    const Value content = parsed ? *parsed : Value();
    const auto data = Serializer::fromList(content[5]);
    if (content[1] != fileVersion || !data) {
        index_.log.warning("Could not load checkpoint, '" + file +
                           "' is an older version and needs to be regenerated.");
        return false;
    }
    name_ = toText(content[2]);
    id_ = toInt(content[3].number().value_or(id));
    caption_ = toText(content[4]);
    data_ = *data;
    // New checkpoints number on from the loaded one: after 3 comes 4.
    index_.lastId = id_;
    index_.log.message("Checkpoint file loaded: " + file);
    return true;
}

}  // namespace storyrt
