/// The premium buildings that the buildings menu can offer as the deal of a day.
#pragma once

#include "platform/base/OrderedMap.h"
#include "serverdata/config/ids/City.h"
#include "serverdata/config/ids/LiveEvents.h"
#include "serverdata/config/values/SMinMax.h"

#include <vector>

namespace ServerData {

struct CConfigStaticDailyBuilding {
    ECityBuildingId BuildingId{};
    /// The copies that one offer sells.
    SMinMax MaxDailyBuildingsCountToBuy;
    int MaxCountThatPlayerCanOwn = 0;
    int MinPlayerLevel = 0;
    /// The event during which it is offered; `None` for the ordinary ones.
    ELiveEvent LiveEvent{};
};

class CConfigStaticDailyBuildingsBase {
public:
    using Rows = std::vector<const CConfigStaticDailyBuilding*>;

    struct SBuildingToGenerate {
        ECityBuildingType Type{};
        int Count = 0;
    };

    /// Null for a building that is never a daily deal.
    const CConfigStaticDailyBuilding* GetBuilding(ECityBuildingId buildingId) const;
    Rows AllDailyBuildings() const { return dailyBuildings.Pointers(); }
    /// From the last row of the table to the first.
    Rows GetBuildings(ECityBuildingType type, ELiveEvent liveEvent) const;
    /// Those first offered at a player level between the two, both included.
    Rows GetBuildingsByLevelRange(int fromLevel, int toLevel) const;
    /// How many offers of each type a round holds.
    std::vector<SBuildingToGenerate> GetBuildingsToGenerate() const;

protected:
    void AddBuildingTypeToGenerate(ECityBuildingType type, int count);
    void AddDealConfig(const CConfigStaticDailyBuilding& dealConfig);

private:
    OrderedMap<ECityBuildingId, CConfigStaticDailyBuilding> dailyBuildings;
    OrderedMap<ECityBuildingType, int> buildingTypesToGenerate;
};

class CConfigStaticDailyBuildings : public CConfigStaticDailyBuildingsBase {
public:
    CConfigStaticDailyBuildings();
};

}  // namespace ServerData
