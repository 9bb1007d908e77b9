/*
 * Abstract fog and particle emitter objects, whose setters the engine implements while each class
 * names its own kind.
 */
#pragma once

#include "storyrt/host/constants.hpp"
#include "storyrt/host/transform.hpp"

namespace storyrt::host {

struct FogParams {
    FogMode type = FOG_LINEAR;
    Vector3 color;
    double start = 10;
    double end = 100;
};

class Fog : public Object {
public:
    // The qualified call bypasses virtual dispatch and yields the parent's own kind; unqualified,
    // it would recurse without end.
    ClassNames classNames() const override { return {"Fog", Object::classNames().classname}; }
    virtual void setFogParams(const FogParams& params) = 0;
};

class ParticleEmitter : public Transform {
public:
    ClassNames classNames() const override { return {"ParticleEmitter", Transform::classNames().classname}; }
    /// Particles per second.
    virtual void setEmitRate(double rate) = 0;
};

}  // namespace storyrt::host
