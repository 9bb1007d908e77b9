#pragma once

#include <map>

#include "storyrt/host/host.hpp"
#include "storyrt/host/scene.hpp"
#include "storyrt/stage/definition_tree.hpp"

namespace storyrt {

/// A 360-degree video player with its sound track, if it has one.
struct Video {
    Handle<host::VideoPlayer> player;
    Handle<host::DeprecatedAudioEmitter> emitter;
    Handle<host::Sound> sound;
};

/// The story's video players: one for each URI that its video definitions name.
class Videos {
public:
    using ByUri = std::map<std::string, Video, std::less<>>;

    void create(host::Host& host, DefinitionTree& definitions, host::Scene& scene, const Handle<host::Camera>& camera);
    void destroy();

    /// Without a player when there is none for that URI.
    Video find(std::string_view uri) const;
    const ByUri& all() const { return videos_; }

private:
    ByUri videos_;
};

}  // namespace storyrt
