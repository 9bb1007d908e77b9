#pragma once

#include "storyrt/host/camera.hpp"
#include "storyrt/host/constants.hpp"
#include "storyrt/math/vector2.hpp"
#include "storyrt/math/vector4.hpp"

namespace storyrt::host {

/// `x` and `y` of the two ranges are their least and greatest values.
struct LightDescription {
    LightType type = LT_DIRECTIONAL;
    Vector2 spotAngle;  ///< In radians.
    Vector4 ambient;
    Vector4 diffuse;
    Vector2 range;
    double wrap = 0;
};

/// Colours are red, green and blue from 0 to 1.
class Light : public Transform {
public:
    ClassNames classNames() const override { return {"Light", Transform::classNames().classname}; }
    virtual void setType(LightType type) = 0;
    virtual void setRange(double min, double max) = 0;
    virtual void setSpotAngle(double min, double max) = 0;
    virtual void setWrap(double wrap) = 0;
    virtual void setColor(const Vector3& color) = 0;
    virtual void setAmbient(const Vector3& color) = 0;
    virtual void setDiffuse(const Vector3& color) = 0;

    virtual LightDescription inspect() const = 0;
};

/// A light that throws a texture.
class Projector : public Transform {
public:
    ClassNames classNames() const override { return {"Projector", Transform::classNames().classname}; }
    virtual void setProjectionPerspective(const Perspective& projection) = 0;
    virtual void setOrthographicPerspective(const Orthographic& projection) = 0;
    virtual void setColor(const Vector3& color) = 0;
    virtual void setCookie(std::string_view uri) = 0;
};

}  // namespace storyrt::host
