/// A point of the traffic network: the end of a curve segment, or one of its two control points. Nodes are shared by
/// the segments that meet there.
#pragma once

#include "platform/base/Math.h"

#include <vector>

namespace Brinmoor {

class CCurveNode;
class CCurveSegmentBase;

/// Makes and frees the nodes of a graph of segments, and keeps them where they are for as long as they live.
class ICurveNodeOwner {
public:
    virtual ~ICurveNodeOwner() = default;
    virtual CCurveNode& CreateNode(Platform::Vec3 position) = 0;
    /// Called by a node that no segment uses any more.
    virtual void DestroyNode(CCurveNode& node) = 0;
};

class CCurveNode {
public:
    explicit CCurveNode(ICurveNodeOwner* owner = nullptr) : owner(owner) {}
    CCurveNode(const CCurveNode&) = delete;
    CCurveNode& operator=(const CCurveNode&) = delete;

    /// Takes the authored pose, so that evaluating a curve never reads the authored one again.
    void Init() {
        Position = PositionEditor;
        Rotation = RotationEditor;
        Scale = ScaleEditor;
    }

    void AddConnection(CCurveSegmentBase& segment);
    /// A node that is left without segments is given back to its owner at once, and must not be used after.
    void RemoveConnection(CCurveSegmentBase& segment);

    /// The segments that use this node, in the order in which they took it.
    std::vector<CCurveSegmentBase*> connectedCurveData;
    /// The pose at `Init`.
    Platform::Vec3 Position{};
    Platform::Quat Rotation = Platform::noRotation;
    Platform::Vec3 Scale{1};

    /// The authored pose: position and rotation in the world, and the local scale.
    Platform::Vec3 PositionEditor{};
    Platform::Quat RotationEditor = Platform::noRotation;
    Platform::Vec3 ScaleEditor{1};

private:
    ICurveNodeOwner* owner;
};

}  // namespace Brinmoor
