#include "serverdata/rules/CLandForSaleRules.h"

#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticLandForSale.h"

#include <cmath>

namespace ServerData {

bool CLandForSaleRules::IsForSale(ELandForSale id, std::span<const ELandForSale> owned) {
    const CConfigStaticLandForSale& lands = CConfigStatic::LandForSale();
    const CConfigStaticLandForSaleItem* plot = lands.GetLand(id);
    if (!plot)
        return false;
    // Between corners, in single precision: the ring reaches a plot and its two neighbours outwards, and a plot
    // beside an owned one is a side's length away, a diagonal one farther.
    const float side = CConfigStaticLandForSale::LandSize.x;
    const auto distance = [&plot](Vec2 to) { return std::hypot(plot->position.x - to.x, plot->position.y - to.y); };
    if (distance({centerX, centerY}) <= std::sqrt(side * side + (2 * side) * (2 * side)) + 2)
        return true;
    for (auto held = owned.rbegin(); held != owned.rend(); ++held)
        if (const CConfigStaticLandForSaleItem* neighbour = lands.GetLand(*held);
            neighbour && distance(neighbour->position) <= side + 1)
            return true;
    return false;
}

}  // namespace ServerData
