#pragma once

#include <optional>
#include <string_view>

namespace storyrt {

/// The name of a clip, taken apart: "TABLE:CLIP" for a clip of an audio table, or else the name of an audio clip.
struct ClipId {
    /// It is split at the last colon that has text on both sides.
    static constexpr ClipId parse(std::string_view id) {
        const auto colon = id.substr(0, id.size() - 1).rfind(':');
        if (colon == std::string_view::npos || colon == 0) return {id, std::nullopt};
        return {id.substr(0, colon), id.substr(colon + 1)};
    }

    std::string_view object;                ///< The story object: the table, or the clip itself.
    std::optional<std::string_view> entry;  ///< The clip within the table.
};

}  // namespace storyrt
