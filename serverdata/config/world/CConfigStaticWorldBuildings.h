/// The buildings on the world map: the player's cities, and the sites and plants from which vehicles fetch materials.
#pragma once

#include "platform/base/OrderedMap.h"
#include "serverdata/config/ids/Materials.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/Vehicles.h"

namespace ServerData {

struct CConfigStaticWorldBuildingItem {
    EWorldBuildingId Id{};
    ERegion Region{};
    ETransportType AcceptedTransport{};
    /// `None` for a city.
    EMaterialId GeneratedMaterial{};
    /// In seconds, before the vehicle scales it.
    int64_t TravelTime = 0;
    /// `None` accepts every rarity.
    ERarity Rarity{};
};

class CConfigStaticWorldBuildingsBase {
public:
    const CConfigStaticWorldBuildingItem* GetBuilding(EWorldBuildingId id) const;
    /// The building that yields the material, if one does.
    const CConfigStaticWorldBuildingItem* GetBuildingByMaterial(EMaterialId materialId) const;

protected:
    void AddBuilding(const CConfigStaticWorldBuildingItem& building);

private:
    OrderedMap<EWorldBuildingId, CConfigStaticWorldBuildingItem> worldBuildings;
    // Ids rather than pointers, because rows move while their map grows.
    OrderedMap<EMaterialId, EWorldBuildingId> worldBuildingsByMaterial;
};

class CConfigStaticWorldBuildings : public CConfigStaticWorldBuildingsBase {
public:
    CConfigStaticWorldBuildings();
};

}  // namespace ServerData
