/// The rewards that the server has queued for the player (purchases, crates, pass tiers, story tasks and the like),
/// and the manager that opens them one at a time: it asks the server to reveal the next, shows it in the crate opening
/// or as a currency gain, confirms it, and goes on until the queue is empty.
#pragma once

#include "engine/base/CEvent.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataManagerBase.h"
#include "game/core/model/IPlayerDataPeers.h"
#include "platform/base/Enum.h"
#include "serverdata/config/shop/CSpecialItem.h"
#include "serverdata/protocol/CHitBase.h"
#include "serverdata/protocol/dto/Dispatch.h"
#include "serverdata/protocol/dto/Rewards.h"
#include "serverdata/protocol/messages/Rewards.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace ServerData {
struct CValidatePurchaseResponse;
}

namespace Brinmoor {

class CModifiedDataHandler;
class CPlayerDataProgressManager;
class CServerHits;

/// A revealed reward. Held by `std::shared_ptr`: the crate opening keeps it after the queue has moved on.
class CPlayerQueuedReward {
public:
    explicit CPlayerQueuedReward(const ServerData::CPlayerQueuedRewardDto& dto);

    const std::vector<ServerData::SCurrency> CurrencyRewards;
    const std::vector<ServerData::CPlayerDispatcherRewardDto> DispatchersRewards;
    const std::vector<ServerData::SCurrency> CurrencyCompensation;
    const ServerData::EVehicleId Vehicle;
    const ServerData::ERewardVisualId RewardVisual;
    const ServerData::ERegion Region;
    const ServerData::EScrewSize ScrewSize;
    const ServerData::ERewardId SourceReward;
    const ServerData::EProductId SourceProduct;
    const std::vector<ServerData::CSpecialItem> SpecialItems;
    const std::string Guid;
    bool IsConfirmed = false;
};

/// A queued reward whose content is drawn when it is opened.
class CPlayerDataQueuedDynamicReward {
public:
    explicit CPlayerDataQueuedDynamicReward(const ServerData::CPlayerQueuedRewardDynamicDto& dto)
        : SourceReward(dto.SourceReward),
          SourceProduct(dto.SourceProduct),
          OverrideRegion(dto.OverrideRegion),
          Guid(dto.Guid) {}
    CPlayerDataQueuedDynamicReward(ServerData::ERewardId sourceReward, ServerData::EProductId sourceProduct,
                                   std::string guid)
        : SourceReward(sourceReward), SourceProduct(sourceProduct), Guid(std::move(guid)) {}

    const ServerData::ERewardId SourceReward;
    const ServerData::EProductId SourceProduct;
    const ServerData::ERegion OverrideRegion{};
    const std::string Guid;
};

/// Not walked by the consistency check: the server alone decides what is queued.
struct CPlayerDataQueuedRewards {
    explicit CPlayerDataQueuedRewards(const ServerData::CPlayerQueuedRewardsDto& dto);

    void Sync(std::span<const ServerData::CPlayerQueuedRewardDynamicDto> data);
    /// A response without a revealed reward keeps the one revealed before.
    void Sync(const ServerData::CHitPurchaseResponseBase* response);
    /// The revealed reward has been given, and is gone.
    void Sync(const ServerData::CRewardSeenResponse& response);
    void Sync(const ServerData::CClaimQueuedRewardResponse& response);

    std::shared_ptr<CPlayerQueuedReward> QueuedReward;
    /// In queue order; the revealed reward stays here until the server has processed its confirmation.
    std::vector<std::string> RewardsInQueue;
    std::vector<std::shared_ptr<CPlayerDataQueuedDynamicReward>> DynamicRewards;

private:
    void SyncQueue(const ServerData::CPlayerQueuedRewardsDto& dto);
};

/// Where rewards are shown, bound by the installer.
class IQueuedRewardsScreens {
public:
    virtual ~IQueuedRewardsScreens() = default;
    virtual bool IsCrateOpeningActive() const = 0;
    /// A mode switch or a loading screen is under way: a crate opening can neither start nor take a signal.
    virtual bool IsLoading() const = 0;
    /// Raised when a loading screen has finished.
    virtual OrvelEngine::CEvent<>& LoadingDone() = 0;
    virtual void LoadCrateOpening(std::shared_ptr<CPlayerQueuedReward> reward, ServerData::ERegion region) = 0;
    virtual void LoadCrateOpening(std::shared_ptr<CPlayerDataQueuedDynamicReward> reward) = 0;
    virtual void SignalQueuedReward(std::shared_ptr<CPlayerQueuedReward> reward) = 0;
    virtual void SignalQueuedDynamicReward(std::shared_ptr<CPlayerDataQueuedDynamicReward> reward) = 0;
    virtual void SignalRewardsQueueEmpty() = 0;
    /// Touches are blocked while any lock is in.
    virtual void AddInputLock(std::string_view id) = 0;
    virtual void RemoveInputLock(std::string_view id) = 0;
    /// The error manager's dialog that a payment of an earlier run has been granted; its button restarts the game.
    virtual void ShowPendingPurchaseDialog() = 0;
};

/// The real-money purchasing as the queue sees it: a validated payment brings rewards to open.
class IQueuedRewardsPurchasing {
public:
    virtual ~IQueuedRewardsPurchasing() = default;
    /// Raised for every purchase that the server validated.
    virtual OrvelEngine::CEvent<const ServerData::CValidatePurchaseResponse&>& PurchaseValidatedEvent() = 0;
    /// Raised when a validated purchase had no buyer waiting in this run, just before its `PurchaseValidatedEvent`.
    virtual OrvelEngine::CEvent<>& UnresolvedPurchaseProcessedEvent() = 0;
    /// Payments reported by the store wait while this is locked, so that their rewards are not shown too early.
    virtual void SetPurchaseResolvingLocked(bool locked) = 0;
};

/// What the queue's answers also carry for the shop, the two passes, the crates' pity counters and the fleet.
class IQueuedRewardsPeers {
public:
    virtual ~IQueuedRewardsPeers() = default;
    /// The vehicles of a revealed reward's delta, in both copies: one won from a crate is then exactly the server's.
    virtual void TakeVehicles(std::span<const ServerData::CVehicleItemDto> vehicles) = 0;
    /// An in-app purchase's answer: the purchase totals, and the premium flags of the pass and the event pass as
    /// server values, or in both copies for a payment that no buyer of this run waited for (no menu set them).
    virtual void SyncInAppPurchase(const ServerData::CValidatePurchaseResponse& response, bool withoutBuyer) = 0;
    /// Nothing for an answer without the counters.
    virtual void SyncPityGacha(const ServerData::CPityGachaDto* info) = 0;
    /// Whether the shop knows a special offer of this product, for the analytics of the crate it gave.
    virtual bool IsSpecialOffer(ServerData::EProductId product) const = 0;
};

/// A timer of the scene for plain objects, and its clock. What it calls on behalf of a dead owner is never called.
class IPlayerDataTimer {
public:
    virtual ~IPlayerDataTimer() = default;
    virtual void AddTimer(Platform::Action action, float delaySeconds, bool useTimeScale) = 0;
    /// Seconds of the game clock.
    virtual float Now() const = 0;
};

/// Where the particles of each currency of a reward fly from, collected from the menus that caused it.
using CCurrencyParticleSources = std::map<ServerData::ECurrency, CParticleSource>;

ENUM(EOpenCrateSource, None = 0, ShopVehicles = 1, TransportPass = 2, ShopDailyDeals = 3, StoryProgression = 4,
     LeagueShop = 5, EventPass = 6, SpecialOffer = 7);

class CPlayerDataQueuedRewardsManager final : public CPlayerDataManagerBase<CPlayerDataQueuedRewards> {
public:
    static constexpr std::string_view inputLockId = "QueuedRewardsManager";

    explicit CPlayerDataQueuedRewardsManager(CPlayerDataQueuedRewards& data) : CPlayerDataManagerBase(data) {}

    struct SCollaborators {
        CServerHits& hits;
        CPlayerDataCurrencyManager& currencies;
        CModifiedDataHandler& modifiedDataHandler;
        CPlayerDataProgressManager& progress;
        IQueuedRewardsScreens& screens;
        IPlayerDataTimer& timer;
        IChallengesProgress* challenges = nullptr;
        IStoryProgress* storyProgression = nullptr;
        IQueuedRewardsPurchasing* purchasing = nullptr;
        IQueuedRewardsPeers* rewardPeers = nullptr;
    };
    void Construct(SCollaborators collaborators);
    /// Starts at the end of the first loading screen.
    void Initialize() override;

    void ProcessNext();
    /// Without sources of its own, a currency reward flies from those set with `SetLastSource`.
    void ClaimReward(std::shared_ptr<CPlayerQueuedReward> reward, CCurrencyParticleSources sourceTransform = {});
    void ClaimDynamicReward(std::shared_ptr<CPlayerDataQueuedDynamicReward> reward);
    /// Counts and confirms an opened reward; the crate opening calls it when the player is done.
    void ConfirmReward(std::shared_ptr<CPlayerQueuedReward> reward);
    /// The common part of every purchase-style response; whether its delta was applied, for a caller with more to do
    /// after it.
    bool HandlePurchase(const ServerData::CHitPurchaseResponseBase& pResponse, bool pProcessNext);
    /// No reward opens before `pSeconds` have passed, for menus that play an animation of their own.
    void InsertDelay(float pSeconds);
    /// Merged into the sources set before: a currency given again takes the new one.
    void SetLastSource(const CCurrencyParticleSources& pPositions);

    EOpenCrateSource GetCrateSource(const ServerData::CHitPurchaseResponseBase* response) const;
    static ServerData::ERegion GetRewardRegion(const CPlayerQueuedReward& reward);

    void Dispose();

private:
    /// The crate-open event, when a response of a crate-selling kind revealed a crate.
    void LogCrateOpening(const ServerData::CHitPurchaseResponseBase& response);
    void OnLoadingDone();
    void OnPurchaseValidated(const ServerData::CValidatePurchaseResponse& response);
    /// `inApp` is the same answer when it is an in-app purchase's.
    bool HandleAnswer(const ServerData::CHitPurchaseResponseBase& answer,
                      const ServerData::CValidatePurchaseResponse* inApp, bool processNext);
    void OnUnresolvedPurchaseProcessed();
    /// A payment that no buyer of this run waited for: no menu credited it, so the player's copy of each currency
    /// takes what the grant added to the server's.
    void CreditUnboughtGrant(const ServerData::CValidatePurchaseResponse& response);
    void OnClaimQueuedResponse(const ServerData::CClaimQueuedRewardResponse& response);
    void OnServerRewardSeenResponse(const ServerData::CRewardSeenResponse& response);
    void AddCurrency(const CPlayerQueuedReward& reward, const CCurrencyParticleSources& source);
    void LockInputIfNeeded();
    /// Ends the opening, leaving the player free to play.
    void Stop(std::string_view why);
    /// True, having arranged to run `retry` later, while the delay is running or a crate opening cannot start.
    /// `guid` names the reward that it shows: a reward parked again is shown once.
    bool MustWait(const std::string& guid, Platform::Action retry);

    CServerHits* hits = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    CModifiedDataHandler* modifiedDataHandler = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
    IQueuedRewardsScreens* screens = nullptr;
    IPlayerDataTimer* timer = nullptr;
    IChallengesProgress* challenges = nullptr;
    IStoryProgress* storyProgression = nullptr;
    IQueuedRewardsPurchasing* purchasing = nullptr;
    IQueuedRewardsPeers* rewardPeers = nullptr;
    CCurrencyParticleSources lastSourceTransform;
    float delayEnd = 0;
    bool started = false;
    /// The next validated purchase had no buyer waiting.
    bool nextWithoutBuyer = false;
    /// Retried, in order, once the loading that stood in their way is done; one a reward.
    std::vector<std::pair<std::string, Platform::Action>> afterLoading;
};

}  // namespace Brinmoor
