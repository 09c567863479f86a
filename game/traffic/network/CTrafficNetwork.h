/// One world's traffic network, made from its stored record: nodes, Bezier segments linked both ways, the curve and
/// particle modifiers, and the records of its stations and signals, whose segment indexes `Segment` resolves. It is
/// plain data that the traffic keeps for as long as it lives, so its objects keep their addresses, and a world that
/// registers again after its scene was unloaded finds its network as it was.
#pragma once

#include "game/traffic/network/CCurveSegmentBezier.h"
#include "game/traffic/network/CTrafficCurveModifier.h"
#include "game/traffic/network/STrafficNetworkAsset.h"

#include <map>
#include <memory>
#include <span>
#include <vector>

namespace Brinmoor {

class CTrafficNetwork final : private ICurveNodeOwner {
public:
    /// Throws a `DataError` for an index that names nothing.
    explicit CTrafficNetwork(std::shared_ptr<const STrafficNetworkAsset> asset);
    CTrafficNetwork(const CTrafficNetwork&) = delete;
    CTrafficNetwork& operator=(const CTrafficNetwork&) = delete;
    ~CTrafficNetwork() override;

    ETrafficWorld World() const { return asset->world; }
    const STrafficNetworkAsset& Asset() const { return *asset; }

    /// Gives every segment, in stored order, the next id. Only the first call does anything.
    void GiveIds(int& nextCurveId);

    /// In stored order.
    std::span<CCurveSegmentBezier* const> Curves() const { return curves; }
    /// Null for -1.
    CCurveSegmentBezier* Segment(int index) const { return index < 0 ? nullptr : curves.at(size_t(index)); }
    std::span<const CTrafficCurveModifier> CurveModifiers() const { return curveModifiers; }
    /// Null when the segment has none.
    const CTrafficCurveModifier* GetCurveModifier(const CCurveSegmentBase& segment) const;

private:
    CCurveNode& CreateNode(Platform::Vec3 position) override;
    void DestroyNode(CCurveNode& node) override;
    void CheckIndexes() const;
    ICurveNodeOwner* Owner() { return this; }

    std::shared_ptr<const STrafficNetworkAsset> asset;
    std::vector<std::unique_ptr<CCurveNode>> nodes;
    std::vector<std::unique_ptr<CCurveSegmentBezier>> segments;
    std::vector<CCurveSegmentBezier*> curves;
    std::vector<CTrafficCurveModifier> curveModifiers;
    std::map<const CCurveSegmentBase*, const CTrafficCurveModifier*> modifierBySegment;
    bool hasIds = false;
};

/// The networks of all worlds that have registered, and the curve ids that count on across them. A world is built the
/// first time it registers; later registrations find it unchanged, with the same ids.
class CTrafficNetworkRegistry {
public:
    CTrafficNetwork& Register(std::shared_ptr<const STrafficNetworkAsset> asset);
    /// Null for a world that has not registered.
    CTrafficNetwork* Find(ETrafficWorld world) const;
    int NextCurveId() const { return curveId; }

private:
    std::map<ETrafficWorld, std::unique_ptr<CTrafficNetwork>> networks;
    int curveId = 0;
};

}  // namespace Brinmoor
