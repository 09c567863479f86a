#include "server/shop/DailyDealsDay.h"

#include "engine/base/CRandom.h"
#include "server/core/CDayRefresh.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/shop/CConfigStaticDailyDeals.h"
#include "serverdata/config/shop/CConfigStaticScrew.h"

#include <fmt/format.h>

namespace LocalServer {
namespace {

/// The screws that a deal of screws may hand out; the rarer kinds come from boxes.
constexpr ECurrency dealScrews[] = {ECurrency::CommonScrew, ECurrency::UncommonScrew, ECurrency::RareScrew};

CDailyDealDto Deal(const CConfigStaticDailyDeal& slot, ERegion region, OrvelEngine::CRandom& random, int index) {
    CDailyDealDto deal{.Guid = fmt::format("{:08x}-{}", static_cast<uint32_t>(random.Next(2147483647)), index),
                       .AnalyticsId = slot.AnalyticsId,
                       .DealType = slot.DealType,
                       .DealRegion = region,
                       .RemainingCount = slot.DailyBuyCount};
    if (const auto* exchange = dynamic_cast<const CConfigStaticDailyDealScrewExchange*>(&slot)) {
        deal.Price = exchange->GetPrice(ERarity::None, region, 0);
        deal.CurrencyReward = std::make_shared<CDailyDealScrewRewardDto>(CDailyDealScrewRewardDto{exchange->Reward});
    } else if (dynamic_cast<const CConfigStaticDailyDealBox*>(&slot)) {
        // A box is drawn when it is claimed, and joins the reward queue.
        deal.Price = slot.GetPrice(ERarity::None, region, 0);
    } else {
        const ECurrency screw = dealScrews[random.Next(static_cast<int>(std::size(dealScrews)))];
        const ERarity rarity = CConfigStaticScrewBase::GetScrewRarity(screw);
        const int count =
            CConfigStatic::Screw().GetBaseNumberOfScrewsForRewards(rarity, region, EScrewMultiplier::DailyDeals) *
            slot.RewardModificator;
        deal.Price = slot.GetPrice(rarity, region, count);
        deal.CurrencyReward = std::make_shared<CDailyDealScrewRewardDto>(CDailyDealScrewRewardDto{{screw, count}});
    }
    return deal;
}

}  // namespace

CDailyDealsDto MakeDailyDeals(const CTransportUserInfoDto& state, int32_t daySeed) {
    const ERegion region = state.Progress ? state.Progress->HighestUnlockedRegion : ERegion::Region1;
    const int level = state.Progress ? state.Progress->Level : 1;
    OrvelEngine::CRandom random(daySeed);
    CDailyDealsDto deals;
    int index = 0;
    for (const auto& slot : CConfigStatic::DailyDeals().DailyDeals) {
        if (slot->DealType == EDailyDealType::ScrewExchange &&
            level < CConfigStaticDailyDeals::ScrewsExchangeUnlockLevel)
            continue;
        deals.DailyDeals.push_back(Deal(*slot, region, random, index++));
    }
    return deals;
}

namespace {

/// The salt of the deals' day seed.
constexpr int32_t dealsDaySalt = 300;

void RenewDailyDeals(CTransportUserInfoDto& state, int64_t now) {
    state.DailyDeals =
        std::make_shared<CDailyDealsDto>(MakeDailyDeals(state, CDayRefresh::DaySeed(state, now, dealsDaySalt)));
}
REGISTER_DAY_REFRESH(RenewDailyDeals);

}  // namespace

}  // namespace LocalServer
