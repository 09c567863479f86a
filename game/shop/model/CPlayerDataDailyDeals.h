/// The player's daily deals: the server makes a short list for each day (first the free deal, then the one for an
/// advert, then deals sold for currency), each with a count of how often it may still be taken.
#pragma once

#include "engine/base/CEvent.h"
#include "game/core/model/CData.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataManagerBase.h"
#include "game/core/model/CPlayerDataRefreshUserManager.h"
#include "game/core/model/IPlayerDataPeers.h"
#include "serverdata/config/ids/Offers.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/ids/Rewards.h"
#include "serverdata/config/values/Amounts.h"
#include "serverdata/protocol/dto/Shop.h"

#include <memory>
#include <string>
#include <vector>

namespace ServerData {
struct CHitDailyDealClaimResponse;
}

namespace Brinmoor {

class CPlayerDataProfileManager;
class CPlayerDataProgressManager;
class CPlayerDataQueuedRewardsManager;
class CServerHits;

/// How a deal was paid, as the analytics count it.
ENUM(EDailyDealPaymentType, None = 0, HardCurrency = 1, SoftCurrency = 2, Ad = 3, Free = 4);

struct CDailyDealScrewReward {
    /// Without a record the deal grants no currency of its own.
    explicit CDailyDealScrewReward(const ServerData::CDailyDealScrewRewardDto* dto);

    ServerData::SCurrency Reward;
    bool HasReward = false;
};

class CDailyDeal {
public:
    explicit CDailyDeal(const ServerData::CDailyDealDto& dto);

    /// The same, whatever the region.
    const std::vector<ServerData::SCurrency>& GetPricesByRegion(ServerData::ERegion) const { return Price; }
    void SyncPrice(std::vector<ServerData::SCurrency> price) { Price = std::move(price); }

    std::string Guid;
    std::string AnalyticsId;
    std::vector<ServerData::SCurrency> Price;
    CDailyDealScrewReward CurrencyReward;
    CDataInt RemainingCount;
    ServerData::ERegion Region;
    ServerData::EDailyDealType DealType;
};

struct CPlayerDataDailyDeals : IPlayerData {
    /// A missing list gives no deals.
    explicit CPlayerDataDailyDeals(const ServerData::CDailyDealsDto* dto) { Replace(dto); }
    /// A deal of an unknown type or region is logged and left out.
    void Replace(const ServerData::CDailyDealsDto* dto);

    /// Held by `std::shared_ptr`: a shop tab keeps its deal across a day refresh.
    std::vector<std::shared_ptr<CDailyDeal>> Deals;
};

class CPlayerDataDailyDealsManager final : public CPlayerDataManagerBase<CPlayerDataDailyDeals>,
                                           public IDayDataSection {
public:
    static constexpr int freeDealIndex = 0;
    static constexpr int adDealIndex = 1;
    static constexpr int markerLevel = 5;

    explicit CPlayerDataDailyDealsManager(CPlayerDataDailyDeals& data) : CPlayerDataManagerBase(data) {}
    ~CPlayerDataDailyDealsManager() override { OnDealSynced.RemoveAllListeners(); }

    /// What a purchase of a deal needs besides the deals.
    struct SPurchasePeers {
        CServerHits& hits;
        CPlayerDataCurrencyManager& currencies;
        CPlayerDataQueuedRewardsManager* queuedRewards = nullptr;
        const CPlayerDataProfileManager* profile = nullptr;
    };

    void Construct(IChallengesProgress* challenges, CPlayerDataProgressManager& progress);
    void ConstructPurchases(SPurchasePeers peers);

    /// The crate that a deal of a box sells; `None` for the other deals.
    static ServerData::ERewardId GetCrateRewardFromDailyDeal(ServerData::EDailyDealType type);
    static bool IsBoxDeal(ServerData::EDailyDealType type) {
        return GetCrateRewardFromDailyDeal(type) != ServerData::ERewardId::None;
    }
    /// The price that the card shows first (`highPriority`) or second: the first of the deal's prices by a fixed order
    /// of currencies from hard currency down to common screws, or from the other end; the first price when none fits.
    static ServerData::SCurrency GetPriorityPrice(const CDailyDeal& deal, bool highPriority);

    /// None past the end of the list.
    std::shared_ptr<CDailyDeal> GetDeal(int index) const;
    /// The first of that type; none, logged, when there is none.
    std::shared_ptr<CDailyDeal> GetDeal(ServerData::EDailyDealType type) const;
    std::shared_ptr<CDailyDeal> GetDealByGuid(const std::string& guid) const;
    bool IsDailyDealForAdAvailable() const;

    /// The player took the deal; predicted before the server answers.
    void ClaimDeal(const std::string& guid, EPlayerDataType type);
    /// Buys one of `deal` as its card does: counts it, credits its screws at `rewardSource` and spends its prices
    /// towards `spendTarget` at once, and asks the server, whose answer settles the deal and delivers what it
    /// queued. `region` is the one chosen for a box, `None` for the rest; `freeCard` tells the free card's two deals
    /// apart for the analytics. Says whether something was spent.
    bool BuyDeal(const std::shared_ptr<CDailyDeal>& deal, ServerData::ERegion region, bool freeCard,
                 CParticleSource rewardSource = {}, CParticleSource spendTarget = {});
    /// The deal as the server's claim answer has it.
    void SyncDeal(const ServerData::CDailyDealDto& deal);
    void ReplaceDeals(const ServerData::CDailyDealsDto* deals) { data->Replace(deals); }
    void SyncDayData(const ServerData::CTransportUserInfoComplement& day) override;
    /// 1 while the free deal waits for a player past the tutorial's train and at the marker level or above, else 0.
    int DailyDealsMarkerValue() const;
    void Dispose() { OnDealSynced.RemoveAllListeners(); }

    OrvelEngine::CEvent<> OnDealSynced;

private:
    void HandleResponse(const ServerData::CHitDailyDealClaimResponse& response);

    IChallengesProgress* challenges = nullptr;
    CServerHits* hits = nullptr;
    CPlayerDataCurrencyManager* currencies = nullptr;
    CPlayerDataQueuedRewardsManager* queuedRewards = nullptr;
    const CPlayerDataProfileManager* profile = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
};

}  // namespace Brinmoor
