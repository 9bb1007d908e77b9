/*
 * Owns the story's video players, keyed by URI. `create` makes them with their sound tracks,
 * `find` hands out handles to them, and `destroy` ends them all, so they outlast the objects that
 * show them.
 */
#include "storyrt/stage/videos.hpp"

namespace storyrt {
namespace {

void addSoundTrack(Video& video, host::Host& host, const Definition& clip) {
    video.emitter = host.createDeprecatedAudioEmitter();
    // Without an emitter the video stays in use, only silent.
    if (!video.emitter) return;
    video.sound = video.emitter->addSound(clip.key(), {.uri = clip["uri"].text("")});
    video.player->setSound(video.sound);
}

}  // namespace

void Videos::create(host::Host& host, DefinitionTree& definitions, host::Scene& scene,
                    const Handle<host::Camera>& camera) {
    definitions.category("videos");
    for (const auto& def : definitions["videos"].entries()) {
        const auto uri = def["videoUri"].text();
        // The first definition of a URI wins; later ones share its player, and their projection
        // and sound track are not read.
        if (!uri || videos_.contains(*uri)) continue;

        Video video{scene.createVideoPlayer(*uri, def["projection"].value())};
        // A failed player is not stored, so a later definition with the same URI tries again.
        if (!video.player) continue;
        // A `.mpd` ending marks a DASH manifest; everything else is announced as MP4.
        video.player->setVideo(*uri, uri->ends_with(".mpd") ? "application/dash+xml" : "video/mp4");
        video.player->setColor(Vector4::one);
        video.player->setCamera(camera);
        if (const auto clipName = def["audioClip"].text()) {
            if (const auto clip = definitions["audioclips"][*clipName]) addSoundTrack(video, host, clip);
        }
        videos_.emplace(*uri, std::move(video));
    }
}

void Videos::destroy() {
    for (const auto& [uri, video] : videos_) {
        if (video.player) video.player->destroy();
        if (video.emitter) video.emitter->destroy();
    }
    videos_.clear();
}

Video Videos::find(std::string_view uri) const {
    const auto entry = videos_.find(uri);
    return entry == videos_.end() ? Video{} : entry->second;
}

}  // namespace storyrt
