/*
 * Lays the starting roads strip by strip and blocks a small rectangle of cells against building,
 * all from the constructor.
 */
#include "serverdata/config/city/CConfigStaticCity.h"

#include <algorithm>

namespace ServerData {

CConfigStaticCity::CConfigStaticCity() {
    AddStraightRoad({-1, -13}, {-1, -7});
    AddStraightRoad({-2, -7}, {-6, -7});
    AddStraightRoad({-6, -8}, {-6, -12});
    AddStraightRoad({-5, -12}, {-2, -12});
    AddStraightRoad({0, -12}, {5, -12});
    AddStraightRoad({5, -11}, {5, -8});
    AddStraightRoad({6, -12}, {11, -12});
    AddStraightRoad({11, -11}, {11, -8});
    AddStraightRoad({4, -7}, {0, -7});
    AddStraightRoad({5, -7}, {11, -7});

    for (int x = -14; x >= -20; --x) {
        for (int y = -2; y <= 0; ++y)
            AddBuildingMask(x, y);
    }
}

void CConfigStaticCity::AddStraightRoad(SInt2 from, SInt2 to) {
    const SInt2 step{std::clamp(to.x - from.x, -1, 1), std::clamp(to.y - from.y, -1, 1)};
    // Both ends are laid, so (-1, -13) to (-1, -7) gives 7 cells. The loop stops only on the exact
    // cell past `to`, so the ends must differ and lie on one straight line.
    for (SInt2 cell = from; cell != to + step; cell = cell + step)
        AddRoad(cell.x, cell.y);
}

}  // namespace ServerData
