/*
 * Translates an emitter's definition into the list of effect parameters that its type of emitter
 * takes. `read` picks the type and the distance attenuation, `readRuns` gathers all values into
 * runs, and `effectsOf` walks the `pushes` table to pair each value with a slot and a parameter
 * id. A run holds values only, so its order must match the engine's consecutive ids, counted from
 * the first id in its row. An unknown `spatialType` ends with no effects.
 */
#include "storyrt/audio/emitter_settings.hpp"

#include <array>
#include <initializer_list>
#include <utility>

#include "storyrt/math/scalar.hpp"

namespace storyrt {
namespace {

using namespace host;

/// The values of parameters whose ids follow each other.
using Run = std::vector<double>;

// All runs are filled whatever the emitter's type; the rows of `pushes` select the ones that are
// sent.
struct Runs {
    Run positionalPanning, binauralBypass, occlusion, occlusionForced, reverbMix;
    Run distance, angular, surroundAngular;
    Run viscosity, attenuation, doppler, phase, reverb;
};

// Sends one run to one slot: `first` is the id of the run's first value, and each further value
// takes the next id.
struct Push {
    EmitterType type;
    int slot;
    EffectParameter first;
    Run Runs::*values;
};

// The order of the rows within a type is the order of sending. A run may serve several types, as
// `distance` does, with a different first id for each.
constexpr auto pushes = std::to_array<Push>({
    {MEMITTERTYPE_2D, -1, MEMITRP_2D_PANPOS_ENABLED, &Runs::positionalPanning},
    {MEMITTERTYPE_2D, -1, MEMITRP_2D_LINEAR_DIST_MIN, &Runs::distance},
    {MEMITTERTYPE_2D, -1, MEMITRP_2D_ANGULAR_ANGLE_MIN, &Runs::angular},
    {MEMITTERTYPE_2D, -1, MEMITRP_2D_REVERB_WETDRY_MIX, &Runs::reverbMix},

    {MEMITTERTYPE_3D, 3, MEMITRP_3D_PANPOS_ENABLED, &Runs::positionalPanning},
    {MEMITTERTYPE_3D, 3, MEMITRP_3D_HRTF_BYPASS, &Runs::binauralBypass},
    {MEMITTERTYPE_3D, 3, MEMITRP_3D_LINEAR_DIST_MIN, &Runs::distance},
    {MEMITTERTYPE_3D, 3, MEMITRP_3D_ANGULAR_ANGLE_MIN, &Runs::angular},
    {MEMITTERTYPE_3D, 3, MEMITRP_3D_REVERB_WETDRY_MIX, &Runs::reverbMix},
    {MEMITTERTYPE_3D, 0, MEMITRP_3DMOSIM_ViscosityOn, &Runs::viscosity},
    {MEMITTERTYPE_3D, 0, MEMITRP_3DMOSIM_AttenuationOn, &Runs::attenuation},
    {MEMITTERTYPE_3D, 0, MEMITRP_3DMOSIM_DopplerOn, &Runs::doppler},
    {MEMITTERTYPE_3D, 0, MEMITRP_3DMOSIM_PhaseOn, &Runs::phase},
    {MEMITTERTYPE_3D, 1, MEMITRP_3DMOSIM_ReverbOn, &Runs::reverb},
    {MEMITTERTYPE_3D, 2, MEMITRP_OCCLUSION_ENABLED, &Runs::occlusion},
    {MEMITTERTYPE_3D, 2, MEMITRP_OCCLUSION_FORCED, &Runs::occlusionForced},

    {MEMITTERTYPE_SURROUND, -1, MEMITRP_SURROUND_HRTF_BYPASS, &Runs::binauralBypass},
    {MEMITTERTYPE_SURROUND, -1, MEMITRP_SURROUND_OCCLUSION_ENABLED, &Runs::occlusion},
    {MEMITTERTYPE_SURROUND, -1, MEMITRP_SURROUND_OCCLUSION_FORCED, &Runs::occlusionForced},
    {MEMITTERTYPE_SURROUND, -1, MEMITRP_SURROUND_LINEAR_DIST_MIN, &Runs::distance},
    {MEMITTERTYPE_SURROUND, -1, MEMITRP_SURROUND_ANGULAR_ANGLE_MIN, &Runs::surroundAngular},

    {MEMITTERTYPE_QUAD, -1, MEMITRP_QUAD_ANGULAR_ANGLE_MIN, &Runs::angular},
    {MEMITTERTYPE_QUAD, -1, MEMITRP_QUAD_REVERB_WETDRY_MIX, &Runs::reverbMix},

    {MEMITTERTYPE_STEREO, -1, MEMITRP_STEREO_REVERB_WETDRY_MIX, &Runs::reverbMix},
});

// The names are matched exactly, including case. Note that "2.5D" is the story's name for the
// engine's 2D type.
constexpr auto spatialTypeMapping = std::to_array<std::pair<std::string_view, EmitterType>>({
    {"2.5D", MEMITTERTYPE_2D},
    {"3D", MEMITTERTYPE_3D},
    {"Surround", MEMITTERTYPE_SURROUND},
    {"Quad", MEMITTERTYPE_QUAD},
    {"Stereo", MEMITTERTYPE_STEREO},
});

constexpr auto attenuationTypeMapping = std::to_array<std::pair<std::string_view, RolloffCurve>>({
    {"None", ERolloffCurve_None},
    {"Linear", ERolloffCurve_Linear},
});

template <class Constant, std::size_t Count>
std::optional<Constant> lookUp(const std::array<std::pair<std::string_view, Constant>, Count>& mapping,
                               std::string_view name) {
    for (const auto& [key, constant] : mapping) {
        if (key == name) return constant;
    }
    return std::nullopt;
}

// The default range stands for both ends. An absent type counts as "None", whereas an unknown name
// leaves the curve empty; the two are treated differently later on.
Attenuation readAttenuation(const Definition& list, double defaultRange) {
    return {.curve = lookUp(attenuationTypeMapping, list[ATTEN_TYPE].text("None")),
            .minRange = list[ATTEN_MIN_RANGE].number(defaultRange),
            .maxRange = list[ATTEN_MAX_RANGE].number(defaultRange),
            .atMin = list[ATTEN_AT_MIN_VALUE].number(1),
            .atMax = list[ATTEN_AT_MAX_VALUE].number(0)};
}

/// Without a curve the run is one short, and the engine keeps its own.
Run toRun(const Attenuation& attenuation, std::optional<RolloffCurve> defaultCurve = {}) {
    Run run{attenuation.minRange, attenuation.maxRange, attenuation.atMin, attenuation.atMax};
    // The curve has to come last: when it is left out, the four values before it keep their ids.
    // Ranges 2 and 10 with "Linear" give 2, 10, 1, 0 and then the curve.
    if (const auto curve = attenuation.curve ? attenuation.curve : defaultCurve) run.push_back(*curve);
    return run;
}

Run readSwitch(const Definition& flag) {
    return {flag ? 1.0 : 0.0};
}

/// A switch, and then a number for each default.
Run readMotion(const Definition& list, std::initializer_list<double> defaults) {
    Run run = readSwitch(list[MOSIM_ENABLE]);
    // The run's own length gives the position: after the switch its size is 1, so the first
    // default belongs to item 2 of the list, the next to item 3. Six defaults thus cover items 2
    // to 7 and make a run of seven.
    for (const double fallback : defaults) run.push_back(list[run.size() + 1].number(fallback));
    return run;
}

// Takes the distance ready-made, since `read` may have changed its ranges. The number of defaults
// given to `readMotion` fixes the length of each motion run, so adding or dropping one changes
// which ids are sent.
Runs readRuns(const Definition& def, const Attenuation& distance) {
    constexpr double unbounded = math::infinity;
    const auto angular = readAttenuation(def["angularAttenuation"], 180);
    const auto motion = def["motionSimulation"];
    return {.positionalPanning = readSwitch(def["positionalPanning"]),
            .binauralBypass = readSwitch(def["binauralBypass"]),
            .occlusion = readSwitch(def["occlusion"]),
            .occlusionForced = {0},
            .reverbMix = {def["environmentalReverbMix"].number(0)},
            .distance = toRun(distance),
            .angular = toRun(angular),
            .surroundAngular = toRun(angular, ERolloffCurve_Linear),
            .viscosity = readMotion(motion["viscosity"], {0, unbounded, 0, 0, 0, 1}),
            .attenuation = readMotion(motion["attenuation"], {0, unbounded, 0, 0, 0, 1}),
            .doppler = readMotion(motion["doppler"], {0, unbounded, 0, 0, 0, 1, 0, unbounded, 0, 0, 0, 1}),
            .phase = readMotion(motion["phase"], {0, 0}),
            .reverb = readMotion(motion["reverb"], {0, unbounded, 0})};
}

std::vector<EffectSetting> effectsOf(EmitterType type, const Runs& runs) {
    std::vector<EffectSetting> effects;
    for (const Push& push : pushes) {
        if (push.type != type) continue;
        // An `int`, because an enumerator cannot be incremented. For `phase`, with three values,
        // the ids are `MEMITRP_3DMOSIM_PhaseOn` and the two after it.
        int id = push.first;
        for (const double value : runs.*push.values) {
            effects.push_back({push.slot, static_cast<EffectParameter>(id++), value});
        }
    }
    return effects;
}

}  // namespace

EmitterSettings EmitterSettings::read(const Definition& def) {
    EmitterSettings settings;
    settings.name = def["name"].text("");
    settings.spatialType = def["spatialType"].text("2.5D");
    settings.type = lookUp(spatialTypeMapping, settings.spatialType);
    settings.distance = readAttenuation(def["distanceAttenuation"], 1);
    // This has to precede `readRuns`, which copies the ranges into the effects. An empty curve
    // does not equal "None", so an unknown name keeps its ranges.
    if (settings.distance.curve == ERolloffCurve_None) settings.distance.minRange = settings.distance.maxRange = 0;
    if (settings.type) settings.effects = effectsOf(*settings.type, readRuns(def, settings.distance));
    settings.debug = def["debug"].flag();
    return settings;
}

}  // namespace storyrt
