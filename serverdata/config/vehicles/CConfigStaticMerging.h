/// The evolution parts, four kinds in five tiers, and what it takes to merge three of one tier into one of the next.
#pragma once

#include "platform/base/OrderedMap.h"
#include "serverdata/config/ids/Materials.h"
#include "serverdata/config/ids/Vehicles.h"

#include <array>

namespace ServerData {

struct CConfigStaticMaterialItem;

struct CConfigStaticEvolutionMaterial {
    const CConfigStaticMaterialItem* MaterialItem = nullptr;
    /// Its tier, from 1.
    int StarsCount = 0;
    /// Of the vehicles that it evolves.
    ETransportType TransportType{};
};

class CConfigStaticMergingBase {
public:
    static constexpr std::array LowestTierOfEvolutionItems = {EMaterialId::PlaneEngine1, EMaterialId::ShipPropeller1,
                                                              EMaterialId::TrainAxle1, EMaterialId::TruckWheel1};
    static constexpr std::array HighestTierOfEvolutionItems = {EMaterialId::PlaneEngine5, EMaterialId::ShipPropeller5,
                                                               EMaterialId::TrainAxle5, EMaterialId::TruckWheel5};
    static constexpr int TypesOfEvolutionItems = LowestTierOfEvolutionItems.size();

    /// In the order of their ids.
    OrderedMap<EMaterialId, CConfigStaticEvolutionMaterial> Materials;

    std::vector<EMaterialId> AllEvolutionItems() const { return Materials.Keys(); }
    const CConfigStaticEvolutionMaterial* GetConfig(EMaterialId material) const { return Materials.Find(material); }
    bool IsEvolutionItem(EMaterialId materialId) const { return Materials.Contains(materialId); }
    /// 0 for any other material.
    int GetStarsCount(EMaterialId materialId) const;
    /// The parts of one tier.
    std::vector<EMaterialId> GetItems(int starsCount) const;
    std::vector<EMaterialId> GetEvolutionMaterialsThatCanBeMerged() const;

    // Beyond the ends these log an error and give `None`.
    static EMaterialId GetEvolutionItemOneTierLower(EMaterialId evolutionItem);
    static EMaterialId GetEvolutionItemOneTierHigher(EMaterialId evolutionItem);

    // These go by the tier of the parts that go in, and give 0 for a tier that cannot be merged.
    int GetRequiredSoftCurrency(int stars) const { return softCurrencyUpgradePrice.ValueOr(stars); }
    int64_t GetMergingDuration(int stars) const { return mergingDurationInSecs.ValueOr(stars); }

    /// What the duration is divided by. Throws for a level that the workshop does not have.
    static float GetMergingSpeedMultiplier(int workshopBuildingLevel);

protected:
    void AddSoftCurrencyUpgradePrice(int stars, int softCurrencyPrice);
    void AddMergingDuration(int stars, int64_t durationInSecs);
    void AddMaterial(EMaterialId materialId, int starsCount, ETransportType transportType);

private:
    OrderedMap<int, int> softCurrencyUpgradePrice;
    OrderedMap<int, int64_t> mergingDurationInSecs;
};

class CConfigStaticMerging : public CConfigStaticMergingBase {
public:
    static constexpr int MaxStarsCount = 5;
    static constexpr int ItemsRequiredToMerge = 3;
    static constexpr int FinalAmountOfItemsAfterMerge = 1;

    CConfigStaticMerging();

    /// The hard currency that finishes a merge now, whatever its tier.
    static int GetSpeedupPrice(int64_t secondsLeft);
};

}  // namespace ServerData
