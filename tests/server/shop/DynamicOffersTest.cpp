#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/protocol/messages/Purchases.h"
#include "tests/server/CStoredPlayer.h"

#include <gtest/gtest.h>

namespace LocalServer {
namespace {

constexpr int64_t now = 1'700'000'000;

CValidatePurchaseRequest BuyOffer(std::string guid) {
    CValidatePurchaseRequest request;
    request.RewardGenerationSeed = -1;
    request.AppPurchaseData = std::make_shared<CAppSpecificPurchaseDataDto>(
        CAppSpecificPurchaseDataDto{.DynamicOfferId = std::move(guid), .InternalProductId = EProductId::DynamicOffer});
    return request;
}

/// The day's bundle is sold once for its hard currency and gives its contents, and its set goes; a second buy, an
/// unknown offer and one the player cannot pay are refused with nothing changed. Its coins are held as configured
/// and credited for the player's highest region, as the menu shows them: changed by the region once, not twice.
TEST(DynamicOffers, TheDaysBundleIsSoldOnceForItsPrice) {
    Testing::CStoredPlayer player(now, [](CTransportUserInfoDto& state) {
        state.Currencies = {{ECurrency::HardCurrency, 100}};
        state.Progress->HighestUnlockedRegion = ERegion::Region3;
    });
    const auto state = player.State();
    ASSERT_EQ(state->DynamicOffers->OffersSets.size(), 1u);
    const CPlayerDataDynamicOfferDto offer = state->DynamicOffers->OffersSets[0].Offers.at(0);
    ASSERT_TRUE(offer.Price.IsValid());
    EXPECT_FALSE(offer.HexColorForeground.empty() || offer.HexColorBackground.empty()) << "the client wants both";
    EXPECT_GT(offer.ExpirationTime, now);

    const std::string fresh = player.Stored();
    EXPECT_NE(player.Send(BuyOffer("nothing")).Error, EErrorState::Ok);
    player.Edit([](CTransportUserInfoDto& edited) { edited.Currencies = {{ECurrency::HardCurrency, 1}}; });
    EXPECT_NE(player.Send(BuyOffer(offer.OfferGuid)).Error, EErrorState::Ok) << "too little hard currency";
    player.Edit([](CTransportUserInfoDto& edited) { edited.Currencies = {{ECurrency::HardCurrency, 100}}; });
    EXPECT_EQ(player.Stored(), fresh);

    const CValidatePurchaseResponse bought = player.Send(BuyOffer(offer.OfferGuid));
    ASSERT_EQ(bought.Error, EErrorState::Ok);
    const auto after = player.State();
    EXPECT_EQ(Balance(*after, ECurrency::HardCurrency), 100 - offer.Price.InGameCurrencyPrice.Value);
    ASSERT_FALSE(offer.Currencies.empty());
    for (const SCurrency& currency : offer.Currencies) {
        const SCurrency shown = CConfigStatic::Regions().GetModifiedCurrency(currency, ERegion::Region3, true);
        EXPECT_NE(shown.Value, currency.Value) << "the region changes the amount, which is what the test catches";
        EXPECT_EQ(Balance(*after, currency.Id), shown.Value);
    }
    EXPECT_TRUE(after->DynamicOffers->OffersSets.empty()) << "a set bought out goes, as the client drops it";
    const std::string stored = player.Stored();
    EXPECT_NE(player.Send(BuyOffer(offer.OfferGuid)).Error, EErrorState::Ok) << "a second buy";
    EXPECT_EQ(player.Stored(), stored);
}

}  // namespace
}  // namespace LocalServer
