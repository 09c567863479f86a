/// The city's square grid of 100 by 100 cells: which cells a building, a road or the closed outer area holds, which
/// lie on plots still for sale, which building stands on a cell, and each cell's fixed random value. Everything in it
/// is rebuilt from the player data and the seed, so it is never saved.
///
/// World cells are integer (x, 0, z) with x and z from -50 to 49. The grid's coordinate of a world cell is
/// (Y, X) = (z + 50, x + 50), Y first, and both per-cell tables are indexed [Y][X]: world x and z are exchanged in the
/// grid's vector. A footprint is the world cell of its smallest corner and a size (w, h), w along x and h along z.
#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Container.h"
#include "serverdata/config/ids/City.h"

#include <array>
#include <unordered_map>
#include <unordered_set>

namespace Brinmoor {

class CCityBuildingBase;
class CPlayerDataProfileManager;

/// The grid's coordinate (Y, X): `x` holds Y and `y` holds X.
using SGridCoordinate = Platform::Int2;

class CCityGrid : public Platform::Component, public Platform::IInitializable {
public:
    static constexpr int CityWidth = 100;
    static constexpr int CityHeight = 100;
    /// The side of a land plot, in cells.
    static constexpr int LandForSaleSize = 10;

    /// For each cell, how many free cells in its row end at it (`ComputeCumulativeGrid`).
    using CumulativeGrid = std::array<std::array<int, CityWidth>, CityHeight>;

    CCityGrid();

    void Construct(CPlayerDataProfileManager& pDataProfileManager) { profileManager = &pDataProfileManager; }
    void Initialize() override { InitGrid(); }
    /// Closes the outer area and draws the cells' random values.
    void InitGrid();

    static SGridCoordinate GetGridSpaceCoordinates(Platform::Int3 pWorldPosition) {
        return {pWorldPosition.z + 50, pWorldPosition.x + 50};
    }
    static Platform::Int3 GetWorldSpaceCoordinates(int pGridY, int pGridX) { return {pGridX - 50, 0, pGridY - 50}; }
    static bool IsCoordinateValid(SGridCoordinate pCoordinate) {
        return pCoordinate.x >= 0 && pCoordinate.x < CityHeight && pCoordinate.y >= 0 && pCoordinate.y < CityWidth;
    }

    /// In range and not occupied.
    bool IsPositionValid(Platform::Int3 pWorldPosition) const;
    /// The cell must be in range.
    bool IsCoordinateOccupied(SGridCoordinate pCoordinate) const { return cityGrid[pCoordinate.x][pCoordinate.y]; }
    /// On a plot for sale, in the closed area, or refused by the city's building mask; no range test.
    bool IsCoordinateInMask(SGridCoordinate pCoordinate) const;
    bool IsPositionMasked(Platform::Int3 pWorldPosition) const {
        return IsCoordinateInMask(GetGridSpaceCoordinates(pWorldPosition));
    }
    /// Every cell of the footprint in range and free: where a building may be placed.
    bool IsBuildingPositionValid(Platform::Int3 pWorldPosition, Platform::Int2 pSize) const;
    /// Every cell in range, outside the closed area and allowed by the building mask: where a held building may
    /// hover. Occupancy and plots for sale are not looked at.
    bool IsBuildingMovementValid(Platform::Int3 pWorldPosition, Platform::Int2 pSize) const;
    /// With a building, marks the footprint occupied and maps each cell to it; with none, clears them. The footprint
    /// must lie inside the grid.
    void SetOccupiedFields(Platform::Int3 pWorldPosition, Platform::Int2 pSize, CCityBuildingBase* pCityBuilding);
    /// A footprint that the server's data names, checked first: every cell in range and unoccupied. Otherwise the
    /// building is logged and nothing is written; the caller leaves it out of the city.
    bool TrySetOccupiedFields(Platform::Int3 pWorldPosition, Platform::Int2 pSize, CCityBuildingBase& pCityBuilding);
    CCityBuildingBase* GetCityBuilding(Platform::Int3 pWorldPosition) const;
    bool IsBuildingOnGridPosition(int pY, int pX, CCityBuildingBase*& pBuilding) const;

    /// In range and free: a road could be laid.
    bool TryBuild(Platform::Int3 pWorldPosition) const;
    /// As `TryBuild`; on success the cell becomes a road cell.
    bool TryBuildAndSet(Platform::Int3 pWorldPosition);
    /// Clears an occupied, unmasked cell in range and takes it from the road cells.
    bool TryRemoveAndSet(Platform::Int3 pWorldPosition);
    /// Out of range, masked, or under a building; a road does not block.
    bool IsRoadBlocked(Platform::Int3 pWorldPosition) const;
    bool IsRoadOnPosition(Platform::Int3 pWorldPosition) const;
    /// Whether a road cell shares a side with the footprint whose largest corner is the grid cell `pBuildingPosition`.
    bool IsRoadAroundBuilding(SGridCoordinate pBuildingPosition, Platform::Int2 pBuildingSize) const;

    CumulativeGrid ComputeCumulativeGrid() const;
    /// The world position of the free footprint nearest to `pTarget`, measured from the footprint's largest corner;
    /// ties go to the smaller row, then the smaller column. With `pRoad`, only footprints beside a road count. When
    /// nothing fits, the footprint whose largest corner is the world origin, and `pIsValid` false.
    Platform::Int3 FindBuildingPosition(Platform::Int3 pTarget, Platform::Int2 pSize,
                                        const CumulativeGrid& cumulativeGrid, bool& pIsValid, bool pRoad) const;

    /// Masks the plot's cells while it is for sale, and unmasks them once owned.
    void SetLandForSaleMask(ServerData::ELandForSale pLandForSale, bool pOwned);
    /// One of 0.00, 0.01 .. 0.99, fixed by the player's seed; 0 outside the grid.
    float GetCityRandom(Platform::Int3 pWorldPosition) const;

private:
    struct SCoordinateHash {
        size_t operator()(SGridCoordinate c) const { return static_cast<size_t>(c.x * CityWidth + c.y); }
    };

    /// Closes every cell south of z -20, and east of x 19 up to z 19.
    void ProcessInitCollission();
    /// Exactly 10,000 draws of the seeded generator, rows outermost: the city looks the same on every start.
    void InitRandom();
    bool IsFree(SGridCoordinate c) const { return !cityGrid[c.x][c.y] && !IsCoordinateInMask(c); }

    COMPONENT(CCityGrid, Platform::Component)

    std::array<std::array<bool, CityWidth>, CityHeight> cityGrid{};
    std::array<std::array<float, CityWidth>, CityHeight> cityRandom{};
    std::unordered_set<SGridCoordinate, SCoordinateHash> landForSaleMask;
    std::unordered_set<SGridCoordinate, SCoordinateHash> cityMask;
    std::unordered_map<SGridCoordinate, CCityBuildingBase*, SCoordinateHash> cityBuildings;
    std::unordered_set<SGridCoordinate, SCoordinateHash> cityRoads;
    CPlayerDataProfileManager* profileManager = nullptr;
};

}  // namespace Brinmoor
