#pragma once

#include "storyrt/foundation/handle.hpp"

namespace storyrt {

class CameraPlatformController;
class CameraRigController;

/// The controllers that commands, keys and saves reach: the last one made of each kind, for as long as it lives.
struct CameraControllers {
    Handle<CameraRigController> maincamerarigcontroller;
    Handle<CameraPlatformController> cameraPlatformController;
};

}  // namespace storyrt
