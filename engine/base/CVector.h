/// Named vectors, and measures on the ground plane.
#pragma once

#include "engine/Namespace.h"
#include "platform/base/Math.h"

namespace OrvelEngine {

namespace CVector2 {

inline constexpr Vec2 zero{0, 0};
inline constexpr Vec2 one{1, 1};
inline constexpr Vec2 right{1, 0};
inline constexpr Vec2 left{-1, 0};
inline constexpr Vec2 up{0, 1};
inline constexpr Vec2 down{0, -1};
inline constexpr Vec2 half{0.5f, 0.5f};

}  // namespace CVector2

namespace CVector3 {

inline constexpr Vec3 zero{0, 0, 0};
inline constexpr Vec3 one{1, 1, 1};
inline constexpr Vec3 right{1, 0, 0};
inline constexpr Vec3 left{-1, 0, 0};
inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 down{0, -1, 0};
inline constexpr Vec3 back{0, 0, -1};
inline constexpr Vec3 forward{0, 0, 1};
inline constexpr Vec3 half{0.5f, 0.5f, 0.5f};

/// Seen from above: height does not count.
float Distance2D(Vec3 a, Vec3 b);
/// Between two directions seen from above, from 0 to 180 degrees.
float Angle2D(Vec3 a, Vec3 b);

}  // namespace CVector3

}  // namespace OrvelEngine
