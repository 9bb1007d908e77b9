#pragma once

#include <optional>

#include "storyrt/foundation/value.hpp"
#include "storyrt/host/camera.hpp"
#include "storyrt/math/color.hpp"
#include "storyrt/math/vector2.hpp"

namespace storyrt::host {

/// One image that a camera renders. Descriptions are content's own records, which the engine interprets.
class RenderView : public Object {
public:
    ClassNames classNames() const override { return {"RenderView", Object::classNames().classname}; }
    virtual void setFlags(std::uint32_t flags) = 0;
    virtual void setCamera(const Handle<Camera>& camera) = 0;
    virtual void setClearColor(std::optional<Color> color) = 0;
    virtual void setAlphaRange(double min, double max) = 0;
    virtual void setRenderTarget(const Value& description) = 0;
    /// Empty when the description was unusable.
    virtual Handle<Object> getRenderTarget() const = 0;
    virtual void setMaterialOverrides(const Value& overrides) = 0;
    virtual void addPostEffect(const Value& description) = 0;
    virtual void resize(int width, int height) = 0;

    /// The world direction of the ray through a screen position, given in pixels from the top left.
    virtual Vector3 unproject(const Vector2& position) const = 0;
};

}  // namespace storyrt::host
