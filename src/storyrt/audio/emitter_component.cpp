/*
 * Creates an engine emitter from the object's definition and keeps it at the object's world pose.
 * The constructor reads the settings, asks the engine for an emitter and completes the definition.
 * Each late update then sends the pose, the first one also sends the effect parameters, and a
 * debug drawing follows when the flags ask for it. Where there is no emitter, updates and release
 * do nothing.
 */
#include "storyrt/audio/emitter_component.hpp"

#include <utility>

#include <fmt/core.h>

#include "storyrt/foundation/table.hpp"
#include "storyrt/host/render_debug.hpp"
#include "storyrt/math/scalar.hpp"
#include "storyrt/stage/stage.hpp"

namespace storyrt {
namespace {

// `ensure` gives the lists a place in the definition, so that later code can index into them.
void complete(Table& def, std::string_view spatialType) {
    def.set("spatialType", spatialType);
    def.set("emitterType", spatialType);
    def.ensure("distanceAttenuation");
    def.ensure("angularAttenuation");
    Table& motion = def.ensure("motionSimulation");
    for (const auto* list : {"viscosity", "attenuation", "doppler", "phase", "reverb"}) motion.ensure(list);
}

/// From 1 at the least range to 0 at the greatest.
double nearness(const Attenuation& range, double distance) {
    // Equal ranges would divide by zero below, so they act as a hard step. Otherwise the fall is
    // linear: with ranges 2 and 10, a distance of 4 gives 1 - 2/8 = 0.75.
    if (range.minRange == range.maxRange) return distance <= range.minRange ? 1 : 0;
    return 1 - math::saturate((distance - range.minRange) / (range.maxRange - range.minRange));
}

// Both comparisons are strict, so a distance exactly on either range is blended and not given a
// fixed color.
Color debugColor(const Attenuation& range, double distance) {
    if (distance < range.minRange) return Color::cyan;
    if (distance > range.maxRange) return {0.8, 0.8, 0.8, 0.2};
    return Color::lerp(nearness(range, distance), {0, 0, 0.5, 0.5}, {0, 0.8, 0.8, 0.75});
}

}  // namespace

// The initializers depend on the order of the members: `emitter_` needs both `native_` and
// `settings_`.
AudioEmitterComponent::AudioEmitterComponent(const ComponentContext& context)
    : Component(context),
      native_(stage().host().audioManager()),
      settings_(EmitterSettings::read(def())),
      emitter_(native_.addEmitter(settings_.type, true)) {
    // The settings are read by now, so a definition without a `spatialType` receives the "2.5D"
    // that was really used.
    if (Table* record = def().table()) complete(*record, settings_.spatialType);
    if (!emitter_) stage().log().error("Failed to create " + settings_.name);
}

// A component that was replaced, or inactive, is not told when its object goes.
AudioEmitterComponent::~AudioEmitterComponent() {
    // The object may have run `onDestroy` before; the handle is then empty and this second call
    // does nothing.
    AudioEmitterComponent::onDestroy();
}

void AudioEmitterComponent::onLateUpdate() {
    if (!emitter_) return;
    sync();
    const DebugFlags& debug = stage().debug();
    if (debug.overlay && (debug.audioEmitters || settings_.debug)) renderDebug();
}

void AudioEmitterComponent::onDestroy() {
    if (emitter_) native_.destroyEmitter(*emitter_);
}

// Needs a live emitter, which `onLateUpdate` has checked.
void AudioEmitterComponent::sync() {
    const SRT pose = object().node()->getWorld();
    native_.setEmitterPosition(*emitter_, pose.position);
    native_.setEmitterRotation(*emitter_, pose.rotation);
    // The flag is set in the same step as it is tested, so the effects go out once, after the
    // first pose.
    if (std::exchange(initd_, true)) return;
    for (const auto& [slot, id, value] : settings_.effects) native_.setEffectParameter(*emitter_, slot, id, value);
}

void AudioEmitterComponent::renderDebug() const {
    const auto& camera = stage().maincamera();
    if (!camera || !camera->node()) return;

    const Attenuation& range = settings_.distance;
    const Vector3 position = object().node()->getWorld().position;
    const Vector3 toCamera = camera->node()->getWorld().position - position;
    const double distance = toCamera.length();
    const host::TextStyle style{.color = debugColor(range, distance), .align = host::Align::center};

    auto& drawing = stage().host().renderDebug();
    // Without a curve both ranges have been read as 0, so there are no circles to show and a "+"
    // marks the spot.
    if (range.curve == host::ERolloffCurve_None) {
        drawing.label(position, style, "+");
    } else {
        drawing.circle(position, range.minRange, toCamera.normalized(), style.color);
        drawing.circle(position, range.maxRange, toCamera.normalized(), style.color);
    }
    drawing.label(position, style,
                  fmt::format("{}\n(Dist={:.2f},Atten={:.2f})", settings_.name, distance, nearness(range, distance)));
}

// The presence of `emitterType` decides, not its value. Type and lists are overwritten, while the
// old fields stay in the table.
bool AudioEmitterComponent::deprecated(Table& def) {
    if (!def.field("emitterType").present()) return false;
    def.set("spatialType", "2.5D");
    def.set("distanceAttenuation", Table::list({"Linear", def.field("innerRadius"), def.field("outerRadius"), 0, 1}));
    def.set("angularAttenuation", Table::list({"Linear", def.field("innerAngle"), def.field("outerAngle"), 0, 1}));
    return true;
}

}  // namespace storyrt
