#pragma once

#include <optional>

#include "storyrt/foundation/value.hpp"
#include "storyrt/math/color.hpp"
#include "storyrt/math/srt.hpp"

namespace storyrt {

/// A new table of the named fields, as saves hold them: `x`, `y`, `z`, `w`; `r`, `g`, `b`, `a`; `position`,
/// `rotation`, `scale`.
Value toValue(const Vector2& vector);
Value toValue(const Vector3& vector);
Value toValue(const Vector4& vector);
Value toValue(const Quaternion& rotation);
Value toValue(const Color& color);
Value toValue(const SRT& pose);

/// Empty unless the value is a table. Each component comes from its position, else from its name. One that is
/// missing is 0, but 1 for a rotation's `w` and a colour's `a`; one that is no number is 0.
std::optional<Vector2> toVector2(const Value& value);
std::optional<Vector3> toVector3(const Value& value);
std::optional<Vector4> toVector4(const Value& value);
std::optional<Quaternion> toQuaternion(const Value& value);
std::optional<Color> toColor(const Value& value);

/// Empty unless the value is a table. A member that it lacks is the identity's.
std::optional<SRT> toSRT(const Value& value);

}  // namespace storyrt
