/*
 * Stores settings for lights, projectors, fog and particle emitters in public `state` members that
 * others can read directly. A setter replaces its own field and leaves the rest alone, so
 * different setters can be called in any order. Only `Light::inspect` derives anything: it fills
 * the gaps with defaults and converts the spot angles.
 */
#pragma once

#include "devhost/scene/node.hpp"
#include "storyrt/host/effects.hpp"
#include "storyrt/host/light.hpp"

// Lights, fog and particles only keep what they are told. What was never set is empty.

namespace devhost {

class Light final : public NodeOf<host::Light> {
public:
    struct State {
        std::optional<host::LightType> type;
        std::optional<Vector2> range;
        // Min in x and max in y, as in `range`.
        std::optional<Vector2> spotAngle;
        std::optional<double> wrap;
        // Used by `inspect` as the diffuse color while `diffuse` is empty.
        std::optional<Vector3> color;
        std::optional<Vector3> ambient;
        std::optional<Vector3> diffuse;
    };

    using NodeOf::NodeOf;

    void setType(host::LightType type) override { state.type = type; }
    void setRange(double min, double max) override { state.range = {min, max}; }
    void setSpotAngle(double min, double max) override { state.spotAngle = {min, max}; }
    void setWrap(double wrap) override { state.wrap = wrap; }
    void setColor(const Vector3& color) override { state.color = color; }
    void setAmbient(const Vector3& color) override { state.ambient = color; }
    void setDiffuse(const Vector3& color) override { state.diffuse = color; }
    /// Takes the spot angles that it was given for degrees.
    host::LightDescription inspect() const override;

    State state;
};

// Setting one kind of projection keeps the other, so both can be present.
class Projector final : public NodeOf<host::Projector> {
public:
    struct State {
        std::optional<host::Perspective> perspective;
        std::optional<host::Orthographic> orthographic;
        std::optional<Vector3> color;
        // Not optional like the others: it is an empty string until it is set.
        std::string cookie;
    };

    using NodeOf::NodeOf;

    void setProjectionPerspective(const host::Perspective& projection) override { state.perspective = projection; }
    void setOrthographicPerspective(const host::Orthographic& projection) override { state.orthographic = projection; }
    void setColor(const Vector3& color) override { state.color = color; }
    void setCookie(std::string_view uri) override { state.cookie = uri; }

    State state;
};

// An owned object and not a scene node. Its parameters are replaced as a whole.
class Fog final : public Owned<host::Fog> {
public:
    using Owned::Owned;

    void setFogParams(const host::FogParams& params) override { state = params; }

    std::optional<host::FogParams> state;
};

class ParticleEmitter final : public NodeOf<host::ParticleEmitter> {
public:
    struct State {
        // Must stay the first field: the constructor fills the state by position.
        std::string uri;
        std::optional<double> emitRate;
    };

    ParticleEmitter(Scene& scene, SceneContext& shared, std::string_view name, std::string_view uri)
        : NodeOf(scene, shared, name), state{std::string(uri)} {}

    void setEmitRate(double rate) override { state.emitRate = rate; }

    State state;
};

}  // namespace devhost
