/*
 * Evaluates a cubic Bezier and its derivatives from the poses that the nodes took at `Init`, and
 * joins new segments smoothly to its ends. Joining works on the authored positions instead. The
 * nodes must therefore take their poses again before a joined curve is evaluated.
 */
#include "game/traffic/network/CCurveSegmentBezier.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Brinmoor {

using Platform::Quat;
using Platform::Vec3;

Vec3 CCurveSegmentBezier::EvaluatePosition(float t) const {
    const float u = 1 - t;
    return u * u * u * P(0) + 3 * t * u * u * P(1) + 3 * t * t * u * P(2) + t * t * t * P(3);
}

Quat CCurveSegmentBezier::EvaluateRotation(float t) const {
    // Just the up direction of this blend is used; the heading comes from the derivative.
    const Quat turn = glm::slerp(curveNodes[0]->Rotation, curveNodes[3]->Rotation, t);
    return Platform::LookRotation(glm::normalize(EvaluateDerivative(t)), turn * Vec3{0, 1, 0});
}

Vec3 CCurveSegmentBezier::EvaluateScale(float t) const {
    return glm::mix(curveNodes[0]->Scale, curveNodes[3]->Scale, std::clamp(t, 0.0f, 1.0f));
}

Vec3 CCurveSegmentBezier::EvaluateDerivative(float t) const {
    const float u = 1 - t;
    return -3 * u * u * P(0) + 3 * u * (1 - 3 * t) * P(1) + 3 * t * (2 - 3 * t) * P(2) + 3 * t * t * P(3);
}

Vec3 CCurveSegmentBezier::EvaluateSecondDerivative(float t) const {
    const float u = 1 - t;
    return 6 * u * P(0) + (18 * t - 12) * P(1) + (6 - 18 * t) * P(2) + 6 * t * P(3);
}

float CCurveSegmentBezier::EvaluatePointDistance(Vec3 point) const {
    float least = std::numeric_limits<float>::max();
    for (int i = 0; i < 10; ++i) {
        const Vec3 offset = EvaluatePosition(float(i) * 0.1f) - point;
        // Squared distances rank the samples equally well, so one root at the end is enough.
        least = std::min(least, glm::dot(offset, offset));
    }
    return std::sqrt(least);
}

void CCurveSegmentBezier::AddNextSegment(CCurveSegmentBase& segment) {
    segment.SetNode(0, *curveNodes.at(3));
    // Asked before the base class links the new segment, which would otherwise count as its own
    // first successor and miss the mirror. With the end at x = 10 and the last control point at 8,
    // the mirror lies at 12.
    if (!nextSegmentData.empty())
        segment.SetNode(1, (*nextSegmentData.front())[1]);
    else
        segment[1].PositionEditor = 2.0f * curveNodes[3]->PositionEditor - curveNodes[2]->PositionEditor;
    CCurveSegmentBase::AddNextSegment(segment);
}

void CCurveSegmentBezier::AddPreviousSegment(CCurveSegmentBase& segment) {
    segment.SetNode(3, *curveNodes.at(0));
    // With the start at x = 0 and the first control point at 3, the mirror lies at -3.
    if (!previousSegmentData.empty())
        segment.SetNode(2, (*previousSegmentData.front())[2]);
    else
        segment[2].PositionEditor = 2.0f * curveNodes[0]->PositionEditor - curveNodes[1]->PositionEditor;
    CCurveSegmentBase::AddPreviousSegment(segment);
}

}  // namespace Brinmoor
