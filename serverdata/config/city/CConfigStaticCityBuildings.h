/// Every building that the player can own in the city, and what support buildings add to their neighbours.
#pragma once

#include "serverdata/config/city/CConfigStaticCityBuildingItem.h"
#include "serverdata/config/ids/Vehicles.h"

#include <array>
#include <span>

namespace ServerData {

class CConfigStaticCityBuildingsBase {
public:
    static constexpr std::array AllBoosts{EBuildingReward::BoostPopulation, EBuildingReward::BoostPostalPackages,
                                          EBuildingReward::BoostPackageCapacity};

    const CConfigStaticCityBuildingItem* GetBuilding(ECityBuildingId buildingId) const;
    /// For an id that is known to have a building; throws `std::out_of_range` otherwise.
    const CConfigStaticCityBuildingItem& RequireBuilding(ECityBuildingId buildingId) const;
    /// In the order in which menus list them.
    std::vector<const CConfigStaticCityBuildingItem*> GetAllBuildings() const { return cityBuildings.Pointers(); }

    /// On the ground, like the position of a placed building; (0, 0) for any but a vehicle building.
    static SInt2 GetVehicleBuildingPosition(ECityBuildingId buildingId);
    static ETransportType GetTransportType(ECityBuildingId buildingId);
    /// The vehicle building of a single transport type.
    static ECityBuildingId GetBuildingId(ETransportType vehicleType);
    /// The reward that a boost raises, and the other way round.
    static EBuildingReward GetBoostBaseEffect(EBuildingReward boost);
    /// The hard currency that finishes an upgrade with so many seconds left.
    static int SpeedupPrice(int seconds);

    /// What a support building adds to the buildings around it. `affectedLevels` holds the level of each of those.
    int GetSupportBuildingBonusPackages(ECityBuildingId buildingId, int buildingLevel,
                                        std::span<const ECityBuildingId> affectedBuildings,
                                        std::span<const int> affectedLevels) const;
    int GetSupportBuildingBonusPopulation(ECityBuildingId buildingId, int buildingLevel,
                                          std::span<const ECityBuildingId> affectedBuildings,
                                          std::span<const int> affectedLevels) const;

protected:
    /// The reference holds until the next building is added.
    CConfigStaticCityBuildingItem& AddBuilding(CConfigStaticCityBuildingItem building);
    /// Levels are written as changes; this sums them up for those who read.
    void CalculateTotalRewardsValueForAllBuildings();

private:
    OrderedMap<ECityBuildingId, CConfigStaticCityBuildingItem> cityBuildings;
};

class CConfigStaticCityBuildings : public CConfigStaticCityBuildingsBase {
public:
    static constexpr int BuildingsMenuUnlockLevel = 12;
    /// Upgrades that can run at once without a building office.
    static constexpr int MinNumberOfBuilders = 3;
    static constexpr int CityHallTaxRateIncrease = 5;

    /// Seconds from a claim until the building offers its next postal package.
    static constexpr int64_t PackageWaitingDuration = 21600;
    /// A tap on one package claims the packages of a square around it once the city has this many economy buildings.
    static constexpr int PackageAreaRequiredEconomyBuildings = 10;
    /// The square's side in cells, and how much it grows for every further so many economy buildings.
    static constexpr int PackageAreaBaseSize = 10;
    static constexpr int PackageAreaDeltaIncrease = 2;
    static constexpr int PackageAreaRequiredEconomyBuildingsForAreaIncrease = 25;
    /// One area claim stops once it has taken this much mail.
    static constexpr int MaxPackageAreaClaimAmount = 1000;
    /// When the economy buildings with packages left outside the square are at most this share of all of them, they
    /// are claimed as well, so that the player is not sent after a few stragglers.
    static constexpr float PackageAreaLastBuildingClaimParameter = 0.1f;

    static constexpr std::array VehicleBuildings{ECityBuildingId::TrainStation, ECityBuildingId::TransferStation,
                                                 ECityBuildingId::AirPort, ECityBuildingId::Seaport};

    /// What a support building is worth at its last level.
    struct SSupportBuildingData {
        ECityBuildingId Id{};
        float Kpi = 0;
        SInt2 BuildingSize;
        /// A fraction.
        float BoostBonus = 0;
        int BoostArea = 0;
        int BoostedFields = 0;
    };

    CConfigStaticCityBuildings();

    static SSupportBuildingData GetKpiForSupportBuilding(const CConfigStaticCityBuildingItem& supportBuildingCfg);
    /// Prints the support buildings from the least valuable to the most.
    void CheckSupportBuildingsKpi() const;

private:
    void AddBuildings();
    void AddServiceBuildings();
    static void DoFinalOutput(std::span<const SSupportBuildingData> supportBuildingsByKpi);
};

}  // namespace ServerData
