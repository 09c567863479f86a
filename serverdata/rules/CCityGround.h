/// The ground of the player's city as both sides judge it: which cells a building may take, and whether a building
/// reaches the highway by road. Cells are world cells (x, z), with `SInt2::y` as z; a footprint covers
/// [x, x + w) by [z, z + h) from its smallest corner.
#pragma once

#include "serverdata/config/ids/City.h"
#include "serverdata/config/values/SInt2.h"

#include <optional>
#include <span>
#include <unordered_set>

namespace ServerData {

class CCityGround {
public:
    /// The city covers x and z from `MinCell` to `MaxCell`.
    static constexpr int MinCell = -50;
    static constexpr int MaxCell = 49;

    /// With the plots that the player owns and the road cells that the player has.
    CCityGround(std::span<const ELandForSale> ownedLand, std::span<const SInt2> roads);

    /// Inside the city, never closed, not refused by the city's building mask, and not on a plot still for sale.
    bool IsOpen(SInt2 cell) const;
    /// Open, and neither road nor building.
    bool IsFree(SInt2 cell) const;
    /// Every cell of the footprint is free. A size below one cell either way passes.
    bool IsFree(SInt2 position, SInt2 size) const;
    /// Marks the footprint as taken by a building.
    void Occupy(SInt2 position, SInt2 size);

    /// Whether the road cell is joined to the highway through roads, the highway's own cell included.
    bool ReachesHighway(SInt2 cell) const { return connected.contains(cell); }
    /// Whether a cell that shares a side with the footprint reaches the highway; corners do not count.
    bool IsConnectedToHighway(SInt2 position, SInt2 size) const;

    /// The free footprint nearest to `target`, measured from its smallest corner, that touches a road reaching the
    /// highway when `connected` is asked. Ties go to the smaller z, then the smaller x. None when nothing fits.
    std::optional<SInt2> FindPlace(SInt2 size, SInt2 target, bool connected) const;

private:
    /// Breadth first from the highway over road cells.
    void FindConnectedRoads();

    std::unordered_set<ELandForSale> ownedLand;
    std::unordered_set<SInt2> roads;
    std::unordered_set<SInt2> buildings;
    std::unordered_set<SInt2> connected;
};

}  // namespace ServerData
