/// Which road cells reach the highway: breadth first from the highway's cell over road cells that share a side. The
/// server judges its buildings by it and the city's road manager its pieces, so both reach the same set.
#pragma once

#include "serverdata/config/values/SInt2.h"

#include <array>
#include <deque>
#include <unordered_set>

namespace ServerData {

/// The order in which a cell's neighbours are visited: +x, -x, +z, -z (`SInt2::y` is z).
inline constexpr std::array<SInt2, 4> HighwaySearchSides{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

/// Empties both, then fills `reached` with the highway's cell and every cell joined to it through cells for which
/// `isRoad` holds. The queue is only the search's work space, kept by the caller so that its room is reused.
template <class IsRoad>
void SearchHighway(SInt2 highway, const IsRoad& isRoad, std::unordered_set<SInt2>& reached, std::deque<SInt2>& queue) {
    reached.clear();
    queue.clear();
    queue.push_back(highway);
    reached.insert(highway);
    while (!queue.empty()) {
        const SInt2 cell = queue.front();
        queue.pop_front();
        for (const SInt2 side : HighwaySearchSides) {
            const SInt2 next = cell + side;
            if (isRoad(next) && reached.insert(next).second)
                queue.push_back(next);
        }
    }
}

}  // namespace ServerData
