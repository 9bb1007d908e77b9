/*
 * Sets up the playheads of sounds and videos from the range that each is given.
 */
#include "devhost/scene/media.hpp"

namespace devhost {

Sound::Sound(SceneContext& context, std::string_view name, host::SoundSource source)
    : Owned(context.objects, name), source_(std::move(source)) {
    const double start = finiteOrZero(source_.start);
    const double whole = context.assets.soundMilliseconds(source_.uri);
    // A negative end stands for the whole sound. Start 500 in one of 2000 ms then gives a length
    // of 1500.
    const double end = source_.end < 0 ? whole : finiteOrZero(source_.end);
    playhead_ = {.position = start, .start = start, .length = end - start, .looping = source_.looping};
}

Handle<host::Sound> DeprecatedAudioEmitter::addSound(std::string_view name, const host::SoundSource& source) {
    auto& sound = makePart<Sound>(context_, name, source);
    sounds_.add(sound);
    return &sound;
}

void VideoPlayer::setVideo(std::string_view uri, std::string_view mimeType) {
    state.uri = uri;
    state.mimeType = mimeType;
}

void VideoPlayer::setVideoClip(const host::VideoClip& clip) {
    state.clip = clip;
    setLooping(clip.looping.present());
    // The clip names its end, the playhead a length: 2 to 5 becomes start 2 and length 3.
    setLoopRange(clip.start, clip.end - clip.start);
    seek(clip.start);
}

void VideoPlayer::setLoopRange(double start, double length) {
    playhead_.start = finiteOrZero(start);
    playhead_.length = finiteOrZero(length);
}

}  // namespace devhost
