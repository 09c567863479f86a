/// Factories, their queues and the materials that the player holds as the server keeps them, and the records of the
/// production that the client reports.
#pragma once

#include "platform/base/Fields.h"
#include "serverdata/config/ids/Ads.h"
#include "serverdata/config/ids/Materials.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ServerData {

struct CMaterialItemDto {
    EMaterialId Id{};
    /// In the warehouse.
    int Amount = 0;
    FIELDS(Id, Amount)
};

/// One material of a special-item reward.
struct CPlayerSpecialItemMaterialDto {
    EMaterialId MaterialId{};
    int Count = 0;
    FIELDS(MaterialId, Count)
};

/// One unit of production.
struct CFactoryMaterialDto {
    /// Made by the client when the player orders; the records name the unit by it.
    std::string MaterialGuid;
    /// The player's last seen level at the order, which fixes the production time.
    int MaterialProductionStartLevel = 0;
    EMaterialId MaterialId{};
    FIELDS(MaterialGuid, MaterialProductionStartLevel, MaterialId)
};

/// A factory and its queue. A unit moves from the queue to the end of the finished ones, and leaves when collected.
struct CFactoryItemDto {
    EFactoryBuildingId Factory{};
    /// A new factory has 1; each upgrade adds 1.
    int QueueSlots = 0;
    /// In production order; the first is in production while the times are set.
    std::vector<CFactoryMaterialDto> MaterialsInQueue;
    std::vector<CFactoryMaterialDto> MaterialsInFinalState;
    /// -1 while nothing is in production.
    int64_t StartTime = 0;
    int64_t CompletionTime = 0;
    FIELDS(Factory, QueueSlots, MaterialsInQueue, MaterialsInFinalState, StartTime, CompletionTime)
};

struct CFactoryMakeMaterialRecord {
    EFactoryBuildingId Factory{};
    EMaterialId MaterialToMake{};
    std::string MaterialGuid;
    int64_t StartTime = 0;
    FIELDS(Factory, MaterialToMake, MaterialGuid, StartTime)
};

struct CHitFactoryCollectRecord {
    EFactoryBuildingId Factory{};
    /// The collected unit.
    std::string ProcessGuid;
    int64_t ClickTime = 0;
    FIELDS(Factory, ProcessGuid, ClickTime)
};

struct CHitFactorySpeedupRecord {
    EFactoryBuildingId Factory{};
    int64_t SpeedupClickTime = 0;
    bool IsSpedUpByAd = false;
    std::string MaterialGuid;
    FIELDS(Factory, SpeedupClickTime, IsSpedUpByAd, MaterialGuid)
};

struct CFactoryUpgradeRecord {
    void IncreaseUpgrades(int amount) { NumberOfUpgrades += amount; }

    EFactoryBuildingId Factory{};
    int NumberOfUpgrades = 0;
    int64_t ClickTime = 0;
    FIELDS(Factory, NumberOfUpgrades, ClickTime)
};

struct CHitBuyMaterialRecord {
    EMaterialId Material{};
    int BuyAmount = 0;
    /// `None` for hard currency.
    EAdType AdType{};
    FIELDS(Material, BuyAmount, AdType)
};

struct CDestroyMaterialRecord {
    EMaterialId Material{};
    /// Positive.
    int Amount = 0;
    FIELDS(Material, Amount)
};

}  // namespace ServerData
