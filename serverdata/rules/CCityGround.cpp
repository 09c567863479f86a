/*
 * Answers questions about the city's ground from four sets of cells and plots: owned land, roads,
 * building cells, and the roads joined to the highway. The constructor fills the last set once
 * from the roads, while the building cells start empty and grow only through `Occupy`. So
 * buildings that stand already have to be marked before `IsFree` or `FindPlace` can respect them.
 * The checks build on one another, from an open cell to a free cell to a free footprint, and
 * `FindPlace` runs the last over the whole city.
 */
#include "serverdata/rules/CCityGround.h"

#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCity.h"
#include "serverdata/config/city/CConfigStaticLandForSale.h"
#include "serverdata/rules/CHighwaySearch.h"

#include <deque>

namespace ServerData {
namespace {

/// The far edge of the city that is never built on: all below this z, and below `openAllWideFromZ` all from
/// `closedFromX` on.
constexpr int lowestOpenZ = -20;
constexpr int openAllWideFromZ = 20;
constexpr int closedFromX = 20;

}  // namespace

// The spans are copied, so they need not outlive the constructor. The search runs in the body
// because it reads the `roads` member, which must be filled first.
CCityGround::CCityGround(std::span<const ELandForSale> ownedLand, std::span<const SInt2> roads)
    : ownedLand(ownedLand.begin(), ownedLand.end()), roads(roads.begin(), roads.end()) {
    FindConnectedRoads();
}

bool CCityGround::IsOpen(SInt2 cell) const {
    if (cell.x < MinCell || cell.x > MaxCell || cell.y < MinCell || cell.y > MaxCell)
        return false;
    // Cell (25, 10) is closed, since 10 < 20 and 25 >= 20, while (25, 20) passes this test.
    if (cell.y < lowestOpenZ || (cell.y < openAllWideFromZ && cell.x >= closedFromX))
        return false;
    // The city's mask is asked with z first.
    if (!CConfigStatic::City().IsPossibleToBuildOnPosition(cell.y, cell.x))
        return false;
    const ELandForSale plot =
        CConfigStatic::LandForSale().GetLandByPos({static_cast<float>(cell.x), static_cast<float>(cell.y)});
    return plot == ELandForSale::None || ownedLand.contains(plot);
}

bool CCityGround::IsFree(SInt2 cell) const {
    return IsOpen(cell) && !roads.contains(cell) && !buildings.contains(cell);
}

bool CCityGround::IsFree(SInt2 position, SInt2 size) const {
    for (int dz = 0; dz < size.y; ++dz)
        for (int dx = 0; dx < size.x; ++dx)
            if (!IsFree(position + SInt2{dx, dz}))
                return false;
    return true;
}

void CCityGround::Occupy(SInt2 position, SInt2 size) {
    for (int dz = 0; dz < size.y; ++dz)
        for (int dx = 0; dx < size.x; ++dx)
            buildings.insert(position + SInt2{dx, dz});
}

bool CCityGround::IsConnectedToHighway(SInt2 position, SInt2 size) const {
    // The rows just before and just behind the footprint, then the columns to its left and right.
    // For position (3, 4) and size 2 by 3 these are z = 3 and z = 7 for x 3 to 4, then x = 2 and x
    // = 5 for z 4 to 6.
    for (int dx = 0; dx < size.x; ++dx)
        if (ReachesHighway(position + SInt2{dx, -1}) || ReachesHighway(position + SInt2{dx, size.y}))
            return true;
    for (int dz = 0; dz < size.y; ++dz)
        if (ReachesHighway(position + SInt2{-1, dz}) || ReachesHighway(position + SInt2{size.x, dz}))
            return true;
    return false;
}

std::optional<SInt2> CCityGround::FindPlace(SInt2 size, SInt2 target, bool connected) const {
    std::optional<SInt2> best;
    int bestDistance = 0;
    for (int z = MinCell; z + size.y - 1 <= MaxCell; ++z) {
        for (int x = MinCell; x + size.x - 1 <= MaxCell; ++x) {
            const int distance = std::abs(x - target.x) + std::abs(z - target.y);
            // Skipping equal distances keeps the first place found, which gives the tie order, and
            // spares the costlier footprint checks.
            if (best && distance >= bestDistance)
                continue;
            if (!IsFree({x, z}, size) || (connected && !IsConnectedToHighway({x, z}, size)))
                continue;
            best = SInt2{x, z};
            bestDistance = distance;
        }
    }
    return best;
}

void CCityGround::FindConnectedRoads() {
    std::deque<SInt2> queue;
    SearchHighway(
        CConfigStaticCity::HighwayPosition, [this](SInt2 cell) { return roads.contains(cell); }, connected, queue);
}

}  // namespace ServerData
