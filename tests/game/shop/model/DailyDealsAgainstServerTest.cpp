// A daily deal bought for an advert against the real local server: the deal, the screws and the advert allowance that
// the client predicts are what the server stores, also after a reconnect.

#include "game/core/root/CPlayerDataProperties.h"
#include "game/shop/model/CPlayerDataDailyDeals.h"
#include "serverdata/protocol/messages/Shop.h"
#include "tests/game/shop/model/CShopClient.h"

namespace Brinmoor {
namespace {

using namespace ServerData;

TEST(DailyDealsAgainstServer, TheDealForAnAdvertUsesTheDaysAllowanceOnBothSides) {
    Testing::CLocalGame game;
    ASSERT_TRUE(game.IsConnected());
    Testing::CShopClient client(game);
    auto& [hits, peers, screens, playerData, progress, currencies, queuedRewards, toRequest, modifiedData, ads] =
        client;
    CPlayerDataDailyDeals part(game.Snapshot()->DailyDeals.get());
    CPlayerDataDailyDealsManager deals(part);
    deals.Construct(&peers, progress);

    const std::shared_ptr<CDailyDeal> deal = deals.GetDeal(CPlayerDataDailyDealsManager::adDealIndex);
    ASSERT_NE(deal, nullptr);
    ASSERT_TRUE(deal->CurrencyReward.HasReward);
    ASSERT_TRUE(ads.AnyAdRemains(EAdType::DailyDeal));
    const SCurrency screws = deal->CurrencyReward.Reward;
    const int before = currencies.GetCurrencyAmount(screws.Id, EPlayerDataType::Local);

    // What the shop's deal does once its advert has paid out.
    ads.MarkUsed(EAdType::DailyDeal);
    deals.ClaimDeal(deal->Guid, EPlayerDataType::Local);
    currencies.AddCurrencyAmount(screws, {});
    CHitDailyDealClaimRequest request{.Guid = deal->Guid, .RequestSendTime = hits.ServerTime().GetTime()};
    hits.Hit(std::move(request), false)
        .SuccessCallback(Platform::Unowned([&](const CHitDailyDealClaimResponse& response) {
            if (response.ModifiedDeal)
                deals.SyncDeal(*response.ModifiedDeal);
            if (response.ModifiedData)
                (void)modifiedData.SyncData(*response.ModifiedData);
        }))
        .Go();
    ASSERT_TRUE(game.Settle());
    EXPECT_TRUE(peers.errors.empty());
    EXPECT_FALSE(ads.AnyAdRemains(EAdType::DailyDeal)) << "until the cooldown has passed";
    EXPECT_TRUE(CPlayerDataProperties::ValidateObject(playerData, false, true));
    EXPECT_TRUE(deal->RemainingCount.IsConsistent());
    EXPECT_EQ(currencies.GetCurrencyAmount(screws.Id, EPlayerDataType::Local), before + screws.Value);

    const auto again = game.Reconnect();
    ASSERT_NE(again, nullptr);
    const CPlayerDataAds stored(*again->RemainingAds);
    const CRemainingAds& allowance = stored.AdsDb.Collection.at(EAdType::DailyDeal);
    const CRemainingAds& predicted = playerData.Ads().AdsDb.Collection.at(EAdType::DailyDeal);
    EXPECT_EQ(allowance.NextUseTime.ServerValue, predicted.NextUseTime.ServerValue);
    EXPECT_EQ(allowance.RemainingUses.ServerValue, predicted.RemainingUses.LocalValue);
    const auto storedDeal = std::ranges::find(again->DailyDeals->DailyDeals, deal->Guid, &CDailyDealDto::Guid);
    ASSERT_NE(storedDeal, again->DailyDeals->DailyDeals.end());
    EXPECT_EQ(storedDeal->RemainingCount, deal->RemainingCount.LocalValue);
}

}  // namespace
}  // namespace Brinmoor
