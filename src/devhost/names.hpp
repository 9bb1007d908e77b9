#pragma once

#include "storyrt/foundation/handle.hpp"
#include "storyrt/foundation/result.hpp"
#include "storyrt/foundation/value.hpp"
#include "storyrt/host/object.hpp"
#include "storyrt/math/bounds.hpp"
#include "storyrt/math/color.hpp"
#include "storyrt/math/ray.hpp"
#include "storyrt/math/srt.hpp"

/// The stand-in shares the runtime's basic types.
namespace devhost {

namespace host = storyrt::host;

using storyrt::Bounds;
using storyrt::Color;
using storyrt::Failure;
using storyrt::Handle;
using storyrt::Quaternion;
using storyrt::Ray;
using storyrt::Result;
using storyrt::Sphere;
using storyrt::SRT;
using storyrt::Value;
using storyrt::Vector2;
using storyrt::Vector3;
using storyrt::Vector4;

}  // namespace devhost
