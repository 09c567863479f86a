/// The hyperloop: a delivery that repeats every fourteen hours from level 18. Activated (free once its cooldown is
/// over, or early for hard currency), the train waits twelve hours in the city to be loaded with three materials; the
/// player dispatches it for its rewards or lets it leave empty, and two hours after the end of the window it can be
/// activated again. The manager runs that state machine on the player's local copies and tells the server.
#pragma once

#include "engine/base/CEvent.h"
#include "game/core/model/CData.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataManagerBase.h"
#include "game/core/model/CPlayerDataWalk.h"
#include "game/core/model/IPlayerDataPeers.h"
#include "platform/base/Enum.h"
#include "serverdata/protocol/dto/World.h"
#include "serverdata/protocol/messages/World.h"

#include <functional>
#include <optional>
#include <vector>

namespace Brinmoor {

class CModifiedDataHandler;
class CPlayerDataProgressManager;
class CServerHits;
class IPlayerDataTimer;

// clang-format off
ENUM(EHyperloopState,
    None = 0, LockedBehindLevel = 1, Waiting = 2, ReadyToActivate = 3, CanBeLoaded = 4, CanBeDispatched = 5);
ENUM(EHyperloopErrorState,
    None = 0, EverythingOk = 1, NotEnoughCurrency = 2, NotEnoughMaterial = 3, NeedNewPlayerData = 4, NotAvailable = 5);
// clang-format on

/// The warehouse, as the hyperloop loads and unloads it.
class IHyperloopMaterials {
public:
    virtual ~IHyperloopMaterials() = default;
    virtual bool HaveMaterial(ServerData::SMaterial material) = 0;
    /// A local change, which raises `MaterialChanged`; a negative amount takes.
    virtual void AddMaterial(ServerData::EMaterialId material, int amount, CParticleSource source) = 0;
    /// Raised with the material of every local change.
    virtual OrvelEngine::CEvent<ServerData::EMaterialId>& MaterialChanged() = 0;
};

/// The two reminders of the hyperloop: that it has arrived, and an hour before it leaves.
class IHyperloopNotifications {
public:
    virtual ~IHyperloopNotifications() = default;
    /// Whether the player wants reminders of gifts and bonuses.
    virtual bool AreGiftNotificationsOn() const = 0;
    /// Replaces both reminders; a delay that is not positive schedules none.
    virtual void RefreshHyperloopNotifications(int64_t secondsToArrival, int64_t secondsToDeparture) = 0;
};

struct CPlayerDataHyperloopRewards {
    std::vector<ServerData::SMaterial> Materials;
};

struct CPlayerDataHyperloopRequirements {
    CPlayerDataHyperloopRequirements() = default;
    explicit CPlayerDataHyperloopRequirements(const ServerData::CHyperloopRequirementDto& dto);

    /// For logs.
    std::string ToString() const;

    /// -1 for none.
    int64_t TaskOrder = -1;
    std::vector<ServerData::SMaterial> RequiredMaterials;
    CPlayerDataHyperloopRewards Rewards;
};

struct CPlayerDataHyperloop : IPlayerData {
    /// Empty for a player whose snapshot has no hyperloop.
    explicit CPlayerDataHyperloop(const ServerData::CHyperloopDto* dto);

    /// Opens the twelve-hour window at `currentTime`, moving to the next task when the last one is over.
    void ActivateHyperloop(int64_t currentTime);
    /// Ends the window; the cooldown counts from its planned end, so dispatching early does not shorten the wait.
    void CompleteHyperloop(int64_t currentTime, bool isClaim);
    /// The next task becomes the current one if it is known; otherwise the server must send it.
    void SetNewRequirements();
    void UpdateData(const ServerData::CHyperloopDto& dto, EPlayerDataType type);

    bool IsSetToExpire() const { return ExpirationTime.LocalValue > 0; }

    CDataInt CompletedHyperloops;
    CDataLong ExpirationTime;
    CDataLong NextAvailableTime;
    CPlayerDataHyperloopRequirements CurrentRequirements;
    CPlayerDataHyperloopRequirements NextRequirements;
    bool NeedDataFromServer = false;
};

bool Walk(const CWalk& walk, const CPlayerDataHyperloop& part);

/// Where the particles of each reward material start.
using CRewardsParticleSource = std::function<CParticleSource(ServerData::EMaterialId)>;

class CPlayerDataHyperloopManager final : public CPlayerDataManagerBase<CPlayerDataHyperloop> {
public:
    explicit CPlayerDataHyperloopManager(CPlayerDataHyperloop& data) : CPlayerDataManagerBase(data) {}
    ~CPlayerDataHyperloopManager() override;

    void Construct(CServerHits& hits, CModifiedDataHandler& modifiedDataHandler, IHyperloopMaterials& materials,
                   CPlayerDataCurrencyManager& currencies, IStoryProgress* storyProgression,
                   CPlayerDataProgressManager& progress, IChallengesProgress* challenges, IPlayerDataTimer& timer,
                   IHyperloopNotifications* notifications);
    /// Works out the state from the stored times.
    void Initialize() override;
    void Dispose();

    EHyperloopErrorState RequestActivateHyperloop(bool onSpeedup, CParticleSource source = {});
    /// Dispatches a loaded train for its rewards, or with `isClaim` false lets it leave empty.
    EHyperloopErrorState RequestClaimRewards(const CRewardsParticleSource& source, bool isClaim);
    /// The record of a level claim's answer.
    void SyncData(const ServerData::CHyperloopDto* dto);
    /// The city has just unlocked the hyperloop: its first activation waits for the server's answer.
    void OnHyperloopUnlock() { doUnlockHyperloop = true; }

    EHyperloopState CurrentState() const { return currentState; }
    const CPlayerDataHyperloopRequirements& CurrentRequirements() const { return data->CurrentRequirements; }
    const CPlayerDataHyperloopRequirements& NextRequirements() const { return data->NextRequirements; }
    int64_t NextAvailableTime() const { return data->NextAvailableTime.LocalValue; }
    int64_t ExpirationTime() const { return data->ExpirationTime.LocalValue; }
    int CompletedHyperloops() const { return data->CompletedHyperloops.LocalValue; }
    bool IsAvailable() const;
    bool IsHyperloopInCity() const {
        return currentState == EHyperloopState::CanBeLoaded || currentState == EHyperloopState::CanBeDispatched;
    }

    OrvelEngine::CEvent<EHyperloopState> OnStateChanged;
    /// Its listeners are removed each time it is raised.
    OrvelEngine::CEvent<> OnActivateResponseHitWithNewData;

private:
    bool AreAllRequirementsMet() const;
    EHyperloopState InCityState() const;
    void SetState(EHyperloopState state);
    void SetTimerForNextState(EHyperloopState next);
    void OnMaterialChanged(ServerData::EMaterialId material);
    void RequestNotifications();
    /// Applies the server's record and delta: whether the record brings the task that the client waited for, or
    /// nothing when the delta was refused and the rest of the answer must not be applied.
    std::optional<bool> ApplyAnswer(const ServerData::CHyperloopDto* dto,
                                    const std::shared_ptr<ServerData::CModifiedDataDto>& delta);
    void RaiseNewData();
    int64_t Now() const;

    EHyperloopState currentState = EHyperloopState::None;
    bool doUnlockHyperloop = false;
    bool listeningToMaterialsChange = false;
    /// While a dispatch takes the load out of the warehouse.
    bool unloading = false;
    /// Stands for the pending state timer: a timer whose number is no longer this one does nothing.
    int nextActionTimer = 0;
    CServerHits* hits = nullptr;
    CModifiedDataHandler* modifiedDataHandler = nullptr;
    IHyperloopMaterials* materials = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    IStoryProgress* storyProgression = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    IChallengesProgress* challenges = nullptr;
    IPlayerDataTimer* timer = nullptr;
    IHyperloopNotifications* notifications = nullptr;
};

}  // namespace Brinmoor
