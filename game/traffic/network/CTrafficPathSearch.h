/// The breadth-first search for a path along the traffic network, and the cache of the paths found.
///
///     CTrafficPathSearch search;
///     CTrafficPathCache cache;
///     if (CTrafficPath path = search.FindPath(*from, *to, gate, &cache))
///         distance = CTrafficPathSearch::EvaluatePathDistance(*path);
///
/// A path found once is kept for the pair of curve ids for good: gates only ever open, so a cached path stays
/// drivable, and curve ids are never given twice. A search that finds nothing is not kept and is tried again next
/// time. One search object serves one thread; the segments' `Parent` links and marks are scratch shared by all
/// searches on that network, so searches must not interleave.
#pragma once

#include "game/traffic/network/CCurveSegmentBase.h"
#include "game/traffic/network/CTrafficCurveModifier.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Brinmoor {

/// From the origin to the target, both included. Shared, so that the cache and every leg that drives it hold the one
/// array.
using CTrafficPath = std::shared_ptr<const std::vector<CCurveSegmentBase*>>;

class CTrafficPathCache {
public:
    CTrafficPathCache() { pathCache.reserve(100); }

    void CachePath(int originId, int targetId, CTrafficPath path) {
        pathCache[Key(originId, targetId)] = std::move(path);
    }
    /// False, and `path` untouched, when the pair has none.
    bool LoadPath(int originId, int targetId, CTrafficPath& path) const;

private:
    static uint64_t Key(int originId, int targetId) { return uint64_t(uint32_t(originId)) << 32 | uint32_t(targetId); }

    std::unordered_map<uint64_t, CTrafficPath> pathCache;
};

class CTrafficPathSearch {
public:
    CTrafficPathSearch() = default;
    CTrafficPathSearch(const CTrafficPathSearch&) = delete;
    CTrafficPathSearch& operator=(const CTrafficPathSearch&) = delete;

    /// Null when the target cannot be reached through enabled segments. The origin itself is never tested. Without a
    /// cache nothing is kept, as for segments that have no id yet.
    CTrafficPath FindPath(CCurveSegmentBase& origin, CCurveSegmentBase& target, const ITrafficCurveGate& gate,
                          CTrafficPathCache* cache = nullptr);
    /// Follows the `Parent` links back from `target`; in travel order.
    static std::vector<CCurveSegmentBase*> BacktrackPath(CCurveSegmentBase& target);
    /// The sum of the segments' lengths.
    static float EvaluatePathDistance(const std::vector<CCurveSegmentBase*>& path);

private:
    /// The segments reached, in that order; the list keeps its room from one search to the next.
    std::vector<CCurveSegmentBase*> queue;
};

}  // namespace Brinmoor
