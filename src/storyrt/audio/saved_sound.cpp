/*
 * Packs a playing sound into a plain list for the save and unpacks it again, relying on both
 * directions using the same field order.
 */
#include "storyrt/audio/saved_sound.hpp"

#include "storyrt/foundation/table.hpp"

namespace storyrt {

Value SavedSound::record() const {
    return Table::list({clipId, masterClipId, emitterId, timePosition, pan, volume, intervalScalar});
}

// Positions count from 1 and must match the order in record().
Result<SavedSound> SavedSound::read(const Value& record) {
    const auto clip = record[1].text();
    const auto master = record[2].text();
    const auto emitter = record[3].text();
    const auto position = record[4].number();
    const auto balance = record[5].number();
    const auto loudness = record[6].number();
    const auto scalar = record[7].number();
    // One missing or mistyped field rejects the whole record, so no half-filled sound is returned.
    if (!clip || !master || !emitter || !position || !balance || !loudness || !scalar) {
        return Failure{"a saved sound must be a list of three texts and four numbers"};
    }
    return SavedSound{
        std::string(*clip), std::string(*master), std::string(*emitter), *position, *balance, *loudness, *scalar};
}

}  // namespace storyrt
