/// What the sections of the side contracts (casual, VIP and league) share: how many may stand at once, their tiers of
/// difficulty, the rows from which the server generates them, and the roll that restricts one to some rarities.
#pragma once

#include "platform/base/OrderedMap.h"
#include "serverdata/config/ids/Contracts.h"
#include "serverdata/config/ids/Materials.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/Vehicles.h"
#include "serverdata/config/values/SMinMax.h"

namespace ServerData {

struct CConfigStaticMaterialItem;

struct CConfigStaticContractDifficulty {
    EGeneratedContractType Id{};
    /// Its weight within the tier.
    float Priority = 0;
};

struct CConfigStaticContractDifficultyTier {
    /// A negative `max` leaves it open.
    SMinMax PlayerLevelRange;
    std::vector<CConfigStaticContractDifficulty> Difficulties;
};

class CConfigStaticContractBase {
public:
    NESTED_ENUM(ESmartRarityType, None = 0, Classic = 1, Top3 = 2);

    /// The rarities that may deliver (`None` for all), and the factor on the amount that makes up for the restriction.
    struct CSmartRarityInfo {
        float MaterialMultiplier = 0;
        ERarity Rarity{};

        bool operator==(const CSmartRarityInfo&) const = default;
    };

    /// `regionFresh` is how far the player has come through the region, from 0 to 1; the further, the stricter.
    static CSmartRarityInfo GetSmartRarityData(float regionFresh, int playerLevel, EContractType contractType,
                                               bool vipEvolutionItemReward,
                                               const CConfigStaticMaterialItem* materialConfig);
    static CSmartRarityInfo GetMediumRarity();
    static CSmartRarityInfo GetHardRarity(float materialMultiplierBonus);

    /// Logs an error and gives 0 for a region without a row.
    int GetMaxContractsCount(ERegion region) const;
    /// Logs an error and gives the first tier for a level that none covers.
    const CConfigStaticContractDifficultyTier& GetContractDifficultyTier(int playerLevel) const;

protected:
    /// One count for each region, from the first on.
    void AddMaxContractsCount(std::initializer_list<int> counts);
    void AddDifficultyTier(CConfigStaticContractDifficultyTier tier);

    /// A draw of 80 to 119 percent, by which rewards vary.
    static float RollRewardFactor();

private:
    OrderedMap<ERegion, int> maxContractsCount;
    std::vector<CConfigStaticContractDifficultyTier> contractTierConfigs;
};

/// A row from which contracts are generated at a position.
struct CConfigStaticSideContractDataBase {
    EContractPosition ContractPosition{};
    EGeneratedContractType Type{};
    /// A negative `max` leaves it open.
    SMinMax LevelRange;
    int DifficultyIterations = 0;
    SMinMax RequiredMaterialRange;
    float RandomMaterialDisbalanc = 0;
    CConfigStaticContractBase::ESmartRarityType Rarity{};
};

/// Also of league contracts.
struct CConfigStaticCasualContractData : CConfigStaticSideContractDataBase {
    EObtainingDifficultyMaterial Materials{};
};

struct CConfigStaticVipContractData : CConfigStaticSideContractDataBase {
    EMaterialId Material{};
};

/// The rows of one position.
template <class Row>
struct CConfigStaticCasualContractPosition {
    EContractPosition Position{};
    std::vector<Row> ContractConfigs;
};

template <class Row>
class CConfigStaticSideContractBase : public CConfigStaticContractBase {
public:
    OrderedMap<EContractPosition, CConfigStaticCasualContractPosition<Row>> PositionConfigs;

    bool IsPositionDefined(EContractPosition position) const { return PositionConfigs.Contains(position); }

protected:
    void Add(const Row& row) {
        CConfigStaticCasualContractPosition<Row>& position = PositionConfigs[row.ContractPosition];
        position.Position = row.ContractPosition;
        position.ContractConfigs.push_back(row);
    }
};

}  // namespace ServerData
