/*
 * Measures distance and angle from x and z alone, leaving out y.
 */
#include "engine/base/CVector.h"

#include "engine/base/CMath.h"

namespace OrvelEngine {

float CVector3::Distance2D(Vec3 a, Vec3 b) {
    const Vec3 gap = a - b;
    return CMath::Sqrt(gap.x * gap.x + gap.z * gap.z);
}

float CVector3::Angle2D(Vec3 a, Vec3 b) {
    constexpr double degreesPerRadian = 57.29577951308232;
    // Cross and dot product scale alike, so the directions need not be normalized: (2, 0, 0) and
    // (0, 0, 3) give atan2(6, 0), which is 90 degrees.
    const double radians = std::atan2(double{a.x * b.z - a.z * b.x}, double{a.x * b.x + a.z * b.z});
    return static_cast<float>(CMath::Abs(radians) * degreesPerRadian);
}

}  // namespace OrvelEngine
