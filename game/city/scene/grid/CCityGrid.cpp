/*
 * Keeps, cell by cell, what the city's ground holds, and answers where buildings and roads may go.
 * A world position is first turned into a grid coordinate whose x is the row (world z + 50) and
 * whose y is the column (world x + 50). The occupancy array covers fixed blocks, buildings and
 * roads alike, while separate maps and sets tell which of these a cell holds, so the writers
 * change both together. InitGrid comes before placing, since it marks the fixed blocks that later
 * checks rely on. The search for a free place works on a table of free runs that the caller
 * computes beforehand.
 */
#include "game/city/scene/grid/CCityGrid.h"

#include "engine/base/CRandom.h"
#include "game/city/scene/buildings/CCityBuildingBase.h"
#include "game/core/base/CObjectList.h"
#include "game/core/model/CPlayerDataProfile.h"
#include "platform/scene/ComponentType.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCity.h"
#include "serverdata/config/city/CConfigStaticLandForSale.h"

#include <climits>
#include <cmath>
#include <cstdlib>

namespace Brinmoor {

using namespace Platform;
using ServerData::CConfigStatic;

DEFINE_COMPONENT(CCityGrid)

SCENE_OBJECT(City, CCityGrid);

namespace {

constexpr int Capacity = CCityGrid::CityWidth * CCityGrid::CityHeight;

}  // namespace

CCityGrid::CCityGrid() {
    // Room for every cell, so that filling them never rehashes.
    landForSaleMask.reserve(Capacity);
    cityMask.reserve(Capacity);
    cityBuildings.reserve(Capacity);
}

void CCityGrid::InitGrid() {
    ProcessInitCollission();
    InitRandom();
}

// Blocks rows 0 to 29 across the whole width and, in rows 30 to 69, the columns from 70 on. In
// world terms that is z below -20, and z from -20 to 19 where x is 20 or more. The cells go into
// the mask as well, so they can be told from cells taken by a building or road.
void CCityGrid::ProcessInitCollission() {
    for (int y = 0; y < CityHeight; ++y)
        for (int x = 0; x < CityWidth; ++x)
            if (y < 30 || (y <= 69 && x >= 70)) {
                cityGrid[y][x] = true;
                cityMask.insert({y, x});
            }
}

// The values depend on the seed and on the order of the draws, row by row. Another draw in
// between, or swapped loops, would give the cells other values for the same seed.
void CCityGrid::InitRandom() {
    OrvelEngine::CRandom random(profileManager ? profileManager->GlobalSeed() : 0);
    for (int y = 0; y < CityHeight; ++y)
        for (int x = 0; x < CityWidth; ++x)
            cityRandom[y][x] = static_cast<float>(random.Next(0, 100)) / 100.0f;
}

// The range check stands first because the occupancy lookup needs a coordinate inside the grid.
bool CCityGrid::IsPositionValid(Int3 pWorldPosition) const {
    const SGridCoordinate c = GetGridSpaceCoordinates(pWorldPosition);
    return IsCoordinateValid(c) && !IsCoordinateOccupied(c);
}

bool CCityGrid::IsCoordinateInMask(SGridCoordinate pCoordinate) const {
    // The city's building mask is asked (z, x), which is the grid's (Y - 50, X - 50).
    return landForSaleMask.contains(pCoordinate) || cityMask.contains(pCoordinate) ||
           !CConfigStatic::City().IsPossibleToBuildOnPosition(pCoordinate.x - 50, pCoordinate.y - 50);
}

bool CCityGrid::IsBuildingPositionValid(Int3 pWorldPosition, Int2 pSize) const {
    const SGridCoordinate origin = GetGridSpaceCoordinates(pWorldPosition);
    // The size's y counts rows and its x counts columns, from the corner with the lowest row and
    // column.
    for (int i = 0; i < pSize.y; ++i)
        for (int j = 0; j < pSize.x; ++j) {
            const SGridCoordinate c{origin.x + i, origin.y + j};
            if (!IsCoordinateValid(c) || !IsFree(c))
                return false;
        }
    return true;
}

// Looser than IsBuildingPositionValid: occupied cells and land for sale do not stop the movement,
// so a held building can pass over others. The fixed blocks and the city's own building mask still
// do.
bool CCityGrid::IsBuildingMovementValid(Int3 pWorldPosition, Int2 pSize) const {
    const SGridCoordinate origin = GetGridSpaceCoordinates(pWorldPosition);
    for (int i = 0; i < pSize.y; ++i)
        for (int j = 0; j < pSize.x; ++j) {
            const SGridCoordinate c{origin.x + i, origin.y + j};
            if (!IsCoordinateValid(c) || cityMask.contains(c) ||
                !CConfigStatic::City().IsPossibleToBuildOnPosition(c.x - 50, c.y - 50))
                return false;
        }
    return true;
}

// A null building clears the footprint. Nothing is checked here, so the caller must pass a
// footprint that lies inside the grid and, when clearing, is the building's own.
void CCityGrid::SetOccupiedFields(Int3 pWorldPosition, Int2 pSize, CCityBuildingBase* pCityBuilding) {
    const SGridCoordinate origin = GetGridSpaceCoordinates(pWorldPosition);
    for (int i = 0; i < pSize.y; ++i)
        for (int j = 0; j < pSize.x; ++j) {
            const SGridCoordinate c{origin.x + i, origin.y + j};
            cityGrid[c.x][c.y] = pCityBuilding != nullptr;
            if (pCityBuilding)
                cityBuildings.insert_or_assign(c, pCityBuilding);
            else
                cityBuildings.erase(c);
        }
}

// Tests the whole footprint before writing, so a refused building leaves the grid as it was. Land
// for sale is not asked about, just range and occupancy.
bool CCityGrid::TrySetOccupiedFields(Int3 pWorldPosition, Int2 pSize, CCityBuildingBase& pCityBuilding) {
    const SGridCoordinate origin = GetGridSpaceCoordinates(pWorldPosition);
    for (int i = 0; i < pSize.y; ++i)
        for (int j = 0; j < pSize.x; ++j) {
            const SGridCoordinate c{origin.x + i, origin.y + j};
            if (!IsCoordinateValid(c) || IsCoordinateOccupied(c)) {
                Platform::Log::Error("Building {0} at ({1}, {2}) of size {3} x {4} {5}; it is left out of the city",
                                     pCityBuilding.BuildingUid(), pWorldPosition.x, pWorldPosition.z, pSize.x, pSize.y,
                                     IsCoordinateValid(c) ? "overlaps another" : "lies outside the grid");
                return false;
            }
        }
    SetOccupiedFields(pWorldPosition, pSize, &pCityBuilding);
    return true;
}

CCityBuildingBase* CCityGrid::GetCityBuilding(Int3 pWorldPosition) const {
    const auto found = cityBuildings.find(GetGridSpaceCoordinates(pWorldPosition));
    return found == cityBuildings.end() ? nullptr : found->second;
}

// Takes a grid row and column, not a world position. The out parameter is overwritten in either
// case, with null when no building is there.
bool CCityGrid::IsBuildingOnGridPosition(int pY, int pX, CCityBuildingBase*& pBuilding) const {
    const auto found = cityBuildings.find({pY, pX});
    pBuilding = found == cityBuildings.end() ? nullptr : found->second;
    return pBuilding != nullptr;
}

bool CCityGrid::TryBuild(Int3 pWorldPosition) const {
    const SGridCoordinate c = GetGridSpaceCoordinates(pWorldPosition);
    return IsCoordinateValid(c) && IsFree(c);
}

bool CCityGrid::TryBuildAndSet(Int3 pWorldPosition) {
    if (!TryBuild(pWorldPosition))
        return false;
    const SGridCoordinate c = GetGridSpaceCoordinates(pWorldPosition);
    cityGrid[c.x][c.y] = true;
    // A road cell is recorded as occupied and as a road but not among the buildings, which is how
    // IsRoadBlocked tells the two apart.
    cityRoads.insert(c);
    return true;
}

bool CCityGrid::TryRemoveAndSet(Int3 pWorldPosition) {
    const SGridCoordinate c = GetGridSpaceCoordinates(pWorldPosition);
    // Masked cells are refused, so the fixed blocks cannot be freed through here.
    if (!IsCoordinateValid(c) || IsCoordinateInMask(c) || !IsCoordinateOccupied(c))
        return false;
    cityGrid[c.x][c.y] = false;
    cityRoads.erase(c);
    return true;
}

// An existing road does not count as a block, unlike in TryBuild, which wants a free cell.
bool CCityGrid::IsRoadBlocked(Int3 pWorldPosition) const {
    const SGridCoordinate c = GetGridSpaceCoordinates(pWorldPosition);
    return !IsCoordinateValid(c) || IsCoordinateInMask(c) || cityBuildings.contains(c);
}

bool CCityGrid::IsRoadOnPosition(Int3 pWorldPosition) const {
    return cityRoads.contains(GetGridSpaceCoordinates(pWorldPosition));
}

// The position is the footprint's highest row and column. For (60, 70) and size 2 x 3 the
// footprint is rows 58 to 60 and columns 69 to 70, so rows 57 and 61 and columns 68 and 71 are
// searched. Cells that touch just a corner do not count.
bool CCityGrid::IsRoadAroundBuilding(SGridCoordinate pBuildingPosition, Int2 pBuildingSize) const {
    const int y = pBuildingPosition.x;
    const int x = pBuildingPosition.y;
    const int w = pBuildingSize.x;
    const int h = pBuildingSize.y;
    for (int c = x; c > x - w; --c)
        if (cityRoads.contains({y + 1, c}) || cityRoads.contains({y - h, c}))
            return true;
    for (int r = y; r > y - h; --r)
        if (cityRoads.contains({r, x - w}) || cityRoads.contains({r, x + 1}))
            return true;
    return false;
}

// Each cell holds the number of free cells in a row that end at it: free, free, taken, free gives
// 1, 2, 0, 1. The table is a snapshot and goes stale once the grid or a mask changes.
CCityGrid::CumulativeGrid CCityGrid::ComputeCumulativeGrid() const {
    CumulativeGrid runs{};
    for (int y = 0; y < CityHeight; ++y)
        for (int x = 0; x < CityWidth; ++x)
            runs[y][x] = !IsFree({y, x}) ? 0 : x == 0 ? 1 : runs[y][x - 1] + 1;
    return runs;
}

Int3 CCityGrid::FindBuildingPosition(Int3 pTarget, Int2 pSize, const CumulativeGrid& cumulativeGrid, bool& pIsValid,
                                     bool pRoad) const {
    pIsValid = false;
    const int w = pSize.x;
    const int h = pSize.y;
    const SGridCoordinate target = GetGridSpaceCoordinates(pTarget);
    int bestDistance = INT_MAX;
    SGridCoordinate best{50, 50};
    for (int y = 0; y < CityHeight; ++y)
        for (int x = 0; x < CityWidth; ++x) {
            if (y < h || cumulativeGrid[y][x] < w)
                continue;
            // Steps along rows and columns from the target to the footprint's highest corner. A
            // tie is passed over, so the first place in scan order stays.
            const int distance = std::abs(y - target.x) + std::abs(x - target.y);
            if (distance >= bestDistance)
                continue;
            bool fits = true;
            // A run of at least w at the same column in each of the h rows proves the whole
            // rectangle free without visiting its cells.
            for (int k = 0; k < h && fits; ++k)
                fits = cumulativeGrid[y - k][x] >= w;
            if (!fits || (pRoad && !IsRoadAroundBuilding({y, x}, pSize)))
                continue;
            pIsValid = true;
            bestDistance = distance;
            best = {y, x};
        }
    // Turns the highest corner into the lowest one in world terms: (60, 70) with size 2 x 3 gives
    // x = 70 - 2 + 1 - 50 = 19 and z = 60 - 3 + 1 - 50 = 8. When nothing fits, this is computed
    // from the initial (50, 50) and means nothing, so pIsValid must be read first.
    return {best.y - w + 1 - 50, 0, best.x - h + 1 - 50};
}

void CCityGrid::SetLandForSaleMask(ServerData::ELandForSale pLandForSale, bool pOwned) {
    const ServerData::CConfigStaticLandForSaleItem* const land = CConfigStatic::LandForSale().GetLand(pLandForSale);
    if (!land)
        return;
    // Rounded rather than cut off, so a stored 9.9999 becomes 10 and not 9. The config's y is the
    // world's z.
    const Int3 corner{static_cast<int>(std::lround(land->position.x)), 0,
                      static_cast<int>(std::lround(land->position.y))};
    for (int dz = 0; dz < LandForSaleSize; ++dz)
        for (int dx = 0; dx < LandForSaleSize; ++dx) {
            const SGridCoordinate c = GetGridSpaceCoordinates(corner + Int3{dx, 0, dz});
            // Touches the sale mask alone; what stands on the land stays recorded. Repeating a
            // call changes nothing.
            if (pOwned)
                landForSaleMask.erase(c);
            else
                landForSaleMask.insert(c);
        }
}

float CCityGrid::GetCityRandom(Int3 pWorldPosition) const {
    const SGridCoordinate c = GetGridSpaceCoordinates(pWorldPosition);
    return IsCoordinateValid(c) ? cityRandom[c.x][c.y] : 0.0f;
}

}  // namespace Brinmoor
