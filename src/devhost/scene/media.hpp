/*
 * Gives sounds and videos a timeline: each wraps a Playhead, its setters move that playhead or
 * record what they were given, and advance() carries it on by the seconds that have passed. Sound
 * counts in milliseconds and VideoPlayer in seconds, so a position from one means nothing to the
 * other until it is converted.
 */
#pragma once

#include <limits>

#include "devhost/scene/context.hpp"
#include "devhost/scene/playhead.hpp"
#include "storyrt/host/video_player.hpp"

namespace devhost {

class Sound final : public Owned<host::Sound> {
public:
    Sound(SceneContext& context, std::string_view name, host::SoundSource source);

    // The casts here and in the setter work because PlayState takes its values from the host's own
    // constants.
    host::PlayState getPlayState() const override { return static_cast<host::PlayState>(playhead_.state); }
    void setPlayState(host::PlayState state) override { playhead_.state = static_cast<PlayState>(state); }
    double getDuration() const override { return playhead_.length; }
    double getSeekPosition() const override { return playhead_.position; }
    // Moves the position only; the play state and the count of complete loops stay as they are.
    void setSeekPosition(double milliseconds) override { playhead_.seek(milliseconds); }

    // Time comes in as seconds, so advance(0.5) moves the playhead by 500.
    void advance(double seconds) { playhead_.advance(seconds * 1000); }

    const host::SoundSource& source() const { return source_; }
    /// In milliseconds from the start of the asset.
    const Playhead& playhead() const { return playhead_; }

private:
    host::SoundSource source_;
    Playhead playhead_;
};

class DeprecatedAudioEmitter final : public Owned<host::DeprecatedAudioEmitter> {
public:
    /// Its sounds join `sounds`, whose owner moves them on.
    DeprecatedAudioEmitter(SceneContext& context, Roster<Sound>& sounds)
        : Owned(context.objects, "emitter"), context_(context), sounds_(sounds) {}

    Handle<host::Sound> addSound(std::string_view name, const host::SoundSource& source) override;

private:
    // Both references are kept, so the context and the roster must outlive the emitter.
    SceneContext& context_;
    Roster<Sound>& sounds_;
};

/// Its name is the URI that it was made with. A video has no end until it is given a range.
class VideoPlayer final : public Owned<host::VideoPlayer> {
public:
    struct State {
        Value projection;
        std::string uri;
        std::string mimeType;
        std::optional<host::VideoClip> clip;
        std::optional<Vector4> color;
        Handle<host::Camera> camera;
        Handle<host::Sound> sound;
    };

    // The braces fill the first member of State, so `projection` has to stay first there. The URI
    // goes to the base as the name, and state.uri is not filled here.
    VideoPlayer(Objects& objects, std::string_view uri, const Value& projection)
        : Owned(objects, uri), state{projection} {}

    void setVideo(std::string_view uri, std::string_view mimeType) override;
    void setVideoClip(const host::VideoClip& clip) override;
    double getFrameRate() const override { return 30; }
    void setColor(const Vector4& tint) override { state.color = tint; }
    void setCamera(const Handle<host::Camera>& camera) override { state.camera = camera; }
    void setSound(const Handle<host::Sound>& sound) override { state.sound = sound; }

    void setLooping(bool looping) override { playhead_.looping = looping; }
    void setLoopRange(double start, double length) override;
    void seek(double position) override { playhead_.seek(position); }
    // Changes the state alone: playback goes on from the current position, without a rewind.
    // stop() leaves the position too.
    void play() override { playhead_.state = PlayState::Playing; }
    void pause() override { playhead_.state = PlayState::Paused; }
    void stop() override { playhead_.state = PlayState::Stopped; }

    void advance(double seconds) { playhead_.advance(seconds); }
    /// In seconds.
    const Playhead& playhead() const { return playhead_; }

    State state;

private:
    // With an infinite length, Playhead::advance() returns before its end-of-range code, so
    // looping has no effect yet.
    Playhead playhead_{.length = std::numeric_limits<double>::infinity()};
};

}  // namespace devhost
