#pragma once

#include "devhost/scene/camera_path.hpp"
#include "devhost/scene/lens.hpp"
#include "devhost/scene/node.hpp"

namespace devhost {

class Camera final : public NodeOf<host::Camera> {
public:
    using NodeOf::NodeOf;

    void setPerspective(const host::Perspective& projection) override { projection_ = projection; }
    void setOrthographic(const host::Orthographic& projection) override { projection_ = projection; }
    /// For the surface's present shape.
    host::Frustum getFrustum() const override { return lens(context().surface.aspect()).frustum(); }

    void record(std::string_view filename) override { recorder_.emplace(context().outputs, filename); }
    void replay(std::string_view filename) override;
    void setMarker(std::string_view text) override;

    /// A replay places the camera before the component hooks run; a recording takes the pose that they leave.
    void beginFrame();
    void endFrame();

    Lens lens(double aspect) const { return {getWorld(), projection_, aspect}; }
    /// Null while it has the other kind of projection.
    const host::Perspective* perspective() const { return std::get_if<host::Perspective>(&projection_); }
    const host::Orthographic* orthographic() const { return std::get_if<host::Orthographic>(&projection_); }
    bool recording() const { return recorder_.has_value(); }
    bool replaying() const { return player_.has_value(); }
    /// The last one.
    const std::string& marker() const { return marker_; }

private:
    Projection projection_;
    std::optional<PathRecorder> recorder_;
    std::optional<PathPlayer> player_;
    std::string marker_;
};

}  // namespace devhost
