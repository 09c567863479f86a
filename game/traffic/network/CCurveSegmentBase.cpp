/*
 * Joins curve segments into a graph over shared nodes, and turns distances along a segment into
 * curve parameters. Nodes list the segments that use them, and segments list their successors and
 * predecessors, so two segments share a node first and are then linked both ways. The length table
 * comes from walking the curve in short chords; lookups search it and pass the parameter to
 * `EvaluatePosition`.
 */
#include "game/traffic/network/CCurveSegmentBase.h"

#include "engine/base/CDebug.h"

#include <algorithm>
#include <cmath>

namespace Brinmoor {

using Platform::Vec3;

void CCurveNode::AddConnection(CCurveSegmentBase& segment) {
    connectedCurveData.push_back(&segment);
}

void CCurveNode::RemoveConnection(CCurveSegmentBase& segment) {
    // Drops every entry of the segment, even if it took the node twice, which is why `SetNode`
    // first makes sure that no other slot still holds the node.
    std::erase(connectedCurveData, &segment);
    // The owner may free this very node, so nothing may touch it afterwards; a node without an
    // owner just stays, unconnected.
    if (connectedCurveData.empty() && owner)
        owner->DestroyNode(*this);
}

void CCurveSegmentBase::Init(int curveId) {
    CurveId = curveId;
    for (CCurveNode* node : curveNodes)
        node->Init();
}

void CCurveSegmentBase::SetNode(int index, CCurveNode& node) {
    CCurveNode*& slot = curveNodes.at(index);
    if (slot == &node)
        return;
    CCurveNode* old = slot;
    slot = &node;
    node.AddConnection(*this);
    // A node that appears twice in this segment keeps the connection of the other slot.
    if (old && std::ranges::find(curveNodes, old) == curveNodes.end())
        old->RemoveConnection(*this);
}

float CCurveSegmentBase::EvaluateCurveParameter(float distance) const {
    // Tested before the zero case, so a segment of zero length yields 1 at distance 0.
    if (distance >= curveLength)
        return 1;
    if (distance <= 0)
        return 0;
    const std::span<const float> table = LengthTable();
    if (table.size() < 2) {
        OrvelEngine::CDebug::LogError("Curve parameter interpolation error");
        return 0;
    }
    // Halves the range until `lo` and `hi` are neighbours around the distance. With the table 0,
    // 2, 4, 6, 8, 10 and a delta of 0.2, distance 5 ends between entries 2 and 3, so f is 0.5 and
    // the parameter 0.5.
    size_t lo = 0;
    size_t hi = table.size() - 1;
    while (hi - lo >= 2) {
        const size_t mid = lo + (hi - lo) / 2;
        if (table[mid] < distance)
            lo = mid;
        else
            hi = mid;
    }
    const float span = table[hi] - table[lo];
    // Coarse chords can add up to less than `curveLength`; a distance past the last entry is then
    // held at the last parameter. Equal entries would divide by zero.
    const float f = span > 0 ? std::clamp((distance - table[lo]) / span, 0.0f, 1.0f) : 0.0f;
    return std::lerp(float(lo) * approximationDelta, float(hi) * approximationDelta, f);
}

float CCurveSegmentBase::EvaluateCurveArcDistance(float originDistance, float arcDistance) const {
    const Vec3 origin = EvaluatePosition(EvaluateCurveParameter(originDistance));
    const float tolerance = arcDistance - ArcLengthEpsilon;
    if (tolerance <= 0)
        return originDistance;
    float step = arcDistance;
    float distance = originDistance;
    // On a bend the chord is shorter than the arc, so the first step may fall short, and each
    // further step adds what is missing. From 50 with an arc of 10, a chord of 9.5 at 40 leads on
    // to 39.5. When the iterations run out, the last distance reached is returned.
    for (int i = 0; i < ArcLengthMaxIterations; ++i) {
        distance -= step;
        if (distance <= 0)
            return 0;
        const float chord = glm::distance(origin, EvaluatePosition(EvaluateCurveParameter(distance)));
        if (chord >= tolerance)
            return distance;
        step = arcDistance - chord;
    }
    return distance;
}

void CCurveSegmentBase::ApproximateCurveLength(bool precise) {
    if (!IsInited())
        return;
    const int intervals = precise ? ApproximationPrecision : std::max(int(std::floor(curveLength * 3)), 5);
    approximationDelta = 1.0f / float(intervals);
    curveData.assign(size_t(intervals) + 1, 0.0f);
    float t = 0;
    float sum = 0;
    Vec3 previous = EvaluatePosition(t);
    for (int i = 1; i <= intervals; ++i) {
        t += approximationDelta;
        const Vec3 point = EvaluatePosition(t);
        sum += glm::distance(previous, point);
        curveData[size_t(i)] = sum;
        previous = point;
    }
    if (precise)
        curveLength = sum;
}

void CCurveSegmentBase::OnSceneSave() {
    // The precise pass comes first because the coarse one takes its interval count from
    // `curveLength`; the coarse table then replaces the precise one.
    ApproximateCurveLength(true);
    ApproximateCurveLength(false);
}

void CCurveSegmentBase::InitEditor(Vec3 center) {
    const Vec3 left{-1, 0, 0};
    const Vec3 forward{0, 0, 1};
    MakeNodes({center + 2.0f * left, center + left - forward, center - 2.0f * left, center - left + forward});
}

void CCurveSegmentBase::InitEditor() {
    MakeNodes({Vec3{}, Vec3{}, Vec3{}, Vec3{}});
}

void CCurveSegmentBase::MakeNodes(std::initializer_list<Vec3> positions) {
    if (IsInited())
        return;
    for (const Vec3 position : positions)
        curveNodes.push_back(&CreateNode(position));
}

CCurveNode& CCurveSegmentBase::CreateNode(Vec3 position) {
    if (!owner)
        throw std::logic_error("A curve segment without an owner cannot make nodes");
    CCurveNode& node = owner->CreateNode(position);
    node.AddConnection(*this);
    return node;
}

// The end node also lists the segments that start there; those are successors already and are
// skipped. If A and B end where C starts, adding D to A links D after A and B, but not after C.
void CCurveSegmentBase::AddNextSegment(CCurveSegmentBase& segment) {
    // Every segment that ends at this one's last node gains the new one. This segment took its node before any
    // later segment did, so it is linked first, and the new segment is then already a successor.
    for (CCurveSegmentBase* other : std::vector(curveNodes.at(3)->connectedCurveData))
        if (other != &segment && std::ranges::find(nextSegmentData, other) == nextSegmentData.end())
            other->LinkNext(segment);
}

void CCurveSegmentBase::AddPreviousSegment(CCurveSegmentBase& segment) {
    for (CCurveSegmentBase* other : std::vector(curveNodes.at(0)->connectedCurveData))
        if (other != &segment && std::ranges::find(previousSegmentData, other) == previousSegmentData.end())
            other->LinkPrevious(segment);
}

// Writes both directions and does not look for duplicates; the callers filter them.
void CCurveSegmentBase::LinkNext(CCurveSegmentBase& segment) {
    nextSegmentData.push_back(&segment);
    segment.previousSegmentData.push_back(this);
}

void CCurveSegmentBase::LinkPrevious(CCurveSegmentBase& segment) {
    previousSegmentData.push_back(&segment);
    segment.nextSegmentData.push_back(this);
}

void CCurveSegmentBase::UpdateEditorCurveData(const std::function<void(CCurveSegmentBase&)>& action) {
    for (CCurveSegmentBase* next : nextSegmentData)
        action(*next);
    for (CCurveSegmentBase* previous : previousSegmentData)
        action(*previous);
}

void CCurveSegmentBase::DrawCurve(float fromDistance, float toDistance, Platform::Color color, int subdivisions,
                                  const std::function<void(Vec3, Vec3, Platform::Color)>& drawLine) const {
    if (subdivisions <= 0)
        return;
    const Vec3 lift{0, 0.5f, 0};
    const float step = (toDistance - fromDistance) / float(subdivisions);
    Vec3 previous = EvaluatePosition(EvaluateCurveParameter(fromDistance)) + lift;
    for (int i = 1; i <= subdivisions; ++i) {
        // Distances beyond either end are held at that end by `EvaluateCurveParameter`.
        const Vec3 point = EvaluatePosition(EvaluateCurveParameter(fromDistance + step * float(i))) + lift;
        drawLine(previous, point, color);
        previous = point;
    }
}

}  // namespace Brinmoor
