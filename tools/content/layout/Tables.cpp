/*
 * Compares a layout with the game's static tables and stops at the first mismatch, reported at the
 * part of the description that caused it. Regions, places and buildings are checked from the
 * tables to the layout, so that nothing is left out; places, buildings and sites are checked from
 * the layout to the tables, so that nothing is unknown, on another continent or outside its
 * region. The world generator relies on this: it reads a building's row without a null check and
 * skips a story whose place is missing.
 */
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/contracts/CConfigStaticContractsPositions.h"
#include "serverdata/config/contracts/CConfigStaticStoryContract.h"
#include "serverdata/config/world/CConfigStaticContinent.h"
#include "serverdata/config/world/CConfigStaticWorldBuildings.h"
#include "tools/content/layout/World.h"

#include <fmt/format.h>

namespace Tools {
namespace {

using namespace ServerData;

/// The section's member for `key`, or the section itself when the layout leaves the key out.
const Value& WhereIs(const Value& description, std::string_view section, std::string_view key) {
    const Value* members = description.Find(section);
    // Without the section there is nothing closer to point at, so the error lands on the whole
    // description.
    if (!members)
        return description;
    const Value* member = members->Find(key);
    return member ? *member : *members;
}

// A position without a row of its own that a story contract still uses; the story then supplies
// its region.
bool IsStandIn(EContractPosition position) {
    return !CConfigStatic::ContractsPositions().GetContractPosition(position) &&
           RegionOfPlace(position) != ERegion::None;
}

// RegionAt gives None outside every outline, so a point at sea or in a neighbouring region fails
// alike.
void CheckInside(const Layout& layout, const Value& source, Vec2 at, ERegion region) {
    if (layout.RegionAt(at) != region)
        source.Fail(fmt::format("it stands outside the outline of {}", region));
}

}  // namespace

// The position's own row decides. Failing that, the first story contract that stands there does,
// and None means that neither knows the position.
ERegion RegionOfPlace(EContractPosition position) {
    if (const CConfigStaticContractPositionItem* row =
            CConfigStatic::ContractsPositions().GetContractPosition(position))
        return row->Region;
    for (const CConfigStaticStoryContractItem* story : CConfigStatic::StoryContracts().GetAllStoryContracts())
        if (story->Position == position)
            return story->Region;
    return ERegion::None;
}

void CheckAgainstTables(const Layout& layout, const Value& description) {
    const EContinent continent = layout.continent;
    for (const ERegion region : EnumValues<ERegion>())
        if (region != ERegion::None && CConfigStaticContinent::GetContinent(region) == continent &&
            !layout.regions.Contains(region))
            WhereIs(description, "regions", "").Fail(fmt::format("{} has no outline in the layout", region));

    for (const EContractPosition position : EnumValues<EContractPosition>()) {
        const bool onThisContinent = CConfigStaticContinent::GetContinent(RegionOfPlace(position)) == continent;
        const bool hasRow = CConfigStatic::ContractsPositions().GetContractPosition(position) != nullptr;
        // A position with neither a row nor a story is not asked for, even if the continent of
        // None equals the layout's.
        if (onThisContinent && (hasRow || IsStandIn(position)) && !layout.places.Contains(position))
            WhereIs(description, "places", "").Fail(fmt::format("the contract position {} has no place", position));
    }
    for (const auto& [position, place] : layout.places) {
        const Value& source = WhereIs(description, "places", EnumName(position));
        if (CConfigStaticContinent::GetContinent(RegionOfPlace(position)) != continent)
            source.Fail(fmt::format("{} lies on another continent", position));
        if (!CConfigStatic::ContractsPositions().GetContractPosition(position) && !IsStandIn(position))
            source.Fail(fmt::format("the place {} has no row of contract positions", position));
        CheckInside(layout, source, place.at, RegionOfPlace(position));
    }

    const auto& buildings = CConfigStatic::WorldBuildings();
    for (const EWorldBuildingId building : EnumValues<EWorldBuildingId>()) {
        const CConfigStaticWorldBuildingItem* row = buildings.GetBuilding(building);
        // Ids without a row are passed over here; only a layout that places one is at fault, which
        // the next loop reports.
        if (row && CConfigStaticContinent::GetContinent(row->Region) == continent &&
            !layout.buildings.Contains(building))
            WhereIs(description, "buildings", "").Fail(fmt::format("the world building {} has no place", building));
    }
    for (const auto& [building, place] : layout.buildings) {
        const CConfigStaticWorldBuildingItem* row = buildings.GetBuilding(building);
        const Value& source = WhereIs(description, "buildings", EnumName(building));
        // Fail has to throw, as the lines below read the row.
        if (!row)
            source.Fail(fmt::format("the world building {} has no row", building));
        if (CConfigStaticContinent::GetContinent(row->Region) != continent)
            source.Fail(fmt::format("{} lies on another continent", building));
        CheckInside(layout, source, place.at, row->Region);
    }

    // No site is required: a story without an entry gets a default span and stands at its
    // contract's place.
    for (const auto& [story, site] : layout.sites) {
        const CConfigStaticStoryContractItem* row = CConfigStatic::StoryContracts().GetStoryContract(story);
        const Value& source = WhereIs(description, "sites", EnumName(story));
        if (!row || CConfigStaticContinent::GetContinent(row->Region) != continent)
            source.Fail(fmt::format("the story contract {} has no row on this continent", story));
        // A site without a point of its own uses its contract's place, which the loop over places
        // has covered.
        if (site.at)
            CheckInside(layout, source, *site.at, row->Region);
    }
}

}  // namespace Tools
