/// The short side contracts that take mail and pay special items: which story contracts open their positions, what
/// they ask for, and what they pay.
#pragma once

#include "serverdata/config/contracts/CConfigStaticContractBase.h"
#include "serverdata/config/contracts/CUnlockContractRequirement.h"
#include "serverdata/config/values/Amounts.h"

#include <array>

namespace ServerData {

struct SVipContractReward {
    int Xp = 0;
    std::vector<SCurrency> Currencies{};
    std::vector<SMaterial> Materials{};
};

class CConfigStaticVipContractBase : public CConfigStaticSideContractBase<CConfigStaticVipContractData> {
public:
    static constexpr std::array EvolutionItemsFirstTier = {EMaterialId::PlaneEngine1, EMaterialId::TruckWheel1,
                                                           EMaterialId::TrainAxle1, EMaterialId::ShipPropeller1};
    static constexpr std::array VehicleRepairItems = {EMaterialId::MotorOil, EMaterialId::BenchVise,
                                                      EMaterialId::Wrench};
    static constexpr std::array BuildingUpgradeItems = {EMaterialId::AirConditioning, EMaterialId::Boiler,
                                                        EMaterialId::FireHydrant};

    OrderedMap<EContractPosition, CUnlockContractRequirement> ContractPositionUnlockRequirements;
    /// The same contracts, gathered by region.
    OrderedMap<ERegion, std::vector<EStoryContract>> ContractsPerRegionUnlockRequirements;

    /// How many items a contract pays. Exactly one where the table does not say.
    SMinMax GetSpecialItemRewardRange(ESpecialItemType itemType, ERegion maxPlayerRegion) const;

    // Each draws one item of its list.
    static std::vector<SMaterial> GetRandomEvolutionItems(int count);
    static std::vector<SMaterial> GetRandomVehicleRepairItems(int count);
    static std::vector<SMaterial> GetRandomBuildingUpgradeItems(int count);

protected:
    void AddUnlockCasualPosition(ERegion region, EContractPosition position,
                                 const std::vector<EStoryContract>& requiredContracts);
    void AddSpecialItemRewardRange(ESpecialItemType itemType, ERegion region, SMinMax range);

private:
    OrderedMap<ESpecialItemType, OrderedMap<ERegion, SMinMax>> specialItemsRewardRangePerRegion;
};

class CConfigStaticVipContract : public CConfigStaticVipContractBase {
public:
    static constexpr int VipContractsUnlockLevel = 12;
    static constexpr int VipContractTravelTimeInSecs = 180;
    static constexpr int RewardPerContractSoftCurrency = 120;
    static constexpr int MaxEvolutionItemRewardCount = 1;

    CConfigStaticVipContract();

    /// Draws experience and items. A `type` that no contract pays, such as `None`, leaves the kind of item to chance.
    SVipContractReward GetReward(ERegion playerMaxRegion, int playerLevel, ESpecialItemType type) const;
    static std::vector<SCurrency> GetSoftCurrency(ERegion playerMaxRegion);
    static std::vector<SCurrency> GetHardKeyCurrency();
    /// Draws one item by the chances of the player's level; none when they give none.
    static std::vector<SMaterial> GetSpecialItems(int playerLevel);

private:
    void AddUnlocks();
    void AddRewardRanges();
    void AddTiers();
    void AddGenerationRows();
    std::vector<SMaterial> RollItems(ESpecialItemType type, ERegion playerMaxRegion) const;
};

}  // namespace ServerData
