/*
 * Holds one row per building that can be a daily deal, and the number of offers wanted of each
 * building type. The constructor fills both maps; the list queries then take a fresh list of
 * pointers to the rows and strike out what does not fit, leaving the table itself untouched.
 * Filtering by type also needs the city-buildings section, as a row does not hold its building's
 * type.
 */
#include "serverdata/config/city/CConfigStaticDailyBuildings.h"

#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"

#include <algorithm>

namespace ServerData {

// The result points into this section's own map, so it must not outlive the section.
// `GetBuildingUnlockLevel` relies on null here to fall back to its own table.
const CConfigStaticDailyBuilding* CConfigStaticDailyBuildingsBase::GetBuilding(ECityBuildingId buildingId) const {
    return dailyBuildings.Find(buildingId);
}

CConfigStaticDailyBuildingsBase::Rows CConfigStaticDailyBuildingsBase::GetBuildings(ECityBuildingType type,
                                                                                    ELiveEvent liveEvent) const {
    Rows rows = AllDailyBuildings();
    std::erase_if(rows, [&](const CConfigStaticDailyBuilding* row) {
        // The event must match exactly: asking for `None` gives only the ordinary rows, and asking
        // for an event leaves the ordinary ones out. It is compared first, so the type is looked
        // up just for rows of the right event. That lookup requires the building to exist in the
        // city-buildings section.
        return row->LiveEvent != liveEvent ||
               CConfigStatic::CityBuildings().RequireBuilding(row->BuildingId).Type != type;
    });
    // Done after the filter, on the copied list. If both are of the type asked for,
    // `ChristmasBellTower` comes before `SantasWorkshop`, although the table has them the other
    // way round.
    std::ranges::reverse(rows);
    return rows;
}

// Keeps the order of the table and ignores events. From 20 to 24 it gives the 6 event rows and the
// 16 rows of level 24; from 25 to 50 the 10 rows of level 50. A range whose start is above its end
// gives an empty list.
CConfigStaticDailyBuildingsBase::Rows CConfigStaticDailyBuildingsBase::GetBuildingsByLevelRange(int fromLevel,
                                                                                                int toLevel) const {
    Rows rows = AllDailyBuildings();
    std::erase_if(rows, [&](const CConfigStaticDailyBuilding* row) {
        return row->MinPlayerLevel < fromLevel || row->MinPlayerLevel > toLevel;
    });
    return rows;
}

std::vector<CConfigStaticDailyBuildingsBase::SBuildingToGenerate>
CConfigStaticDailyBuildingsBase::GetBuildingsToGenerate() const {
    // Copied into plain structs, so callers do not depend on the map. With the constructor's
    // values this gives one economy and one support building, two offers in all.
    std::vector<SBuildingToGenerate> wanted;
    for (const auto& [type, count] : buildingTypesToGenerate)
        wanted.push_back({type, count});
    return wanted;
}

void CConfigStaticDailyBuildingsBase::AddBuildingTypeToGenerate(ECityBuildingType type, int count) {
    buildingTypesToGenerate.Add(type, count);
}

// Takes the key from the row itself, so the key and `BuildingId` cannot disagree.
void CConfigStaticDailyBuildingsBase::AddDealConfig(const CConfigStaticDailyBuilding& dealConfig) {
    dailyBuildings.Add(dealConfig.BuildingId, dealConfig);
}

// The player level in a row does double duty: it limits the deal and is also what
// `GetBuildingUnlockLevel` reports for the building. Changing it here moves both.
CConfigStaticDailyBuildings::CConfigStaticDailyBuildings() {
    using enum ECityBuildingId;
    // Has to be a constant expression, because the `static constexpr` table below is built from
    // it.
    constexpr SMinMax oneAtATime(1);

    // clang-format off
    static constexpr CConfigStaticDailyBuilding rows[] = {
        // building, copies in an offer, copies that a player may own, player level, event
        {SantasWorkshop,      oneAtATime, 1, 20, ELiveEvent::Christmas},
        {ChristmasBellTower,  oneAtATime, 1, 20, ELiveEvent::Christmas},
        {ArcticShelter,       oneAtATime, 1, 20, ELiveEvent::Winter},
        {WeatherStation,      oneAtATime, 1, 20, ELiveEvent::Winter},
        {ShamrockBank,        oneAtATime, 1, 20, ELiveEvent::StPatricksDay},
        {EasterResidence,     oneAtATime, 1, 20, ELiveEvent::Easter},
        {ShanghaiTower,       oneAtATime, 2, 24},
        {ThePearl,            oneAtATime, 2, 24},
        {BurjKhalifa,         oneAtATime, 2, 24},
        {OneWtc,              oneAtATime, 2, 24},
        {Elphi,               oneAtATime, 2, 24},
        {FourCylinder,        oneAtATime, 2, 24},
        {EmpireStateBuilding, oneAtATime, 2, 24},
        {GrandLisboa,         oneAtATime, 1, 24},
        {TowerOfPisa,         oneAtATime, 2, 24},
        {EiffelTower,         oneAtATime, 2, 24},
        {LondonEye,           oneAtATime, 2, 24},
        {ArcDeTriomphe,       oneAtATime, 2, 24},
        {BigBen,              oneAtATime, 2, 24},
        {SensoJiPagoda,       oneAtATime, 2, 24},
        {OrientalPearl,       oneAtATime, 2, 24},
        {SagradaFamilia,      oneAtATime, 1, 24},
        {MarinaBaySands,      oneAtATime, 2, 50},
        {ChryslerBuilding,    oneAtATime, 2, 50},
        {BurjAlArab,          oneAtATime, 2, 50},
        {TheShard,            oneAtATime, 2, 50},
        {BTTower,             oneAtATime, 2, 50},
        {Sphinx,              oneAtATime, 2, 50},
        {NotreDame,           oneAtATime, 2, 50},
        {WashingtonMonument,  oneAtATime, 2, 50},
        {SpinnakerTower,      oneAtATime, 2, 50},
        {BrandenburgGate,     oneAtATime, 2, 50},
        {TTower,              oneAtATime, 2, 100},
        {Gherkin,             oneAtATime, 2, 100},
        {Atlantis,            oneAtATime, 2, 100},
        {FlatironBuilding,    oneAtATime, 2, 100},
        {TimesSquare,         oneAtATime, 2, 100},
        {MilanCathedral,      oneAtATime, 2, 100},
        {ChineseDragon,       oneAtATime, 2, 100},
        {Amphitheater,        oneAtATime, 2, 100},
        {OldTownHall,         oneAtATime, 2, 100},
        {LincolnMemorial,     oneAtATime, 2, 100},
    };
    // clang-format on
    AddBuildingTypeToGenerate(ECityBuildingType::Economy, 1);
    AddBuildingTypeToGenerate(ECityBuildingType::Support, 1);
    // Rows go in as they are written, and their order shows in the query results, so moving a row
    // changes what callers see.
    for (const CConfigStaticDailyBuilding& row : rows)
        AddDealConfig(row);
}

}  // namespace ServerData
