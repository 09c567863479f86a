#include "game/traffic/network/CTrafficPathSearch.h"

#include <algorithm>
#include <atomic>

namespace Brinmoor {
namespace {

/// Shared by every search object, so that the marks of two never meet on one network.
std::atomic<uint64_t> lastSearchMark = 0;

}  // namespace

bool CTrafficPathCache::LoadPath(int originId, int targetId, CTrafficPath& path) const {
    const auto found = pathCache.find(Key(originId, targetId));
    if (found == pathCache.end())
        return false;
    path = found->second;
    return true;
}

CTrafficPath CTrafficPathSearch::FindPath(CCurveSegmentBase& origin, CCurveSegmentBase& target,
                                          const ITrafficCurveGate& gate, CTrafficPathCache* cache) {
    CTrafficPath path;
    if (cache && cache->LoadPath(origin.CurveId, target.CurveId, path))
        return path;

    // Breadth first: every segment is reached once, by the shortest chain of segments, and tested in that order. A
    // segment reached by this search carries its number, which no other search has, so that no set of the
    // segments seen is made and freed each time.
    const uint64_t searchMark = ++lastSearchMark;
    origin.Parent = nullptr;
    origin.SearchMark = searchMark;
    queue.clear();
    queue.push_back(&origin);
    for (size_t next = 0; next < queue.size(); ++next) {
        CCurveSegmentBase* const segment = queue[next];
        if (segment == &target) {
            path = std::make_shared<const std::vector<CCurveSegmentBase*>>(BacktrackPath(*segment));
            if (cache)
                cache->CachePath(origin.CurveId, target.CurveId, path);
            return path;
        }
        for (CCurveSegmentBase* following : segment->nextSegmentData) {
            if (following->SearchMark == searchMark || !gate.IsCurveEnabled(*following))
                continue;
            following->Parent = segment;
            following->SearchMark = searchMark;
            queue.push_back(following);
        }
    }
    return nullptr;
}

std::vector<CCurveSegmentBase*> CTrafficPathSearch::BacktrackPath(CCurveSegmentBase& target) {
    std::vector<CCurveSegmentBase*> path;
    for (CCurveSegmentBase* segment = &target; segment; segment = segment->Parent)
        path.push_back(segment);
    std::ranges::reverse(path);
    return path;
}

float CTrafficPathSearch::EvaluatePathDistance(const std::vector<CCurveSegmentBase*>& path) {
    float distance = 0;
    for (const CCurveSegmentBase* segment : path)
        distance += segment->curveLength;
    return distance;
}

}  // namespace Brinmoor
