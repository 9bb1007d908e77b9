#pragma once

#include <string>

#include "storyrt/math/color.hpp"
#include "storyrt/math/matrix4.hpp"
#include "storyrt/math/srt.hpp"

namespace storyrt {

/// The components in braces, a matrix row by row, each with at most 14 significant digits: {1,0.5,-2}.
std::string toText(const Vector2& vector);
std::string toText(const Vector3& vector);
std::string toText(const Vector4& vector);
std::string toText(const Quaternion& rotation);
std::string toText(const Color& color);
std::string toText(const Matrix4& m);

/// { S = {1,1,1}, R = {0,0,0,1}, T = {0,0,0}}
std::string toText(const SRT& pose);

}  // namespace storyrt
