#include "game/traffic/network/CTrafficPathSearch.h"

#include <algorithm>

namespace Brinmoor {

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

    origin.Parent = nullptr;
    closedSet.clear();
    openSet.clear();
    queue.clear();
    openSet.insert(&origin);
    queue.push_back(&origin);
    while (!queue.empty()) {
        CCurveSegmentBase* segment = queue.front();
        queue.pop_front();
        if (segment == &target) {
            path = std::make_shared<const std::vector<CCurveSegmentBase*>>(BacktrackPath(*segment));
            if (cache)
                cache->CachePath(origin.CurveId, target.CurveId, path);
            return path;
        }
        openSet.erase(segment);
        closedSet.insert(segment);
        for (CCurveSegmentBase* next : segment->nextSegmentData) {
            if (!gate.IsCurveEnabled(*next) || openSet.contains(next) || closedSet.contains(next))
                continue;
            next->Parent = segment;
            queue.push_back(next);
            openSet.insert(next);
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
