/// A directed piece of the traffic network between two nodes, with the table that turns a distance along it into the
/// curve's parameter. Vehicles, trailers, stations and signals all name a place on the network as (segment, distance).
#pragma once

#include "game/traffic/network/CCurveNode.h"
#include "platform/base/Math.h"

#include <functional>
#include <span>
#include <vector>

namespace Brinmoor {

/// The shape of a curve, for t from 0 at its start to 1 at its end.
class ICurveSegment {
public:
    virtual ~ICurveSegment() = default;
    virtual Platform::Vec3 EvaluatePosition(float t) const = 0;
    virtual Platform::Quat EvaluateRotation(float t) const = 0;
    virtual Platform::Vec3 EvaluateScale(float t) const = 0;
    virtual Platform::Vec3 EvaluateDerivative(float t) const = 0;
    virtual Platform::Vec3 EvaluateSecondDerivative(float t) const = 0;
};

class CCurveSegmentBase : public ICurveSegment {
public:
    /// Intervals of the precise length estimate.
    static constexpr int ApproximationPrecision = 100;
    /// Steps of the chord search.
    static constexpr int ArcLengthMaxIterations = 5;
    static constexpr float ArcLengthEpsilon = 0.01f;

    /// `owner` makes the nodes that `CreateNode` and `InitEditor` ask for.
    explicit CCurveSegmentBase(ICurveNodeOwner* owner = nullptr) : owner(owner) {}
    CCurveSegmentBase(const CCurveSegmentBase&) = delete;
    CCurveSegmentBase& operator=(const CCurveSegmentBase&) = delete;

    /// Gives the segment its id and has every node take its pose.
    void Init(int curveId);

    bool IsInited() const { return !curveNodes.empty(); }
    int NodeCount() const { return int(curveNodes.size()); }
    CCurveNode& operator[](int index) const { return *curveNodes.at(index); }
    /// Replaces a node: the old one loses this segment, the new one gains it.
    void SetNode(int index, CCurveNode& node);

    /// The parameter at a distance along the curve, from the length table.
    float EvaluateCurveParameter(float distance) const;
    /// The distance before `originDistance` whose point lies about `arcDistance` away in a straight line from the
    /// point at `originDistance`; 0 when that is before the start.
    float EvaluateCurveArcDistance(float originDistance, float arcDistance) const;
    /// Fills the length table: with `precise`, of `ApproximationPrecision` intervals, and sets `curveLength` to the
    /// sum; otherwise of three intervals per unit of `curveLength`, at least 5.
    void ApproximateCurveLength(bool precise);
    /// What is saved: `curveLength` from the precise table, and the coarse table for run time.
    void OnSceneSave();

    /// Makes four nodes around `center`, when the segment has none.
    virtual void InitEditor(Platform::Vec3 center);
    /// Makes four nodes at the origin, when the segment has none.
    virtual void InitEditor();
    /// The least distance from `point` to the curve, sampled at t = 0, 0.1, ..., 0.9.
    virtual float EvaluatePointDistance(Platform::Vec3 point) const = 0;
    /// Links `segment` as a successor of this one and of every other segment that ends where this one does.
    virtual void AddNextSegment(CCurveSegmentBase& segment);
    /// Links `segment` as a predecessor of this one and of every other segment that starts where this one does.
    virtual void AddPreviousSegment(CCurveSegmentBase& segment);

    /// Runs `action` on every successor, then on every predecessor.
    void UpdateEditorCurveData(const std::function<void(CCurveSegmentBase&)>& action);
    /// A new node at `position`, connected to this segment.
    CCurveNode& CreateNode(Platform::Vec3 position);
    /// Lines between the points at `subdivisions` equal steps from one distance to the other, half a unit above the
    /// curve, for a debug view.
    void DrawCurve(float fromDistance, float toDistance, Platform::Color color, int subdivisions,
                   const std::function<void(Platform::Vec3, Platform::Vec3, Platform::Color)>& drawLine) const;

    /// Node 0 and node 3 are the ends, nodes 1 and 2 the control points.
    std::vector<CCurveNode*> curveNodes;
    float curveLength = 0;
    /// 1 / the number of intervals of `curveData`.
    float approximationDelta = 0;
    /// Entry i is the length along the curve at t = i * `approximationDelta`: first 0, last the whole.
    std::vector<float> curveData;
    /// Read in place of an empty `curveData`: a network's segment reads the table of its stored record, which the
    /// network holds for as long as the segment lives, rather than a copy of it.
    std::span<const float> storedCurveData;
    /// `curveData`, or else `storedCurveData`.
    std::span<const float> LengthTable() const { return curveData.empty() ? storedCurveData : curveData; }
    /// In the direction of travel.
    std::vector<CCurveSegmentBase*> nextSegmentData;
    std::vector<CCurveSegmentBase*> previousSegmentData;

    /// Given once, when the world registers; -1 before.
    int CurveId = -1;
    /// Scratch of the path search.
    CCurveSegmentBase* Parent = nullptr;
    /// Scratch of the path search: the number of the last search that reached this segment.
    uint64_t SearchMark = 0;

protected:
    void LinkNext(CCurveSegmentBase& segment);
    void LinkPrevious(CCurveSegmentBase& segment);
    void MakeNodes(std::initializer_list<Platform::Vec3> positions);

private:
    ICurveNodeOwner* owner;
};

}  // namespace Brinmoor
