/*
 * Reads a clip's definition into typed settings, filling each gap with a default.
 */
#include "storyrt/audio/clip_settings.hpp"

namespace storyrt {

ClipSettings readClipSettings(const Definition& clip) {
    if (!clip.table()) return {};
    // A key wins over a position: with both `looping` and a fourth item present, `looping` counts.
    const auto field = [&clip](std::string_view key, std::size_t position) { return clip[key].orElse(clip[position]); };
    ClipSettings settings{.range = {.uri = field("uri", 1).text(""),
                                    .startMS = field("startMS", 2).number(0),
                                    .stopMS = field("stopMS", 3).number(-1),
                                    .precache = field("precache", 5).flag()},
                          .looping = field("looping", 4).flag(),
                          .needsEmitter = clip["surround"].flag() || clip["multichannel"].flag()};
    // Without a table the clip has no quantization at all; a table without numbers gives offset 0
    // and interval 0.
    if (const auto quantization = field("quantization", 6); quantization.table()) {
        settings.quantization = Quantization{quantization["offset"].number(0), quantization["interval"].number(0)};
    }
    return settings;
}

}  // namespace storyrt
