/// A cubic Bezier segment: the one kind of curve that the traffic networks are made of.
#pragma once

#include "game/traffic/network/CCurveSegmentBase.h"

namespace Brinmoor {

class CCurveSegmentBezier final : public CCurveSegmentBase {
public:
    using CCurveSegmentBase::CCurveSegmentBase;

    Platform::Vec3 EvaluatePosition(float t) const override;
    /// Faces along the curve, with its up turned from the first end's rotation towards the last end's.
    Platform::Quat EvaluateRotation(float t) const override;
    /// From the first end's scale to the last end's.
    Platform::Vec3 EvaluateScale(float t) const override;
    Platform::Vec3 EvaluateDerivative(float t) const override;
    Platform::Vec3 EvaluateSecondDerivative(float t) const override;
    float EvaluatePointDistance(Platform::Vec3 point) const override;

    /// The new segment starts at this one's end. Its first control point is that of this segment's first successor,
    /// or else the mirror of this segment's last control point, so that the curve runs on smoothly.
    void AddNextSegment(CCurveSegmentBase& segment) override;
    /// The mirror of `AddNextSegment` at this segment's start.
    void AddPreviousSegment(CCurveSegmentBase& segment) override;

private:
    Platform::Vec3 P(int index) const { return curveNodes[size_t(index)]->Position; }
};

}  // namespace Brinmoor
