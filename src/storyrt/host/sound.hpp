#pragma once

#include "storyrt/host/constants.hpp"
#include "storyrt/host/object.hpp"

namespace storyrt::host {

/// A sound of the engine's older audio interface, which videos still use. Times are in milliseconds.
class Sound : public Object {
public:
    virtual PlayState getPlayState() const = 0;
    virtual void setPlayState(PlayState state) = 0;
    virtual double getDuration() const = 0;
    virtual double getSeekPosition() const = 0;
    virtual void setSeekPosition(double milliseconds) = 0;

    virtual void stop() { setPlayState(PS_STOPPED); }
    virtual void pause() { setPlayState(PS_PAUSED); }
    virtual void play() { setPlayState(PS_PLAYING); }
    virtual bool isPlaying() const { return getPlayState() == PS_PLAYING; }
    virtual double getDurationSeconds() const { return getDuration() / 1000; }
    virtual double getSeekPositionSeconds() const { return getSeekPosition() / 1000; }
};

struct SoundSource {
    std::string uri;
    double start = 0;
    double end = -1;  ///< -1 is the end of the asset.
    bool looping = false;
    bool streaming = false;
};

/// Its sounds go with it.
class DeprecatedAudioEmitter : public Object {
public:
    virtual Handle<Sound> addSound(std::string_view name, const SoundSource& source) = 0;
};

}  // namespace storyrt::host
