/*
 * Forwards projections to the engine's camera and keeps a copy of the last perspective, whose
 * values stand in for whatever a later record leaves out.
 */
#include "storyrt/stage/camera_object.hpp"

namespace storyrt {

CameraObject::CameraObject(const ObjectContext& context, const Handle<host::Camera>& camera)
    : StoryObject(context, camera), camera_(camera) {
    setPerspective({});
}

void CameraObject::setPerspective(const host::Perspective& perspective) {
    perspective_ = perspective;
    // The copy above is stored even when the camera's handle is empty.
    if (camera_) camera_->setPerspective(perspective);
}

void CameraObject::setProjection(const Definition& proj) {
    const auto type = proj["type"].text("");
    // Both projections fall back to the remembered perspective. A second "ortho" record without
    // `znear` therefore gets the perspective's, not that of the first "ortho" record.
    const double znear = proj["znear"].number(perspective_.znear);
    const double zfar = proj["zfar"].number(perspective_.zfar);
    if (type == "persp") {
        setPerspective({.fov = proj["fov"].number(perspective_.fov), .znear = znear, .zfar = zfar});
    } else if (type == "ortho" && camera_) {
        camera_->setOrthographic({.left = proj["left"].number(-1),
                                  .right = proj["right"].number(1),
                                  .bottom = proj["bottom"].number(-1),
                                  .top = proj["top"].number(1),
                                  .znear = znear,
                                  .zfar = zfar});
    }
}

}  // namespace storyrt
