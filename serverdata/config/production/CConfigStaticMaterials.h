/// Every material: goods, mail, special items and evolution parts. Seeded draws pick from the lists given out here, so
/// their order is part of the contract with the server.
#pragma once

#include "platform/base/OrderedMap.h"
#include "serverdata/config/ids/Ads.h"
#include "serverdata/config/ids/Materials.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/SpendSources.h"
#include "serverdata/config/values/DebugText.h"

namespace ServerData {

struct CConfigStaticMaterialItem {
    ERegion Region{};
    EMaterialId MaterialId{};
    int UnlockLevel = 0;
    /// `None` for all but goods.
    EObtainingDifficultyMaterial ObtainingDifficultyMaterial{};
    /// Whether a world building yields it.
    bool Raw = false;
    /// `None` for goods and mail.
    ESpecialItemType SpecialItemType{};

    std::string ToString() const;
};

class CConfigStaticMaterialsBase {
public:
    using Items = std::vector<const CConfigStaticMaterialItem*>;

    const CConfigStaticMaterialItem* GetMaterial(EMaterialId materialId) const;
    /// All of them, by region and then by id.
    const Items& GetAllMaterialsByRegion() const { return allMaterialsOrderedByRegion; }
    Items GetMaterialsFromRegion(ERegion region) const;
    /// All that a player of this level has, those of the latest region first.
    std::vector<EMaterialId> GetMaterialsUnlockedOnLevel(int level) const;
    /// The goods of any difficulty in the set, the easiest first.
    Items GetMaterialsByDifficulty(EObtainingDifficultyMaterial difficulty) const;
    /// One step easier. `Raw` for anything that is not a single difficulty above it.
    static EObtainingDifficultyMaterial GetLowerDifficulty(EObtainingDifficultyMaterial currentDifficulty);

    /// Evolution parts are among them.
    const std::vector<EMaterialId>& GetSpecialItems() const { return specialItems; }
    Items GetSpecialMaterials(ESpecialItemType specialItemType) const;

    // These three throw for an unknown id.
    /// A special item that is no evolution part.
    bool IsMaterialSpecialItem(EMaterialId materialId) const;
    bool IsMaterialEvolutionItem(EMaterialId materialId) const;
    /// Either of the two.
    bool IsMaterialSpecialItemType(EMaterialId materialId) const;

    static bool IsTwoStarsEvolutionMaterial(EMaterialId materialId);
    static bool IsMailMaterial(EMaterialId materialId);
    /// Whether the world map presents the material when its building unlocks.
    static bool IsMaterialShowcase(EMaterialId materialId);
    /// How a special item that was bought for this advert is reported.
    static ESpendMaterialSource GetMaterialSpendSource(EAdType adType);

protected:
    CConfigStaticMaterialsBase() = default;
    CConfigStaticMaterialsBase(const CConfigStaticMaterialsBase&) = delete;

    void AddMaterial(const CConfigStaticMaterialItem& material);
    void AddPriceMultPerObtainingDifficulty(EObtainingDifficultyMaterial difficulty, float mult);
    void AddPriceHcForEvolutionItems(int stars, int priceHardCurrency);
    /// Builds the ordered views. No material may be added afterwards.
    void Init();

    OrderedMap<EMaterialId, CConfigStaticMaterialItem> allMaterialsById;
    OrderedMap<EObtainingDifficultyMaterial, float> priceMultPerObtainingDifficulty;
    OrderedMap<int, int> priceHcForEvolutionItems;

private:
    Items allMaterialsOrderedByRegion;
    OrderedMap<ERegion, Items> allMaterialsByRegion;
    OrderedMap<EObtainingDifficultyMaterial, Items> materialsByDifficulty;
    std::vector<EMaterialId> specialItems;
};

class CConfigStaticMaterials : public CConfigStaticMaterialsBase {
public:
    /// A material stays fresh for its region's levels divided by this, but no longer than the cap below.
    static constexpr int FreshnessLevelCap = 4;
    static constexpr int MaxMaterialFreshnessLevelCap = 25;

    CConfigStaticMaterials();

    /// The last player level at which the material counts as newly unlocked.
    int GetFreshUnlockLevel(EMaterialId materialId, int levelsInRegion) const;
    bool IsMaterialFresh(EMaterialId materialId, int levelsInRegion, int playerLevel) const;
    /// Rises from 0.6 at the material's unlock level to 1 at its last fresh level.
    float GetMaterialFreshnessAgainstPlayerLevel(EMaterialId materialId, int levelsInRegion, int playerLevel) const;

    /// The hard currency that buys this amount.
    int MissingMaterialPrice(EMaterialId materialId, int materialAmount) const;

private:
    void AddGoods();
    void AddSpecialItems();
};

}  // namespace ServerData

template <>
struct fmt::formatter<ServerData::CConfigStaticMaterialItem> : ServerData::DebugText {};
