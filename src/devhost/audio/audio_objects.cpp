/*
 * Moves volume, pan, pitch and playback position on in steps of milliseconds.
 */
#include "devhost/audio/audio_objects.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace devhost {

void Ramp::start(double goal, double milliseconds) {
    if (!std::isfinite(goal)) return;
    goal_ = goal;
    remaining_ = milliseconds > 0 ? milliseconds : 0;
    // A step of zero applies a goal without a duration at once, and leaves a timed one at its
    // present value.
    advance(0);
}

void Ramp::advance(double milliseconds) {
    // Once nothing remains the goal is taken exactly, which also avoids dividing by zero. From 0
    // to 1 in 10 ms, a step of 4 gives 0.4 and leaves 6.
    value_ = milliseconds < remaining_ ? std::lerp(value_, goal_, milliseconds / remaining_) : goal_;
    remaining_ = std::max(remaining_ - milliseconds, 0.0);
}

AudioSound::AudioSound(host::SoundRange source, double assetMilliseconds) : range(std::move(source)) {
    const double start = std::clamp(finiteOrZero(range.startMS), 0.0, assetMilliseconds);
    const double stop = range.stopMS >= 0 ? std::clamp(range.stopMS, start, assetMilliseconds) : assetMilliseconds;
    playhead = {.position = start, .start = start, .length = stop - start};
}

void AudioSound::advance(double milliseconds) {
    const double pitchBefore = pitch.value();
    for (Ramp* ramp : {&volume, &pan, &pitch}) ramp->advance(milliseconds);
    // The mean pitch stands for the whole step: rising from 1 to 2 over 100 ms moves the playhead
    // 150 ms. A negative mean holds it still.
    playhead.advance(milliseconds * std::max(std::midpoint(pitchBefore, pitch.value()), 0.0));
}

}  // namespace devhost
