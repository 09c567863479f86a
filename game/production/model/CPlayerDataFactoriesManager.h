/// The player's factories. Each turns required materials into a product over time: the player queues tickets, the
/// first is in production, finished ones wait until they are collected, and production stops while those fill the
/// room. The decorator of a factory advances its queue on the clock; the manager carries out what the player does in
/// a factory (order, speed up, collect, buy a slot), predicting it locally and telling the server.
#pragma once

#include "engine/base/CEvent.h"
#include "game/core/model/CData.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataManagerBase.h"
#include "game/core/model/IPlayerDataPeers.h"
#include "game/production/model/EDispatcherErrorState.h"
#include "game/production/model/IProductionPeers.h"
#include "game/production/model/data/CPlayerDataFactories.h"
#include "platform/base/Lifetime.h"
#include "serverdata/protocol/dto/Production.h"
#include "serverdata/protocol/messages/Production.h"

#include <glm/vec3.hpp>

#include <map>
#include <memory>
#include <vector>

namespace Brinmoor {

class CModifiedDataHandler;
class CPlayerDataFactoriesManager;
class CPlayerDataMaterialsManager;
class CPlayerDataProgressManager;
class CServerHits;

/// One factory, as the rest of the game works with it. Reads give the local copies.
class CPlayerDataFactoryDecorator final : public Platform::Tracked {
public:
    /// Resumes the factory's timer, and its notification when `notifications` is set.
    CPlayerDataFactoryDecorator(std::shared_ptr<CFactoryItem> factory, IPlayerDataTimers& timer,
                                ILocalNotifications* notifications, CPlayerDataFactoriesManager& manager);
    ~CPlayerDataFactoryDecorator();

    ServerData::EFactoryBuildingId BuildingId() const { return factory->Building; }
    int QueueSlots() const { return factory->QueueSlots.LocalValue; }
    /// Raises the change, with a queue that the new slot unblocks restarted in it.
    void SetQueueSlots(int slots);
    const std::vector<std::shared_ptr<CFactoryPlayerMaterial>>& MaterialsInQueue() const {
        return factory->MaterialsInQueue;
    }
    const std::vector<std::shared_ptr<CFactoryPlayerMaterial>>& MaterialsInFinalState() const {
        return factory->MaterialsInFinalState;
    }
    int64_t StartTime() const { return factory->StartTime.LocalValue; }
    int64_t CompletionTime() const { return factory->CompletionTime.LocalValue; }

    std::shared_ptr<CFactoryPlayerMaterial> MaterialInProcess() const;
    bool IsMaterialInProcess() const;
    int MaterialInProcessToInt() const { return IsMaterialInProcess() ? 1 : 0; }
    std::shared_ptr<CFactoryPlayerMaterial> LastMaterialInQueue() const;
    bool IsQueueFull() const;
    bool IsEnoughSpaceForFinishedMaterials() const;
    bool IsAnythingInQueue() const { return !factory->MaterialsInQueue.empty(); }
    bool IsThereAnythingToClaim() const { return !factory->MaterialsInFinalState.empty(); }
    /// 0 while nothing is in production.
    float MaterialMakeDuration() const;
    /// Not clamped.
    float MaterialMakeProgress() const;
    int64_t RemainingTime() const { return CompletionTime() - ServerTime(); }
    int64_t ServerTime() const;
    CFactoryDataPrototype GetPrototype() const { return factory->GetPrototype(); }
    /// Among the finished tickets from the last, then among the queued ones from the last.
    std::shared_ptr<CFactoryPlayerMaterial> GetFactoryMaterial(const std::string& guid) const;
    /// When production will stop, with the room that the finished tickets leave.
    int64_t GetProductionStopTime() const;

    /// A new ticket at the end of the queue.
    std::shared_ptr<CFactoryPlayerMaterial> AddToQueue(ServerData::EMaterialId material, int startLevel);
    /// The finished ticket leaves; a blocked queue starts again.
    void CollectMaterial(const std::string& guid);
    /// The ticket in production is finished now.
    void DoMaterialSpeedup();
    /// Finishes every ticket due by `currentTime`; a player's action predicts in the local copy, the clock writes
    /// both.
    void RefreshFactory(int64_t currentTime, bool isUserInvokedAction);
    /// What finished by now but waits for its timer (it fires a second late) is settled in a change of its own, as
    /// the timer would settle it: an action that follows then changes only what it does, and whoever listens to the
    /// factory hears of both.
    void SettleDueMaterials();
    void TrySetupTimer();
    void TrySetNotification();
    /// Ignored when it would move a running production backwards or a finished one forwards.
    void UpdateServerData(const ServerData::CFactoryItemDto& dto);
    void Dispose();

    OrvelEngine::CEvent<CPlayerDataFactoryDecorator&, const CFactoryDataPrototype&> OnFactoryChanged;

private:
    void OnTimer();

    std::shared_ptr<CFactoryItem> factory;
    IPlayerDataTimers* timer;
    ILocalNotifications* notifications;
    CPlayerDataFactoriesManager* factoriesManager;
    std::optional<Platform::Guid> currentTimerId;
};

ENUM(EFactoryErrorState, None = 0, EverythingOk = 1, NotEnoughMaterials = 2, NotEnoughHardCurrency = 3,
     WarehouseFull = 4, QueueFull = 5, NotEnoughSpaceForFinishedMaterial = 6, SpeedUpTooLate = 7);

class CPlayerDataFactoriesManager final : public CPlayerDataManagerBase<CPlayerDataFactories> {
public:
    /// The id of a factory's notification is this plus the factory's.
    static constexpr int NotificationIdBase = 2000;

    explicit CPlayerDataFactoriesManager(CPlayerDataFactories& data) : CPlayerDataManagerBase(data) {}
    ~CPlayerDataFactoriesManager() override;

    /// `notifications` only while the player wants to hear of finished production; without `feedback` nothing is
    /// heard.
    void Construct(CServerHits& hits, CPlayerDataCurrencyManager& currencies, CPlayerDataMaterialsManager& materials,
                   CPlayerDataProgressManager& progress, CModifiedDataHandler& modifiedDataHandler,
                   IPlayerDataTimers& timer, IAdsAllowance* ads, IChallengesProgress* challenges,
                   IStoryProgress* storyProgression, IFactoryStoryTasks* factoryTasks,
                   IManufacturingBonus* weekendEvent, ILocalNotifications* notifications,
                   IProductionFeedback* feedback = nullptr);
    void Initialize() override;
    void Dispose();

    /// An unknown factory is added on the spot.
    CPlayerDataFactoryDecorator& GetFactory(ServerData::EFactoryBuildingId id);
    const std::map<ServerData::EFactoryBuildingId, std::unique_ptr<CPlayerDataFactoryDecorator>>& Factories() const {
        return factories;
    }

    EFactoryErrorState IsFactoryMaterialReadyToMake(CPlayerDataFactoryDecorator& factory,
                                                    ServerData::EMaterialId material);
    EFactoryErrorState RequestFactoryMakeMaterial(CPlayerDataFactoryDecorator& factory,
                                                  ServerData::EMaterialId material);
    /// Less than 2 s left.
    bool IsSpeedupTooLate(const CPlayerDataFactoryDecorator& factory) const;
    /// `None`, with nothing changed, for an advert that has no record.
    EFactoryErrorState RequestFactorySpeedup(CPlayerDataFactoryDecorator& factory, bool isSpedUpByAd,
                                             CParticleSource spendMoneySource = {});
    /// `None`, with nothing changed, for an id that is not among the finished tickets.
    EFactoryErrorState RequestFactoryCollect(ServerData::EFactoryBuildingId factoryId, const std::string& materialGuid,
                                             CParticleSource particleSource = {});
    /// One more queue slot; the caller says its price.
    EDispatcherErrorState RequestFactoryUpgrade(CPlayerDataFactoryDecorator& factory, int priceInHardCurrency,
                                                CParticleSource spendMoneySource = {});

    /// A finished ticket of the material waits in the factory that makes it.
    bool IsMaterialReady(ServerData::EMaterialId material);
    /// The first factory with a ticket in production and room for it once done.
    CPlayerDataFactoryDecorator* CanSpeedupMaterialInAnyFactory();
    int64_t GetMaterialProductionTime(ServerData::EMaterialId material, ServerData::EFactoryBuildingId factory,
                                      int startLevel) const;
    std::optional<float> ManufacturingBonus(int64_t at) const;
    /// Every factory but the two mail factories works faster on a manufacturing weekend.
    static bool IsFactoryAllowedForManufacturerMania(int32_t factoryBuildingId);
    int64_t Now() const;

    void UpdateFactoriesServerData(std::span<const ServerData::CFactoryItemDto> dtos);
    /// An unknown factory is added first.
    void UpdateFactoryServerData(const ServerData::CFactoryItemDto& dto) {
        GetFactory(dto.Factory).UpdateServerData(dto);
    }
    /// A factory's building was placed in the city, with its name tag at `worldPosition`.
    void CallOnFactorySpawned(ServerData::EFactoryBuildingId factory, glm::vec3 worldPosition);

    OrvelEngine::CEvent<CPlayerDataFactoryDecorator&, const CFactoryDataPrototype&> OnFactoryStateChange;
    OrvelEngine::CEvent<CPlayerDataFactoryDecorator&, glm::vec3> OnFactorySpawned;

private:
    CPlayerDataFactoryDecorator& AddFactoryToDb(std::shared_ptr<CFactoryItem> item);
    void InvokeFactoryChanged(CPlayerDataFactoryDecorator& factory, const CFactoryDataPrototype& before) {
        OnFactoryStateChange.Invoke(factory, before);
    }
    void OnFactoryChanged(CPlayerDataFactoryDecorator& factory, const CFactoryDataPrototype& before);
    /// Whether the answer's delta was applied.
    template <class Response>
    bool OnFactoryResponse(const Response& response);
    void OnFactoryMakeMaterialResponse(const ServerData::CHitFactoryMakeMaterialResponse& response) {
        OnFactoryResponse(response);
    }
    void OnFactoryCollectMaterialResponse(const ServerData::CHitFactoryCollectResponse& response) {
        OnFactoryResponse(response);
    }
    void OnFactoryUpgradeResponse(const ServerData::CHitFactoryUpgradeResponse& response) {
        OnFactoryResponse(response);
    }
    void OnFactorySpeedUpResponse(const ServerData::CHitFactorySpeedupResponse& response);

    std::map<ServerData::EFactoryBuildingId, std::unique_ptr<CPlayerDataFactoryDecorator>> factories;
    CServerHits* hits = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    CPlayerDataMaterialsManager* materials = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    CModifiedDataHandler* modifiedDataHandler = nullptr;
    IPlayerDataTimers* timer = nullptr;
    IAdsAllowance* ads = nullptr;
    IChallengesProgress* challenges = nullptr;
    IStoryProgress* storyProgression = nullptr;
    IFactoryStoryTasks* factoryTasks = nullptr;
    IManufacturingBonus* weekendEvent = nullptr;
    ILocalNotifications* notifications = nullptr;
    IProductionFeedback* feedback = nullptr;
};

}  // namespace Brinmoor
