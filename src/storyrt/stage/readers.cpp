/*
 * Translates definition entries into engine values, with defaults for missing fields, and applies
 * optional settings to lights and nodes.
 */
#include "storyrt/stage/readers.hpp"

namespace storyrt {

host::ClipRange readClipRange(const Definition& entry, bool syncByDefault) {
    return {.uri = entry[1].text(""),
            .startFrame = entry[2].number(0),
            .stopFrame = entry[3].number(0),
            .looping = entry[4].flag(),
            .sync = entry[5].flag(syncByDefault)};
}

Vector3 readRgb(const Definition& color) {
    // The `r` key decides: with it the value is read as a colour and its alpha is dropped, without
    // it as a vector.
    if (color.value()["r"].isNil()) return color.vector3();
    const auto rgba = color.color(Color::black);
    return {rgba.r, rgba.g, rgba.b};
}

void applyLightShape(host::Light& light, const Definition& def) {
    // A range with only its first number sets the second to 0.
    if (const auto range = def["range"]) light.setRange(range[1].number(0), range[2].number(0));
    if (const auto angle = def["spotAngle"]) light.setSpotAngle(angle[1].number(0), angle[2].number(0));
    if (const auto wrap = def["wrap"].number()) light.setWrap(*wrap);
}

void applyViewFilter(host::Transform& node, const Definition& def) {
    if (const auto flags = def["viewFlags"].number()) node.setViewFlags(toBits(*flags));
    for (const auto& tag : def["viewTags"].texts()) node.addViewTag(tag);
}

}  // namespace storyrt
