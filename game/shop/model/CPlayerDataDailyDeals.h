/// The player's daily deals: the server makes a short list for each day (first the free deal, then the one for an
/// advert, then deals sold for currency), each with a count of how often it may still be taken.
#pragma once

#include "engine/base/CEvent.h"
#include "game/core/model/CData.h"
#include "game/core/model/CPlayerDataManagerBase.h"
#include "game/core/model/CPlayerDataRefreshUserManager.h"
#include "game/core/model/IPlayerDataPeers.h"
#include "serverdata/config/ids/Offers.h"
#include "serverdata/config/ids/Regions.h"
#include "serverdata/config/values/Amounts.h"
#include "serverdata/protocol/dto/Shop.h"

#include <memory>
#include <string>
#include <vector>

namespace Brinmoor {

class CPlayerDataProgressManager;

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

    void Construct(IChallengesProgress* challenges, CPlayerDataProgressManager& progress);

    /// None past the end of the list.
    std::shared_ptr<CDailyDeal> GetDeal(int index) const;
    /// The first of that type; none, logged, when there is none.
    std::shared_ptr<CDailyDeal> GetDeal(ServerData::EDailyDealType type) const;
    std::shared_ptr<CDailyDeal> GetDealByGuid(const std::string& guid) const;
    bool IsDailyDealForAdAvailable() const;

    /// The player took the deal; predicted before the server answers.
    void ClaimDeal(const std::string& guid, EPlayerDataType type);
    /// The deal as the server's claim answer has it.
    void SyncDeal(const ServerData::CDailyDealDto& deal);
    void ReplaceDeals(const ServerData::CDailyDealsDto* deals) { data->Replace(deals); }
    void SyncDayData(const ServerData::CTransportUserInfoComplement& day) override;
    /// 1 while the free deal waits for a player past the tutorial's train and at the marker level or above, else 0.
    int DailyDealsMarkerValue() const;
    void Dispose() { OnDealSynced.RemoveAllListeners(); }

    OrvelEngine::CEvent<> OnDealSynced;

private:
    IChallengesProgress* challenges = nullptr;
    CPlayerDataProgressManager* progress = nullptr;
};

}  // namespace Brinmoor
