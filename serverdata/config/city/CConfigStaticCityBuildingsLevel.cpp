/*
 * Keeps, for each building, a list of entries that each add to the allowed number from some player
 * level on, and answers questions about totals, unlock levels and next steps by scanning that
 * list. The constructor of the derived class fills the shared map through `AddSteps` and
 * `AddBuildingForLevel`; the queries afterwards only read it. Filling needs no other config
 * section, but the unlock level also consults the daily buildings, and the list for one level
 * walks the city buildings.
 */
#include "serverdata/config/city/CConfigStaticCityBuildingsLevel.h"

#include "engine/base/CDebug.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/city/CConfigStaticCityBuildings.h"
#include "serverdata/config/city/CConfigStaticDailyBuildings.h"

#include <algorithm>
#include <limits>

namespace ServerData {

void CConfigStaticCityBuildingsLevelBase::CConfigStaticCityBuildingLevels::Add(
    CConfigStaticCityBuildingsLevelItem item) {
    // Must run before the push, since an empty list marks the first entry. That entry replaces the
    // default `MAX_LEVEL` outright, and later ones can only lower the result, so entries may come
    // in any order.
    UnlockLevel = Levels.empty() ? item.Level : std::min(UnlockLevel, item.Level);
    Levels.push_back(item);
}

// Entries hold increments and not totals, so all those reached are summed. For `ClassicTownhouse`
// at level 14 the entries for 12, 13 and 14 count, giving 2 + 1 + 1 = 4. An entry at
// `fromTheStart` (-1) passes for every level from 0 up. A building without entries is logged and
// gives 0.
int CConfigStaticCityBuildingsLevelBase::GetBuildingCountOnLevel(ECityBuildingId building, int playerLevel) const {
    const CConfigStaticCityBuildingLevels* entries = FindOrComplain(building);
    if (!entries)
        return 0;
    int count = 0;
    for (const CConfigStaticCityBuildingsLevelItem& entry : entries->Levels) {
        if (entry.Level <= playerLevel)
            count += entry.BuildingCount;
    }
    return count;
}

int CConfigStaticCityBuildingsLevelBase::GetBuildingUnlockLevel(ECityBuildingId id) const {
    // The daily table has to be asked first: its buildings also stand in this section with a
    // `fromTheStart` entry, which would give -1. `ShanghaiTower` thus unlocks at 24, its minimum
    // level as a deal.
    if (const CConfigStaticDailyBuilding* offer = CConfigStatic::DailyBuildings().GetBuilding(id))
        return offer->MinPlayerLevel;
    const CConfigStaticCityBuildingLevels* entries = buildingsLevelDb.Find(id);
    // A building in neither table gets `MAX_LEVEL`, without the error that the count and
    // next-level queries log.
    return entries ? entries->UnlockLevel : CConfigStaticProfile::MAX_LEVEL;
}

// Looks for the smallest entry level strictly above the given one, so the list need not be sorted.
// `ClassicSkyscraper` at level 19 gives 65, and at 90 or more the largest `int`. An undefined
// building gives 0 instead, so callers can tell the two apart.
int CConfigStaticCityBuildingsLevelBase::GetNextLevelForBuilding(ECityBuildingId building, int level) const {
    const CConfigStaticCityBuildingLevels* entries = FindOrComplain(building);
    if (!entries)
        return 0;
    int next = std::numeric_limits<int>::max();
    for (const CConfigStaticCityBuildingsLevelItem& entry : entries->Levels) {
        if (entry.Level > level)
            next = std::min(next, entry.Level);
    }
    return next;
}

OrderedMap<ECityBuildingId, int>
CConfigStaticCityBuildingsLevelBase::GetAllBuildingsOnLevel(int level, bool includePremium) const {
    OrderedMap<ECityBuildingId, int> unlocked;
    for (const CConfigStaticCityBuildingItem* building : CConfigStatic::CityBuildings().GetAllBuildings()) {
        // The plain lookup is used because a city building without entries here is simply skipped,
        // not an error.
        const CConfigStaticCityBuildingLevels* entries = buildingsLevelDb.Find(building->Id);
        if (!entries || (building->IsPremium && !includePremium))
            continue;
        for (const CConfigStaticCityBuildingsLevelItem& entry : entries->Levels) {
            // Only an exact match counts, so buildings allowed from the start do not appear for
            // ordinary levels. The count is assigned and not added, which relies on a building
            // having at most one entry per level, as the tables below do.
            if (entry.Level == level && entry.BuildingCount > 0)
                unlocked[building->Id] = entry.BuildingCount;
        }
    }
    return unlocked;
}

// Repeated calls for one building gather in the same list, where `Add` also keeps the unlock level
// up to date.
void CConfigStaticCityBuildingsLevelBase::AddBuildingForLevel(int level, ECityBuildingId building, int buildingCount) {
    buildingsLevelDb[building].Add({.BuildingCount = buildingCount, .Level = level});
}

const CConfigStaticCityBuildingsLevelBase::CConfigStaticCityBuildingLevels*
CConfigStaticCityBuildingsLevelBase::FindOrComplain(ECityBuildingId building) const {
    // Logs a missing building and still returns null, so each caller has to choose its own
    // fallback.
    const CConfigStaticCityBuildingLevels* entries = buildingsLevelDb.Find(building);
    if (!entries)
        CDebug::LogError(fmt::format("Budova {0} neni definovana v configu", building));
    return entries;
}

CConfigStaticCityBuildingsLevel::CConfigStaticCityBuildingsLevel() {
    using enum ECityBuildingId;

    // clang-format off
    // Each player level allows one more, or as many as stand with it in braces.
    AddSteps(ClassicTownhouse,       {{12, 2}, 13, 14, 16, 18, 25, 27, 32, 35, 37});
    AddSteps(BuildingOffice,         {15});
    AddSteps(SmallPark,              {17, 30, 61, 86});
    // Totals grow to 4 at level 19, 5 at 65, 6 at 66, 7 at 75, 8 at 76 and 10 at 90.
    AddSteps(ClassicSkyscraper,      {{19, 4}, 65, 66, 75, 76, {90, 2}});
    AddSteps(ClassicApartments,      {20, 23, 29, 40, 43, 45, 48, 53, 55, 57, 58, 67, 68, 69, 78, 80, 92, {94, 2}});
    AddSteps(University,             {21, 41, 52, 73, 81, 91});
    AddSteps(RecyclingCenter,        {36, 56, 72, 106, 142, 182, 340, 380});
    // Has its own entry and so its own allowance: the first six levels match those of
    // `RecyclingCenter`, but owning one kind does not use up the other.
    AddSteps(RecyclingCenterPremium, {36, 56, 72, 106, 142, 182, 240, 280, 320, 330, 350, 360});
    AddSteps(ModernTownhouse,        {51, 59, 72, 74, 82, 84, 96, 98, 104, 120, 128, 136, 144, 152, 160, 168, 176, 192});
    AddSteps(GradeSchool,            {63, 88, 110, 140, 185});
    AddSteps(Workshop,               {68, 75, 83, 114});
    AddSteps(ModernApartments,       {101, 108, 116, 124, 132, 148, 156, 172, 188, 196, 206, 216, 226, 236, 246, 256,
                                      266, 276, 286, 296});
    AddSteps(ModernSkyscraper,       {115, 130, 145, 162, 175, 194});
    AddSteps(ModernPark,             {122, 155, 190, 210, 240, 285});
    AddSteps(FuturisticTownhouse,    {202, 212, 222, 232, 242, 252, 262, 272, 282, 292, 306, 316, 326, 336, 346, 356,
                                      366, 376, 386, 396});
    AddSteps(Church,                 {222, 255, 290, 310, 340, 385});
    AddSteps(FuturisticApartments,   {302, 312, 322, 332, 342, 352, 362, 372, 382, 392});
    AddSteps(FuturisticSkysrcaper,   {301, 310, 330, 350, 370, 390});

    // Every building of the daily table is also listed here, so the count query knows it, while
    // its unlock level comes from that table.
    static constexpr ECityBuildingId allowedOnce[] = {
        TwinPeaks, ShanghaiTower, TowerOfPisa, OneWtc, EiffelTower, ThePearl, BurjKhalifa, SagradaFamilia, Elphi,
        FourCylinder, EmpireStateBuilding, Headquarters, Warehouse, CityHall, AirPort, Seaport, TrainStation,
        TransferStation, LondonEye, ArcDeTriomphe, BigBen, SensoJiPagoda, SpinnakerTower, BurjAlArab, GrandLisboa,
        TheShard, MarinaBaySands, OrientalPearl, Sphinx, ChryslerBuilding, BrandenburgGate, NotreDame, BTTower,
        WashingtonMonument, Amphitheater, LincolnMemorial, ChineseDragon, MilanCathedral, FlatironBuilding, TTower,
        OldTownHall, Gherkin, Atlantis, TimesSquare, HauntedHouse, SantasWorkshop, ChristmasBellTower,
        GingerbreadHouse, WinterMaintenanceOffice, ArcticShelter, WeatherStation, ShamrockBank, EasterResidence,
        ToyStore,
    };
    // clang-format on
    for (const ECityBuildingId building : allowedOnce)
        AddBuildingForLevel(fromTheStart, building, 1);
}

// A bare number converts to an `SStep` with a count of 1. Inner braces therefore matter: `{90, 2}`
// as one element is two more at level 90, whereas 61 and 86 side by side are two levels with one
// more each.
void CConfigStaticCityBuildingsLevel::AddSteps(ECityBuildingId building, std::initializer_list<SStep> steps) {
    for (const SStep& step : steps)
        AddBuildingForLevel(step.level, building, step.count);
}

}  // namespace ServerData
