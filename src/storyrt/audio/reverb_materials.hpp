/*
 * Ties the engine's room materials to the names that text uses for them. The table is ordered by
 * enum value, so an index into it is the material itself and no second mapping is needed. The
 * lookup walks the table and turns the index that matches into the enum, or reports that there is
 * none. Both are constexpr, so a name can also be resolved while compiling.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "storyrt/host/constants.hpp"

namespace storyrt {

/// The name of each `host::RoomMaterial`, at the position of its value.
inline constexpr auto reverbMaterialNames = std::to_array<std::string_view>({"Transparent",
                                                                             "AcousticCeilingTiles",
                                                                             "BrickBare",
                                                                             "BrickPainted",
                                                                             "ConcreteBlockCoarse",
                                                                             "ConcreteBlockPainted",
                                                                             "CurtainHeavy",
                                                                             "FiberGlassInsulation",
                                                                             "GlassThin",
                                                                             "GlassThick",
                                                                             "Grass",
                                                                             "LinoleumOnConcrete",
                                                                             "Marble",
                                                                             "Metal",
                                                                             "ParquetOnConcrete",
                                                                             "PlasterRough",
                                                                             "PlasterSmooth",
                                                                             "PlywoodPanel",
                                                                             "PolishedConcreteOrTile",
                                                                             "Sheetrock",
                                                                             "WaterOrIceSurface",
                                                                             "WoodCeiling",
                                                                             "WoodPanel",
                                                                             "Uniform"});
// Uniform must stay the last material: with 24 names its value has to be 23. A name added or
// dropped stops the build, but two names that trade places still pass, so check the order by hand.
static_assert(reverbMaterialNames.size() == host::ROOM_MATERIAL_UNIFORM + 1);

/// The letter case counts.
constexpr std::optional<host::RoomMaterial> getReverbMaterial(std::string_view name) {
    // The index becomes the result, so "Metal", the fourteenth name, gives the material with value
    // 13.
    for (std::size_t value = 0; value < reverbMaterialNames.size(); ++value) {
        if (reverbMaterialNames[value] == name) return static_cast<host::RoomMaterial>(value);
    }
    // An unknown or empty name ends here, as does "metal" in lower case, and the caller must
    // handle the empty result.
    return std::nullopt;
}

}  // namespace storyrt
