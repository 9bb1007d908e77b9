/*
 * Works out how far the eye lies from its origin for a given view, as a squashed boom, as a neck
 * with a share of that boom, or as nothing at all, and reports the length before and after
 * squashing with it.
 */
#include "storyrt/camera/rig/boom.hpp"

#include "storyrt/camera/shared/neck.hpp"

namespace storyrt {
namespace {

/// What a neck counts as where a boom's length is asked for.
constexpr double neckBoomLength = 0.01;

}  // namespace

Boom computeBoomSquashVector(const Quaternion& view, double pitch, double length,
                             const std::optional<BoomSquash>& squash) {
    const double squashed = squash ? squash->apply(length, pitch) : length;
    // A length of 10 without a squash gives {0, 0, -10}, turned by the view; a negative length
    // puts the eye on the other side.
    return {Vector3{0, 0, -squashed}.rotateBy(view), length, squashed, {}};
}

Boom computeFeltvaneNeckVector(const Quaternion& view, const Boom& boom, double neckScale, double boomScaler) {
    const Vector3 neck = neckToEye * (usualEyeDistance * neckScale);
    // Takes back the neck's height, so a level view leaves the eye as high as it was without a
    // neck.
    const Vector3 pivot{0, -neck.y, 0};
    if (boomScaler == 0) return {neck.rotateBy(view), neckBoomLength, neckBoomLength, pivot};
    return {boom.vector * boomScaler + neck.rotateBy(view), boom.boomLengthOriginal * boomScaler,
            boom.boomLengthSquashed * boomScaler, pivot};
}

Boom computeHMDNeckVector() {
    return {{}, neckBoomLength, neckBoomLength, {}};
}

}  // namespace storyrt
