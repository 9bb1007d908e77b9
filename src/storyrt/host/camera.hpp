#pragma once

#include "storyrt/host/transform.hpp"

namespace storyrt::host {

struct Perspective {
    double fov = 60;  ///< Vertical, in degrees.
    double znear = 0.01;
    double zfar = 10000;
};

struct Orthographic {
    double left = -1;
    double right = 1;
    double bottom = -1;
    double top = 1;
    double znear = 0.01;
    double zfar = 10000;
};

/// The points p with dot(normal, p) + distance = 0.
struct Plane {
    Vector3 normal;
    double distance = 0;
};

/// In world space, with unit normals that point inwards.
struct Frustum {
    Plane znear, zfar, bottom, top, left, right;
};

class Camera : public Transform {
public:
    ClassNames classNames() const override { return {"Camera", Transform::classNames().classname}; }
    virtual void setPerspective(const Perspective& projection) = 0;
    virtual void setOrthographic(const Orthographic& projection) = 0;
    virtual Frustum getFrustum() const = 0;

    /// Starts writing the camera's path to a file, in a form that is the engine's.
    virtual void record(std::string_view filename) = 0;
    /// Starts driving the camera from such a file.
    virtual void replay(std::string_view filename) = 0;
    virtual void setMarker(std::string_view text) = 0;
};

}  // namespace storyrt::host
