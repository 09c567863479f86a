/// The factories of the player's city: when each unlocks, what it makes from what, and what slots and speed-ups cost.
#pragma once

#include "platform/base/OrderedMap.h"
#include "serverdata/config/ids/Materials.h"

namespace ServerData {

struct CConfigStaticFactoryItem {
    /// A recipe.
    struct CConfigStaticFactoryMaterial {
        struct CRequiredMaterial {
            EMaterialId Id{};
            int Amount = 0;

            bool operator==(const CRequiredMaterial&) const = default;
        };

        /// The product.
        EMaterialId Id{};
        /// In seconds.
        int64_t ProductionTime = 0;
        /// How much one production makes.
        int Amount = 0;
        std::vector<CRequiredMaterial> RequiredMaterials{};

        /// That of the product.
        int UnlockLevel() const;
        /// Halved for a beginner.
        int64_t GetProductionTime(int playerProfileLevel) const;

        CConfigStaticFactoryMaterial& WhichRequires(EMaterialId id, int amount);
    };

    EFactoryBuildingId Id{};
    int UnlockLevel = 0;
    OrderedMap<EMaterialId, CConfigStaticFactoryMaterial> FactoryMaterials{};

    const CConfigStaticFactoryMaterial* GetFactoryMaterial(EMaterialId materialId) const;
    std::vector<const CConfigStaticFactoryMaterial*> GetAllFactoryMaterials() const;

    /// The reference holds until the next recipe is added.
    CConfigStaticFactoryMaterial& CanMake(EMaterialId id, int64_t completionTime, int amount);
};

using CConfigStaticFactoryMaterial = CConfigStaticFactoryItem::CConfigStaticFactoryMaterial;

class CConfigStaticFactoriesBase {
public:
    /// For a factory that is a copy of another, that other.
    const OrderedMap<EFactoryBuildingId, EFactoryBuildingId> CloneFactories = {
        {EFactoryBuildingId::MailFactory2, EFactoryBuildingId::MailFactory}};

    const CConfigStaticFactoryItem* GetFactory(EFactoryBuildingId factory) const;
    // These two throw for an unknown factory.
    bool IsValidFactoryForLevel(EFactoryBuildingId factory, int level) const;
    bool IsValidMaterialFactoryForLevel(EMaterialId materialId, EFactoryBuildingId factory, int level) const;

    std::vector<EFactoryBuildingId> GetAllFactories() const { return allFactories.Keys(); }
    std::vector<EFactoryBuildingId> GetFactoriesUpToLevel(int level) const;
    std::vector<EFactoryBuildingId> GetFactoriesOnLevel(int level) const;
    /// The first that can, or `None`.
    EFactoryBuildingId GetFactoryThatCanMake(EMaterialId material) const;

    // These go round the factories in the order in which they unlock.
    const CConfigStaticFactoryItem& GetFirst() const { return *factoriesByUnlockLevel.front(); }
    const CConfigStaticFactoryItem& GetNext(EFactoryBuildingId currentFactory) const;
    const CConfigStaticFactoryItem& GetPrevious(EFactoryBuildingId currentFactory) const;
    /// The last that is unlocked at this level, or else the first.
    const CConfigStaticFactoryItem& GetLast(int maxLevel) const;

protected:
    CConfigStaticFactoriesBase() = default;
    CConfigStaticFactoriesBase(const CConfigStaticFactoriesBase&) = delete;

    /// The reference holds until the next factory is added.
    CConfigStaticFactoryItem& AddFactory(EFactoryBuildingId factory, int unlockLevel);
    /// No factory may be added afterwards.
    void SetFactoriesByLevel();

private:
    /// In `factoriesByUnlockLevel`; its size for an unknown factory.
    size_t PlaceOf(EFactoryBuildingId factory) const;

    OrderedMap<EFactoryBuildingId, CConfigStaticFactoryItem> allFactories;
    OrderedMap<EMaterialId, EFactoryBuildingId> factoriesByProduct;
    std::vector<const CConfigStaticFactoryItem*> factoriesByUnlockLevel;
};

class CConfigStaticFactories : public CConfigStaticFactoriesBase {
public:
    static constexpr int UnlockMailFactory = 65;
    static constexpr int UnlockMailFactory2 = 180;
    static constexpr int FactoryBaseQueueSlotCount = 1;
    static constexpr int FactoryMaxQueueSlotCount = 5;

    CConfigStaticFactories();

    /// The hard currency that finishes a production now.
    static int SpeedupPrice(int64_t seconds);
    /// The hard currency that buys the queue slot after this one.
    static int FactoryUpgradePrice(int actualSlot);
    /// Whether a recipe is shown, which it is from a few levels before it unlocks.
    static bool IsFactoryMaterialAvailable(int playerLevel, int materialUnlockLevel);

private:
    void AddMailFactory(EFactoryBuildingId buildingId, int unlockLevel);
};

}  // namespace ServerData
