/*
 * Moves a position through a range, wrapping or stopping at the end.
 */
#include "devhost/scene/playhead.hpp"

#include <algorithm>

namespace devhost {

double finiteOrZero(double number) {
    return std::isfinite(number) ? number : 0;
}

void Playhead::advance(double amount) {
    if (!playing()) return;
    seek(position + amount);
    if (position < start + length) return;

    const bool repeats = looping && length > 0;
    // One step may complete several loops: with start 0 and length 10, going from 8 by 25 reaches
    // 33, which counts 3 and wraps to 3.
    loops += repeats ? std::max(1.0, std::floor((position - start) / length)) : 1;
    if (repeats && !(maxLoops > 0 && loops >= maxLoops)) {
        seek(start + std::fmod(position - start, length));
    } else {
        loops = repeats ? maxLoops : loops;
        seek(start + std::max(length, 0.0));
        state = PlayState::Stopped;
    }
}

void Playhead::seek(double target) {
    position = finiteOrZero(target);
}

}  // namespace devhost
