/*
 * Fills the settings in two layers. read() lays a definition over the defaults, and
 * readAttributes() lays the values animated on a bone over whatever the fields hold by then, as
 * often as it is called. In both, a value that is not sane leaves its field as it was.
 */
#include "storyrt/camera/platform/platform_settings.hpp"

#include "storyrt/camera/shared/sane.hpp"

namespace storyrt {

PlatformSettings PlatformSettings::read(const Definition& def) {
    PlatformSettings settings;
    // The field is its own fallback: a definition without a usable focal length keeps the 50.
    const auto take = [](double& field, const Definition& value) { field = saneNumber(value, field); };

    const auto common = def["common"];
    take(settings.focalLength, common["focalLength"]);
    take(settings.nearClippingPlane, common["nearClippingPlane"]);
    take(settings.farClippingPlane, common["farClippingPlane"]);
    take(settings.orientationMode, common["orientationMode"]);

    const auto mono = def["mono"];
    take(settings.boomLength, mono["boomLength"]);
    take(settings.squash.positive, mono["squashPositive"]);
    take(settings.squash.negative, mono["squashNegative"]);

    const auto stereo = def["stereo"];
    take(settings.eyeDistance, stereo["eyeDistance"]);
    take(settings.ipdScalar, stereo["ipdScalar"]);
    // Has to come after ipdScalar is read, since that is the fallback: an ipdScalar of 2 with no
    // world scale given makes this 2 as well. A value at the top level goes before the two names
    // in the stereo group.
    settings.physicalToWorldScalar = settings.ipdScalar;
    take(settings.physicalToWorldScalar,
         def["physicalToWorldScalar"].orElse(stereo["physicalToWorldScalar"]).orElse(stereo["worldScalar"]));
    take(settings.fovScalar, stereo["fovScalar"]);
    take(settings.neckMultiplier, stereo["neckMultiplier"]);
    return settings;
}

void PlatformSettings::readAttributes(const host::Actor& model, int bone) {
    const auto take = [&](double& field, std::string_view name) {
        assignIfSane(field, model.getCustomAttribute(bone, name));
    };
    take(focalLength, "focalLength");
    take(nearClippingPlane, "nearClippingPlane");
    take(farClippingPlane, "farClippingPlane");
    take(orientationMode, "orientationMode");
    take(boomLength, "monoBoomLength");
    take(squash.positive, "monoSquashPositive");
    take(squash.negative, "monoSquashNegative");
    take(physicalToWorldScalar, "stereoWorldScalar");
    // Unlike in read(), a new value here does not carry over to physicalToWorldScalar, which has
    // its own attribute.
    take(ipdScalar, "stereoIpdScalar");
    take(fovScalar, "stereoFovScalar");
    take(neckMultiplier, "stereoNeckMultiplier");
}

Vector3 PlatformSettings::neckOffset() const {
    // The multiplier starts at 0, so there is no offset until the definition or the bone sets one.
    return neckToEye * (eyeDistance * physicalToWorldScalar * neckMultiplier);
}

}  // namespace storyrt
