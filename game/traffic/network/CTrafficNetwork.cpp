/*
 * Builds the live graph of a world's traffic from its stored records, and keeps one such graph per
 * world. Records refer to each other by index; the constructor makes the nodes, then the segments,
 * checks the remaining indexes and after that turns them into pointers. The asset is held on to,
 * because the segments read their length tables straight from it. The registry passes one running
 * counter through its networks, so that curve ids do not repeat between worlds.
 */
#include "game/traffic/network/CTrafficNetwork.h"

#include "platform/base/Value.h"

#include <fmt/format.h>

namespace Brinmoor {

namespace {

// Accepts 0 to `count` - 1, and with `optional` also -1, which stands for no segment. With a count
// of 5, index 4 passes and 5 throws.
void CheckIndex(int index, size_t count, bool optional, std::string_view what) {
    if ((optional && index == -1) || (index >= 0 && size_t(index) < count))
        return;
    throw Platform::DataError(fmt::format("{} names segment {} of {}", what, index, count));
}

}  // namespace

CTrafficNetwork::CTrafficNetwork(std::shared_ptr<const STrafficNetworkAsset> stored) : asset(std::move(stored)) {
    for (const STrafficNodeRecord& record : asset->nodes) {
        auto& node = nodes.emplace_back(std::make_unique<CCurveNode>(Owner()));
        node->PositionEditor = record.position;
        node->RotationEditor = record.rotation;
        node->ScaleEditor = record.scale;
        node->Init();
    }
    for (const STrafficSegmentRecord& record : asset->segments) {
        auto& segment = segments.emplace_back(std::make_unique<CCurveSegmentBezier>(Owner()));
        for (const int index : record.nodes) {
            // Checked here and not in `CheckIndexes`, since the pointer is taken at once. `curves`
            // does not hold this segment yet, so its size is this segment's index.
            if (index < 0 || size_t(index) >= nodes.size())
                throw Platform::DataError(
                    fmt::format("Segment {} names node {} of {}", curves.size(), index, nodes.size()));
            segment->curveNodes.push_back(nodes[size_t(index)].get());
            nodes[size_t(index)]->AddConnection(*segment);
        }
        segment->curveLength = record.curveLength;
        segment->approximationDelta = record.approximationDelta;
        // `curveData` stays empty, so `LengthTable` falls back to this view of the record.
        segment->storedCurveData = record.curveData;
        curves.push_back(segment.get());
    }
    // Must precede the loops below, which subscript without a check. Linking needs a second pass
    // because a segment may name a successor that comes later in the list.
    CheckIndexes();
    for (size_t i = 0; i < curves.size(); ++i) {
        for (const int next : asset->segments[i].next)
            curves[i]->nextSegmentData.push_back(curves[size_t(next)]);
        for (const int previous : asset->segments[i].previous)
            curves[i]->previousSegmentData.push_back(curves[size_t(previous)]);
    }
    // `modifierBySegment` points into this list, so it must not reallocate while it is filled.
    curveModifiers.reserve(asset->curveModifiers.size());
    for (const STrafficCurveModifierRecord& record : asset->curveModifiers) {
        CTrafficCurveModifier& modifier = curveModifiers.emplace_back();
        modifier.requiredContract = record.requiredContract;
        modifier.speedModifier = record.speedModifier;
        modifier.Init(*curves[size_t(record.segment)]);
        // A segment carries one modifier; a second is an authoring fault that the first outlives.
        modifierBySegment.emplace(modifier.CurveSegment, &modifier);
    }
}

CTrafficNetwork::~CTrafficNetwork() = default;

// Throws at the first index out of range. Stations, signals and particle modifiers are covered
// too, although the constructor does not use them, so bad data fails on loading and not at a later
// lookup.
void CTrafficNetwork::CheckIndexes() const {
    const size_t count = curves.size();
    for (size_t i = 0; i < count; ++i) {
        for (const int next : asset->segments[i].next)
            CheckIndex(next, count, false, fmt::format("The successor of segment {}", i));
        for (const int previous : asset->segments[i].previous)
            CheckIndex(previous, count, false, fmt::format("The predecessor of segment {}", i));
    }
    for (const auto& modifier : asset->curveModifiers)
        CheckIndex(modifier.segment, count, false, "A curve modifier");
    for (const auto& modifier : asset->particleModifiers)
        CheckIndex(modifier.segment, count, false, "A particle modifier");
    for (const STrafficStationRecord& station : asset->stations) {
        const std::string what = fmt::format("The {} station on {}", station.kind, station.trafficType);
        CheckIndex(station.segment, count, false, what);
        CheckIndex(station.departureSegment, count, true, what);
        CheckIndex(station.secondaryDepartureSegment, count, true, what);
    }
    // These lists index the stations, not the segments, and -1 is not allowed.
    for (const STrafficWorldDataRecord& data : asset->worldData)
        for (const auto* list : {&data.vehicleStations, &data.customStations})
            for (const int station : *list)
                if (station < 0 || size_t(station) >= asset->stations.size())
                    throw Platform::DataError(fmt::format("The {} stations name station {} of {}", data.type, station,
                                                          asset->stations.size()));
    for (const STrafficSignalRecord& signal : asset->signals) {
        const std::string what = fmt::format("Signal {}", signal.key);
        for (const auto& collision : signal.collisionData) {
            CheckIndex(collision.origin, count, false, what);
            CheckIndex(collision.target, count, false, what);
        }
        for (const auto& sequence : signal.sequences)
            for (const int curve : sequence.curveSegments)
                CheckIndex(curve, count, false, what);
        for (const auto* list : {&signal.priorityCurves, &signal.blockedCurves})
            for (const int curve : *list)
                CheckIndex(curve, count, false, what);
        CheckIndex(signal.arrivalCurve, count, true, what);
        CheckIndex(signal.departureCurve, count, true, what);
    }
}

// Ids follow the order of the curves: a counter of 300 gives three curves 300, 301 and 302 and is
// left at 303. A second call changes nothing, so ids once given stay.
void CTrafficNetwork::GiveIds(int& nextCurveId) {
    if (hasIds)
        return;
    hasIds = true;
    for (CCurveSegmentBezier* curve : curves)
        curve->Init(nextCurveId++);
}

const CTrafficCurveModifier* CTrafficNetwork::GetCurveModifier(const CCurveSegmentBase& segment) const {
    const auto found = modifierBySegment.find(&segment);
    return found == modifierBySegment.end() ? nullptr : found->second;
}

CCurveNode& CTrafficNetwork::CreateNode(Platform::Vec3 position) {
    auto& node = nodes.emplace_back(std::make_unique<CCurveNode>(Owner()));
    node->PositionEditor = position;
    node->Init();
    return *node;
}

// Reached from the node's own `RemoveConnection`, and frees the node while that call is still
// running. Later entries move up, so the node indexes of the records no longer fit `nodes`
// afterwards.
void CTrafficNetwork::DestroyNode(CCurveNode& node) {
    std::erase_if(nodes, [&](const auto& owned) { return owned.get() == &node; });
}

// The first asset for a world wins; a later one is ignored and the existing network returned. If
// building throws, the entry stays null, so `Find` still gives null and a later call tries again.
CTrafficNetwork& CTrafficNetworkRegistry::Register(std::shared_ptr<const STrafficNetworkAsset> asset) {
    const ETrafficWorld world = asset->world;
    auto& network = networks[world];
    if (!network) {
        network = std::make_unique<CTrafficNetwork>(std::move(asset));
        network->GiveIds(curveId);
    }
    return *network;
}

CTrafficNetwork* CTrafficNetworkRegistry::Find(ETrafficWorld world) const {
    const auto found = networks.find(world);
    return found == networks.end() ? nullptr : found->second.get();
}

}  // namespace Brinmoor
