/// The workshop's running merges: three evolution items of one tier become one of the next, for soft currency and
/// time, one merge per workshop building at once. The manager starts and claims them with the server; a timer per
/// merge tells the workshop menu when the item is ready.
#pragma once

#include "engine/base/CEvent.h"
#include "game/core/model/CData.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataManagerBase.h"
#include "game/core/model/IPlayerDataPeers.h"
#include "game/vehicles/model/IVehiclePeers.h"
#include "serverdata/protocol/messages/Vehicles.h"

#include <memory>
#include <vector>

namespace Brinmoor {

class CModifiedDataHandler;
class CServerHits;
class CServerTime;
class IPlayerDataTimer;

/// The tier of an evolution item, from the end of its name; 0 for any other material.
struct CEvolutionItemToStars {
    static int GetStars(ServerData::EMaterialId materialId);
};

struct CEvolutionMergeItem : IPlayerIsConsistent {
    explicit CEvolutionMergeItem(const ServerData::CPlayerDataEvolutionItemMergeDto& dto)
        : CEvolutionMergeItem(dto.CompletionTime, dto.WorkshopGuid, dto.MaterialId) {}
    CEvolutionMergeItem(int64_t completionTime, int workshopGuid, ServerData::EMaterialId evolutionItem)
        : CompletionTime(completionTime), WorkshopGuid(workshopGuid), EvolutionItem(evolutionItem) {}

    void UpdateData(const ServerData::CPlayerDataEvolutionItemMergeDto& dto, EPlayerDataType dataType);
    /// Writes `dto` when it is this workshop's merge; false for another's.
    bool TryUpdate(const ServerData::CPlayerDataEvolutionItemMergeDto& dto, EPlayerDataType dataType);
    bool IsConsistent(bool, bool) const override {
        return CompletionTime.IsConsistent() && WorkshopGuid.IsConsistent() && EvolutionItem.IsConsistent();
    }

    CDataServerTime CompletionTime;
    CDataInt WorkshopGuid;
    CDataEnum<ServerData::EMaterialId> EvolutionItem;
};

struct CPlayerDataEvolution : IPlayerData {
    /// No merges without the section.
    explicit CPlayerDataEvolution(const ServerData::CPlayerDataEvolutionMergeDto* dto) {
        if (dto)
            for (const ServerData::CPlayerDataEvolutionItemMergeDto& merge : dto->RunningMerges)
                AddNewMerge(std::make_shared<CEvolutionMergeItem>(merge));
    }

    void AddNewMerge(std::shared_ptr<CEvolutionMergeItem> item) { RunningMerges.Collection.push_back(std::move(item)); }
    /// The first of that workshop; logged when there is none.
    void RemoveMerge(int workshopGuid);
    /// Writes each merge that the client holds; the server never adds or removes them here.
    void UpdateData(const ServerData::CPlayerDataEvolutionMergeDto& dto, EPlayerDataType dataType);

    CDataCollection<std::vector<std::shared_ptr<CEvolutionMergeItem>>> RunningMerges;
};

class CWalk;
/// The consistency walk over the running merges, in their order.
bool Walk(const CWalk& walk, const CPlayerDataEvolution& part);

class CPlayerDataEvolutionMergeDecorator {
public:
    enum class EMergeState { None = 0, InProgress = 1, Collect = 2, Done = 3 };

    CPlayerDataEvolutionMergeDecorator(std::shared_ptr<CEvolutionMergeItem> item, IPlayerDataTimer& timer,
                                       const CServerTime& serverTime);

    ServerData::EMaterialId ItemToEvolve() const { return Item->EvolutionItem.LocalValue; }
    int WorkshopGuid() const { return Item->WorkshopGuid.LocalValue; }
    int64_t CompletionTime() const { return Item->CompletionTime.LocalValue; }
    EMergeState CurrentState() const { return currentState; }
    /// Negative once the time has passed.
    int64_t SecondsLeft() const;

    void InitState();
    void SetCurrentState(EMergeState state) { currentState = state; }
    /// Paid to finish now: the timer no longer counts.
    void OnSpeedup();
    void Dispose() { OnChangeState.RemoveAllListeners(); }

    const std::shared_ptr<CEvolutionMergeItem> Item;
    OrvelEngine::CEvent<CPlayerDataEvolutionMergeDecorator*> OnChangeState;

private:
    void StartMergeTimer();
    void InvokeChangeState(EMergeState state);

    IPlayerDataTimer* timer;
    const CServerTime* serverTime;
    EMergeState currentState = EMergeState::InProgress;
    /// Which start of the timer still counts; a speed-up or a new start makes earlier ones do nothing.
    std::shared_ptr<int> runningMergeTimer = std::make_shared<int>(0);
};

class CPlayerDataEvolutionManager final : public CPlayerDataManagerBase<CPlayerDataEvolution> {
public:
    struct SCollaborators {
        CServerHits& hits;
        CPlayerDataCurrencyManager& currencies;
        CModifiedDataHandler& modifiedDataHandler;
        IPlayerDataTimer& globalTimer;
        IVehicleMaterials* materials = nullptr;
        IVehicleCity* city = nullptr;
        IStoryProgress* storyProgression = nullptr;
        IChallengesProgress* challenges = nullptr;
    };

    explicit CPlayerDataEvolutionManager(CPlayerDataEvolution& data) : CPlayerDataManagerBase(data) {}
    ~CPlayerDataEvolutionManager() override { Dispose(); }

    void Construct(SCollaborators collaborators);
    void Initialize() override;
    void Dispose();

    bool HaveMaterialToMerge(ServerData::EMaterialId item) const;
    bool HaveSoftCurrencyToMerge(int stars) const;
    bool HaveCurrencyToSpeedupMerge(int64_t secondsLeft) const;
    std::shared_ptr<CPlayerDataEvolutionMergeDecorator> GetRunningMerge(int workshopGuid) const;
    bool IsMergeRunning(int workshopGuid) const { return GetRunningMerge(workshopGuid) != nullptr; }
    float GetMergingSpeedMultiplier(int workshopGuid) const;
    /// Seconds, shortened by the workshop's level.
    int64_t GetMergingDuration(int workshopGuid, int stars) const;
    /// The first item, by id, of which the player can merge three now; `None` when there is none.
    ServerData::EMaterialId GetItemThatCanBeMerged() const;

    /// Null, with nothing spent, for a last tier, fewer than three items or too little soft currency.
    std::shared_ptr<CPlayerDataEvolutionMergeDecorator>
    RequestStartEvolutionItemMerge(int workshopGuid, ServerData::EMaterialId itemRequiredToMerge);
    /// Adds the item at once; with `isSpeedUp` the hard currency of the seconds left is paid first.
    void RequestClaimEvolutionItemMerge(int workshopGuid, bool isSpeedUp, CParticleSource rewardItemParticleSource = {},
                                        CParticleSource currencyExplosionOnSpeedup = {});

    const std::vector<std::shared_ptr<CPlayerDataEvolutionMergeDecorator>>& Merges() const {
        return evolutionMergeItemDecorators;
    }

private:
    std::shared_ptr<CPlayerDataEvolutionMergeDecorator> TryGetDecorator(int workshopGuid, bool alsoRemove,
                                                                        bool ignoreErrorMessage);
    /// The steps of a start and a claim.
    std::shared_ptr<CEvolutionMergeItem> GetNewMergeItem(int workshopGuid, int stars,
                                                         ServerData::EMaterialId itemToEvolve) const;
    void AddNewRunningMerge(const std::shared_ptr<CEvolutionMergeItem>& merge);
    std::shared_ptr<CPlayerDataEvolutionMergeDecorator> AddNewDecorator(std::shared_ptr<CEvolutionMergeItem> merge);
    void RemoveRunningMerge(int workshopGuid);
    /// Logs `message` when `condition` holds, and returns the condition.
    static bool DoErrorMessage(bool condition, std::string_view message);
    void OnMergeResponse(const std::shared_ptr<ServerData::CModifiedDataDto>& modifiedData,
                         const std::shared_ptr<ServerData::CPlayerDataEvolutionMergeDto>& runningMerges);
    int GetMaterialAmount(ServerData::EMaterialId material) const;

    std::vector<std::shared_ptr<CPlayerDataEvolutionMergeDecorator>> evolutionMergeItemDecorators;
    CServerHits* hits = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    CModifiedDataHandler* modifiedDataHandler = nullptr;
    IPlayerDataTimer* globalTimer = nullptr;
    IVehicleMaterials* materials = nullptr;
    IVehicleCity* city = nullptr;
    IStoryProgress* storyProgression = nullptr;
    IChallengesProgress* challenges = nullptr;
};

}  // namespace Brinmoor
