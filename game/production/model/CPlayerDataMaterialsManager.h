/// The player's stock of materials and the warehouse that holds it, with the world buildings that yield raw materials
/// and which of them are open. The manager answers how much the player has and how much room is left, changes the
/// stock locally as a prediction, buys missing materials, upgrades the warehouse, and writes the server's values back.
/// It does not enforce the warehouse's limit: whoever brings material in asks about the room first.
#pragma once

#include "engine/base/CEvent.h"
#include "game/core/model/CData.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataManagerBase.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/IPlayerDataPeers.h"
#include "game/production/model/IProductionPeers.h"
#include "game/production/model/data/CPlayerDataMaterials.h"
#include "serverdata/config/ids/Ads.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/protocol/dto/Production.h"
#include "serverdata/protocol/dto/World.h"
#include "serverdata/protocol/messages/Production.h"
#include "serverdata/protocol/messages/Rewards.h"

#include <functional>
#include <map>
#include <set>
#include <span>
#include <vector>

namespace Brinmoor {

class CModifiedDataHandler;
class CPlayerDataProfileManager;
class CServerHits;

enum class EMaterialsErrorState : int32_t { None = 0, EverythingOk = 1, NotEnoughCurrency = 2 };

/// The result of the warehouse's upgrade.
enum class EWarehouseUpgradeResult : int32_t {
    None = 0,
    EverythingOk = 1,
    MaxLevelReached = 2,
    MissingRequirements = 3
};

/// Whether a story contract is finished, from the contracts.
class IStoryContractsFinished {
public:
    virtual ~IStoryContractsFinished() = default;
    virtual bool IsStoryContractFinished(ServerData::EStoryContract story) const = 0;
};

class CPlayerDataMaterialsManager final : public CPlayerDataManagerBase<CPlayerDataMaterials>,
                                          public IModifiedDataSection,
                                          public IMaterialsGains {
public:
    struct CMaterialChangeData {
        ServerData::EMaterialId Id{};
        /// The signed change, not the new total.
        int Amount = 0;
        CParticleSource ParticleSourceOrTarget;
    };

    explicit CPlayerDataMaterialsManager(CPlayerDataMaterials& data) : CPlayerDataManagerBase(data) {}

    void Construct(CServerHits& hits, CPlayerDataCurrencyManager& currencies, CPlayerDataProfileManager& profile,
                   CModifiedDataHandler& modifiedDataHandler, IChallengesProgress* challenges,
                   IStoryContractsFinished* stories, IAdsAllowance* ads, IWarehousePeers* warehouse);
    /// Marks the world buildings that a story's final reward opens as open or still locked.
    void Initialize() override;
    void Dispose();

    std::vector<const CMaterialItem*> GetAllMaterials() const;
    /// Creates a missing entry with 0.
    CMaterialItem& GetMaterial(ServerData::EMaterialId id) { return data->GetMaterialOrCreate(id); }
    /// The local amount, 0 for one never held; leaves no entry behind.
    int GetAmount(ServerData::EMaterialId id) const;
    const CMaterialItem* GetOwnedMaterial(ServerData::EMaterialId id) const { return data->GetOwnedMaterial(id); }
    bool HaveMaterial(ServerData::EMaterialId id, int amount) { return GetMaterial(id).Amount.LocalValue >= amount; }
    bool HaveMaterial(ServerData::SMaterial material) { return HaveMaterial(material.Id, material.Value); }
    /// Special and evolution items included.
    int GetTotalMaterialsAmount() const;
    /// That of the warehouse's level; the last level's beyond the table.
    int WarehouseMaxCapacityWithoutBonuses() const;
    /// With the league's bonus.
    int WarehouseMaxCapacity() const;
    bool WarehouseIsFull() const { return GetTotalMaterialsAmount() >= WarehouseMaxCapacity(); }
    /// Never below 0, also when a league's bonus has ended.
    int GetWarehouseSpaceLeft() const;
    const CWorldBuildingItem* GetWorldBuilding(ServerData::EWorldBuildingId id) const;
    /// Only a known world building can be locked.
    bool IsWorldBuildingLocked(ServerData::EWorldBuildingId id) const;
    ServerData::CMaterialItemDto GetMaterialDto(ServerData::EMaterialId id) const;
    std::vector<ServerData::CMaterialItemDto> GetMaterialsDto(std::span<const ServerData::EMaterialId> ids) const;
    /// Whether the next warehouse level asks for something that the player lacks; only special items when asked.
    /// False at the last level.
    bool HasMissingRequirementsToUpgradeWarehouse(bool specialItemsOnly);

    /// Local, with the change event. A negative amount spends; the stock never goes below 0.
    void AddMaterial(ServerData::EMaterialId id, int amount, CParticleSource particleSource = {}) override;
    void UnlockWorldBuilding(ServerData::EWorldBuildingId id);
    /// After an upgrade of the warehouse: the challenge, the event and the story tasks.
    void NotifyUpgradeWarehouse();
    /// With hard currency at the configured price, or for an advert; `None`, with nothing changed, for an advert that
    /// has no record.
    EMaterialsErrorState RequestBuyMaterialForHc(ServerData::EMaterialId material, int amount,
                                                 CParticleSource materialSourceTransform, bool forAd,
                                                 CParticleSource spendMoneyTransform);
    /// False, with nothing changed, for an advert that has no record.
    bool TryBuySpecialItemForAd(ServerData::EMaterialId material, ServerData::EAdType adType, CParticleSource source);
    /// The next warehouse level, paid with its soft currency and materials, predicted and sent. `onPredicted` runs once
    /// the level has risen locally and before the upgrade is announced, so that a view can start showing it first.
    EWarehouseUpgradeResult RequestUpgradeWarehouse(const std::function<void()>& onPredicted = {});
    /// Destroys units to free room: the stock drops at once, never below 0, the story counts them, and the request
    /// goes out merged with the next ones. False, with nothing changed, for an amount below 1 or above the stock.
    bool DestroyMaterial(ServerData::EMaterialId material, int amount);

    /// Server values; they raise no event.
    void UpdateMaterial(const ServerData::CMaterialItemDto& dto, EPlayerDataType dataType);
    void UpdateMaterials(std::span<const ServerData::CMaterialItemDto> materials,
                         std::span<const ServerData::CWorldBuildingItemDto> modifiedWorldBuildings,
                         EPlayerDataType dataType,
                         std::span<const ServerData::SModifiedMaterial> analyticsRecords = {});
    void SyncModifiedData(const ServerData::CModifiedDataDto& delta) override;

    OrvelEngine::CEvent<> OnWarehouseUpgrade;
    OrvelEngine::CEvent<const CMaterialChangeData&> OnMaterialChanged;
    OrvelEngine::CEvent<ServerData::EWorldBuildingId> OnWorldBuildingUnlocked;

private:
    void InitLockedWorldBuildings();
    void OnBuyMaterialResponse(const ServerData::CHitBuyMaterialResponse& response);
    void OnWarehouseUpgradeResponse(const ServerData::CHitWarehouseUpgradeResponse& response);
    void OnDestroyMaterialResponse(const ServerData::CHitDestroyMaterialResponse& response);

    CServerHits* hits = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    CPlayerDataProfileManager* profile = nullptr;
    CModifiedDataHandler* modifiedDataHandler = nullptr;
    IChallengesProgress* challenges = nullptr;
    IStoryContractsFinished* stories = nullptr;
    IAdsAllowance* ads = nullptr;
    IWarehousePeers* warehouse = nullptr;
};

}  // namespace Brinmoor
