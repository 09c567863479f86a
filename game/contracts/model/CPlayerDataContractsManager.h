/// The contracts' manager: it wraps each held contract, keeps them by id and by kind, adds what responses bring,
/// removes what is collected, discarded or replaced, books deliveries, announces contracts that become available
/// later or wait for a tutorial step, unlocks the story chain, and sends the player's collects, discards and seen
/// marks. Everything outside it reads contracts through it and hears of changes from it.
#pragma once

#include "engine/base/CEvent.h"
#include "game/contracts/model/CPlayerDataContracts.h"
#include "game/contracts/model/IContractsPeers.h"
#include "game/core/model/CPlayerDataManagerBase.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/IPlayerDataPeers.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ServerData {
struct CHitCollectContractResponse;
struct CHitDiscardContractResponse;
struct CHitContractsSeenResponse;
struct CHitContractsSeenIntroResponse;
}  // namespace ServerData

namespace Brinmoor {

class CModifiedDataHandler;
class CPlayerDataCurrencyManager;
class CPlayerDataQueuedRewardsManager;
class CPlayerDataStoryProgressionManager;
class CPlayerQueuedReward;
class CServerHits;
class IPlayerDataTimer;

class CPlayerDataContractsManager final : public CPlayerDataManagerBase<CPlayerDataContracts>,
                                          public IContractsProgress {
public:
    /// A discard with hard currency costs this much.
    static constexpr int discardPrice = 40;

    /// Where the fly-outs of a collect's rewards start.
    struct CRewardsParticleSource {
        void AddXpParticleSource(CParticleSource source) { XpParticleSource = source; }
        void AddLpParticleSource(CParticleSource source) { LpParticleSource = source; }
        void AddGachaItemParticleSource(CParticleSource source) { GachaItemParticleSource = source; }
        void AddCurrencyParticleSource(ServerData::ECurrency id, CParticleSource source) {
            CurrencyParticleSources.emplace(id, source);
        }
        void AddMaterialParticleSource(ServerData::EMaterialId id, CParticleSource source) {
            MaterialParticleSources.emplace(id, source);
        }

        CParticleSource XpParticleSource;
        CParticleSource LpParticleSource;
        CParticleSource GachaItemParticleSource;
        std::map<ServerData::ECurrency, CParticleSource> CurrencyParticleSources;
        std::map<ServerData::EMaterialId, CParticleSource> MaterialParticleSources;
    };

    /// How far a region's story is done, from 0 to 1.
    struct CRegionStoryCompleteness {
        float RegionCompleteness = 0;
        float SingleContractPortion = 0;
    };

    struct SCollaborators {
        CServerHits& hits;
        CPlayerDataProgressManager& progress;
        CPlayerDataCurrencyManager& currencies;
        CModifiedDataHandler& modifiedData;
        CPlayerDataStoryProgressionManager& storyProgression;
        IPlayerDataTimer& timer;
        CPlayerDataQueuedRewardsManager* queuedRewards = nullptr;
        IContractDispatchers* dispatchers = nullptr;
        IMaterialsGains* materials = nullptr;
        IWorldBuildingUnlocks* worldBuildings = nullptr;
        IChallengesProgress* challenges = nullptr;
        ILeaguePoints* league = nullptr;
        IDiscardBonus* discardBonus = nullptr;
        IPityGachaSync* pityGacha = nullptr;
        IContractsScreens* screens = nullptr;
    };

    explicit CPlayerDataContractsManager(CPlayerDataContracts& data) : CPlayerDataManagerBase(data) {}
    ~CPlayerDataContractsManager() override;

    void Construct(SCollaborators collaborators);
    /// Wraps the held contracts, times those that open later, holds back story tasks for the tutorial, and unlocks
    /// what the story allows.
    void Initialize() override;
    void Dispose();

    // Observers, called in the order they registered; a notification walks the list as it was when it began.
    void SubscribeForContractsChange(IContractsBase& observer) { onContractsChangeObservers.push_back(&observer); }
    void UnsubscribeFromContractsChange(IContractsBase& observer);

    // Queries, of the local copies.
    /// Null, with an error unless `ignoreMissing`, for a contract that is not held.
    CContractDecoratorPtr GetContract(const std::string& id, bool ignoreMissing = false) const;
    std::vector<CContractDecoratorPtr> GetAllContracts() const;
    std::vector<CContractDecoratorPtr> GetContractsByType(ServerData::EContractType type) const;
    int GetContractsByTypeCount(ServerData::EContractType type) const;
    bool IsContractOfTypeByRegionAvailable(ServerData::EContractType type, ServerData::ERegion region) const;
    bool IsContractAvailable(const std::string& id) const;
    bool IsAnyContractOfTypeReadyToBeDiscarded(ServerData::EContractType type) const;
    /// No contract waits to be activated by the player.
    bool IsAnyContractOfTypeReadyForActivation(ServerData::EContractType) const { return false; }
    bool IsAnyContractReadyToBeActivated() const { return false; }
    int GetMaterialMissingForContract(const std::string& id, const CContractDecoratorPtr& decorator = nullptr) const;
    bool IsContractFullyTransported(const std::string& id) const;
    bool IsContractFullyTransported(const CPlayerDataContractDecorator& decorator) const;
    /// The trip for this contract that ends last, or none.
    std::optional<SContractTrip> GetLongestActiveDispatcherForContract(const std::string& id) const;
    /// 0, with an error, for a contract not in the kind's list.
    int GetIndexOfContract(ServerData::EContractType type, const std::string& id) const;
    int TotalNumberOfContractsFinished() const { return data->TotalFinishedContractsCount.LocalValue; }
    int FinishedContractsCount() const override { return TotalNumberOfContractsFinished(); }

    // The story.
    bool ShouldBeUnlocked(ServerData::EStoryContract story) const;
    bool IsLockedBehindLevel(ServerData::EStoryContract story) const;
    bool IsStoryContractFinished(ServerData::EStoryContract story) const {
        return data->IsStoryContractFinished(story);
    }
    CContractDecoratorPtr GetStoryContract(ServerData::EStoryContract story) const;
    bool IsContractAvailable(ServerData::EStoryContract story) const;
    bool IsAnyStoryContractUnlocked() const;
    std::vector<CContractDecoratorPtr> GetNextStoryContracts(ServerData::EStoryContract previous) const;
    bool IsStoryContractAboutToComplete(ServerData::EStoryContract story) const;
    int GetCurrentActiveTask(ServerData::EStoryContract story) const;
    int GetLastFinishedTask(ServerData::EStoryContract story) const;
    bool IsContractFullyTransported(ServerData::EStoryContract story) const;
    /// The held prerequisite that keeps `story` locked, within five steps of its chain.
    CContractDecoratorPtr GetDependentContract(ServerData::EStoryContract story) const;
    bool IsRegionStoryComplete(ServerData::ERegion region) const;
    float GetRegionCompleteness(ServerData::ERegion region) const;
    /// The story contract to finish before more casual or league positions open up to `regionCap`, or `None`.
    ServerData::EStoryContract GetStoryContractToUnlockCasualOrLeagueContractPosition(ServerData::ERegion regionCap);
    ServerData::EStoryContract GetStoryContractToUnlockVipContractPosition(ServerData::ERegion regionCap);

    // What responses and other features bring.
    CContractDecoratorPtr AddContract(const ServerData::CContractItemDto& dto);
    /// And holds it back while its task waits for the tutorial.
    CContractDecoratorPtr AddStoryContract(const ServerData::CContractItemDto& dto);
    CContractDecoratorPtr AddNewContract(const ServerData::CContractItemDto& newContract,
                                         const std::optional<std::string>& removedContractId);
    void AddNewContracts(const ServerData::CContractItemsDto& newContracts,
                         const std::optional<std::string>& previouslyCompletedContract);
    /// `skipped` for a discard or a replacement, not for a collect.
    void RemoveContract(const std::string& id, bool skipped);
    void RemoveContract(const CContractDecoratorPtr& decorator, bool skipped);
    /// The league's refresh: its old contracts go, the new ones come.
    void OnLeagueClaim(const ServerData::CContractsDto& dto);

    // Delivery, from the dispatchers.
    /// A vehicle left with `amount` for the contract, at most what is missing.
    void AddMaterialBeingTransportedForContract(const std::string& id, int amount);
    void UpdateContractRemainingMaterialAmount(const std::string& id, int remaining, EPlayerDataType dataType);
    /// Announces the contract as ready to collect once nothing is missing and nobody is on the way.
    void NotifyContractIsFullyTransported(const std::string& id);

    // The player's requests.
    /// False, changing nothing, for a contract not held or not fully booked.
    bool RequestCollectContractRewards(const std::string& contractId,
                                       const CRewardsParticleSource& rewardsParticleSource = {});
    /// Paid with hard currency when `hcUsed`, with a watched advert when `adUsed`, else free. False, changing
    /// nothing, for a contract not held, a free discard that is not due, or too little hard currency.
    bool RequestContractSkip(const std::string& contractId, bool adUsed, bool hcUsed,
                             CParticleSource hcParticleExplosionSource = {});
    bool IsNextDiscardFree() const;
    int64_t GetRemainingTimeUntilFreeDiscard() const;
    void RequestSetContractAsSeen(const std::string& id);
    /// With `Local`, the server is told as well.
    void SetContractIntroAsSeen(const std::string& id, EPlayerDataType dataType);

    /// After every change of a contract, with its snapshot.
    OrvelEngine::CEvent<CContractDecoratorPtr, CContractDataPrototype> OnContractChanged;
    OrvelEngine::CEvent<std::vector<CContractDecoratorPtr>> OnLeagueContractsRemoved;

    /// Unlocks the story contracts that a level-up or a finished story contract opens. It observes first, so that
    /// later observers hear of a finished contract after what it opens is unlocked.
    class CUnlockStoryContractController final : public IContractFinished, public ILevelUpObserver {
    public:
        CUnlockStoryContractController(CPlayerDataContractsManager& contracts, CPlayerDataProgressManager& progress);
        void RegisterEvents();
        void UnregisterEvents();
        void OnContractFinished(const CContractDecoratorPtr& decorator) override;
        void OnLevelUp(int level) override;

    private:
        CPlayerDataContractsManager& contracts;
        CPlayerDataProgressManager& progress;
    };

private:
    int64_t Now() const;
    CContractDecoratorPtr Wrap(std::shared_ptr<CContractItem> item);
    void SetIfWaitingForTutorial(CPlayerDataContractDecorator& decorator);
    void TryScheduleNotificationOnContractIsUnlocked(const CContractDecoratorPtr& decorator);
    void OnContractIsAvailable(const std::string& id);
    void OnTutorialStateChanged(ServerData::ETutorialState state);
    void UnlockNextStoryContracts();
    void ComputeRegionCompleteness();
    void OnStoryTaskRemoved(const CPlayerDataContractDecorator& decorator);
    void PayRewards(const CPlayerDataContractDecorator& decorator, const CRewardsParticleSource& sources);
    /// The story's final vehicle, once its showcase has handed it over.
    void ClaimFinalVehicle(const std::shared_ptr<CPlayerQueuedReward>& reward);
    void OnCollectResponse(const ServerData::CHitCollectContractResponse& response,
                           const CPlayerDataContractDecorator& collected);
    void OnDiscardResponse(const ServerData::CHitDiscardContractResponse& response);
    void OnSeenResponse(const ServerData::CHitContractsSeenResponse& response);
    void OnSeenIntroResponse(const ServerData::CHitContractsSeenIntroResponse& response);
    ServerData::EStoryContract NextUnfinished(
        const std::vector<std::pair<ServerData::ERegion, const std::vector<ServerData::EStoryContract>*>>& table,
        ServerData::ERegion regionCap, ServerData::ERegion& startRegion) const;

    /// Calls `notify` on each observer of the interface, over a copy of the list.
    template <class Interface, class Call>
    void Notify(Call call);
    void RaiseChanged(const CContractDecoratorPtr& decorator, const CContractDataPrototype& prototype) {
        OnContractChanged.Invoke(decorator, prototype);
    }

    CServerHits* hits = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    CModifiedDataHandler* modifiedData = nullptr;
    CPlayerDataStoryProgressionManager* storyProgression = nullptr;
    IPlayerDataTimer* timer = nullptr;
    CPlayerDataQueuedRewardsManager* queuedRewards = nullptr;
    IContractDispatchers* dispatchers = nullptr;
    IMaterialsGains* materials = nullptr;
    IWorldBuildingUnlocks* worldBuildings = nullptr;
    IChallengesProgress* challenges = nullptr;
    ILeaguePoints* league = nullptr;
    IDiscardBonus* discardBonus = nullptr;
    IPityGachaSync* pityGacha = nullptr;
    IContractsScreens* screens = nullptr;

    std::map<std::string, CContractDecoratorPtr> contracts;
    std::map<ServerData::EContractType, std::vector<CContractDecoratorPtr>> contractsByType;
    /// The contracts whose availability is still to be announced.
    std::set<std::string> contractsScheduledForActivation;
    std::vector<IContractsBase*> onContractsChangeObservers;
    std::map<ServerData::ERegion, CRegionStoryCompleteness> regionCompleteness;
    ServerData::ERegion casualContractsPositionsStartRegion = ServerData::ERegion::None;
    ServerData::ERegion vipContractsPositionsStartRegion = ServerData::ERegion::None;
    std::unique_ptr<CUnlockStoryContractController> unlockStoryContractController;
};

}  // namespace Brinmoor
