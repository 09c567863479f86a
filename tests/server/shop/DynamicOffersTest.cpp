#include "server/shop/DynamicOffersDay.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/protocol/CServerData.h"
#include "serverdata/protocol/dto/Profile.h"
#include "serverdata/protocol/messages/Purchases.h"
#include "tests/server/CStoredPlayer.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace LocalServer {
namespace {

constexpr int64_t now = 1'700'000'000;

CValidatePurchaseRequest BuyOffer(std::string guid, int seed = -1) {
    CValidatePurchaseRequest request;
    request.RewardGenerationSeed = seed;
    request.AppPurchaseData = std::make_shared<CAppSpecificPurchaseDataDto>(
        CAppSpecificPurchaseDataDto{.DynamicOfferId = std::move(guid), .InternalProductId = EProductId::DynamicOffer});
    return request;
}

/// A player who began `daysAgo` days before now, with the offers of today.
void BeganDaysAgo(CTransportUserInfoDto& state, int daysAgo) {
    state.Profile->FirstEntryTime = now - daysAgo * 86400;
    state.DynamicOffers = std::make_shared<CPlayerDataDynamicOffersDto>(DynamicOffers::OfTheDay(state, now));
}

/// No pop-up offer on the first day; from the next on, a set a day in turn: one offer for the game's currency, several
/// side by side, a row for real money below a dearer price, a building, the starter pack (once), the dispatchers' pack
/// and a vehicle, each on sale until the day ends.
TEST(DynamicOffers, TheScheduleBeginsOnTheSecondDayAndTakesTurns) {
    CTransportUserInfoDto state;
    state.Profile = std::make_shared<CPlayerDataProfileDto>();
    state.Profile->FirstEntryTime = now;
    EXPECT_TRUE(DynamicOffers::OfTheDay(state, now).OffersSets.empty());
    EXPECT_TRUE(DynamicOffers::OfTheDay(state, now + 3600).OffersSets.empty()) << "still the first day";

    std::vector<size_t> offers;
    std::vector<EDynamicOfferType> kinds;
    for (int day = 1; day <= 8; ++day) {
        const CPlayerDataDynamicOffersDto sets = DynamicOffers::OfTheDay(state, now + day * 86400);
        ASSERT_EQ(sets.OffersSets.size(), 1u) << "day " << day;
        const CPlayerDataDynamicOffersSetDto& set = sets.OffersSets[0];
        offers.push_back(set.Offers.size());
        kinds.push_back(set.Offers.at(0).OfferType);
        for (const CPlayerDataDynamicOfferDto& offer : set.Offers) {
            EXPECT_TRUE(offer.Price.IsValid()) << offer.OfferGuid;
            EXPECT_GT(offer.ExpirationTime, now + day * 86400);
            EXPECT_LE(offer.ExpirationTime, now + (day + 1) * 86400);
        }
    }
    EXPECT_EQ(offers, (std::vector<size_t>{1, 3, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(kinds, (std::vector{EDynamicOfferType::Normal, EDynamicOfferType::Normal,
                                  EDynamicOfferType::NormalOnlyHorizontal, EDynamicOfferType::BuildingOne,
                                  EDynamicOfferType::StarterPack1, EDynamicOfferType::DispatcherPack,
                                  EDynamicOfferType::VehicleOne, EDynamicOfferType::Normal}));
    EXPECT_EQ(DynamicOffers::OfTheDay(state, now + 12 * 86400).OffersSets[0].Offers[0].OfferType,
              EDynamicOfferType::NormalOnlyHorizontal)
        << "the starter pack comes in the first turn only";
    for (const int day : {5, 6}) {
        const CPlayerDataDynamicOfferDto pack =
            DynamicOffers::OfTheDay(state, now + day * 86400).OffersSets[0].Offers[0];
        EXPECT_EQ(pack.Dispatchers.size(), 3u) << "a pack's menu shows three faces, day " << day;
    }
    const CPlayerDataDynamicOfferDto pack = DynamicOffers::OfTheDay(state, now + 3 * 86400).OffersSets[0].Offers[0];
    EXPECT_NE(pack.Price.PriceId, EInAppPrice::None);
    EXPECT_NE(pack.Price.FakePriceId, EInAppPrice::None);
}

/// A turn of the schedule meets every layout and every tray picture that the game has, so that each is played.
TEST(DynamicOffers, ATurnOfTheScheduleHoldsEveryLayoutAndTrayPicture) {
    CTransportUserInfoDto state;
    state.Profile = std::make_shared<CPlayerDataProfileDto>();
    state.Profile->FirstEntryTime = now;
    std::set<EDynamicOfferType> layouts;
    std::set<EDynamicOfferTrayIcon> trays;
    bool vehicle = false;
    for (int day = 1; day <= 7; ++day)
        for (const CPlayerDataDynamicOffersSetDto& set : DynamicOffers::OfTheDay(state, now + day * 86400).OffersSets) {
            trays.insert(set.TrayIcon);
            for (const CPlayerDataDynamicOfferDto& offer : set.Offers) {
                layouts.insert(offer.OfferType);
                vehicle = vehicle || !offer.Vehicles.empty();
            }
        }
    for (const EDynamicOfferType layout : Platform::EnumValues<EDynamicOfferType>())
        if (layout != EDynamicOfferType::None)
            EXPECT_TRUE(layouts.contains(layout)) << Platform::EnumName(layout);
    for (const EDynamicOfferTrayIcon tray : Platform::EnumValues<EDynamicOfferTrayIcon>())
        if (tray != EDynamicOfferTrayIcon::None)
            EXPECT_TRUE(trays.contains(tray)) << Platform::EnumName(tray);
    EXPECT_TRUE(vehicle) << "a vehicle is offered";
}

/// The day's bundle is sold once for its hard currency and gives its contents, as the menu shows them for the player's
/// highest region, and its set goes; a second buy, an unknown offer and one the player cannot pay are refused with
/// nothing changed.
TEST(DynamicOffers, TheDaysBundleIsSoldOnceForItsPrice) {
    Testing::CStoredPlayer player(now, [](CTransportUserInfoDto& state) {
        state.Currencies = {{ECurrency::HardCurrency, 100}};
        state.Progress->HighestUnlockedRegion = ERegion::Region3;
        BeganDaysAgo(state, 1);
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
    for (const SCurrency& currency : offer.Currencies) {
        const SCurrency shown = CConfigStatic::Regions().GetModifiedCurrency(currency, ERegion::Region3, true);
        EXPECT_GT(shown.Value, currency.Value) << "the third region scales it";
        EXPECT_EQ(Balance(*after, currency.Id), shown.Value);
    }
    EXPECT_TRUE(after->DynamicOffers->OffersSets.empty()) << "a set bought out goes, as the client drops it";
    const std::string stored = player.Stored();
    EXPECT_NE(player.Send(BuyOffer(offer.OfferGuid)).Error, EErrorState::Ok) << "a second buy";
    EXPECT_EQ(player.Stored(), stored);
}

/// The vehicle offer's vehicle and its two boxes join the reward queue once, for the offer's region.
TEST(DynamicOffers, TheVehicleOfferQueuesItsVehicleAndBoxesOnce) {
    Testing::CStoredPlayer player(now, [](CTransportUserInfoDto& state) {
        state.Currencies = {{ECurrency::HardCurrency, 100}};
        BeganDaysAgo(state, 7);
    });
    const CPlayerDataDynamicOfferDto offer = player.State()->DynamicOffers->OffersSets.at(0).Offers.at(0);
    ASSERT_EQ(offer.OfferType, EDynamicOfferType::VehicleOne);
    ASSERT_EQ(offer.Vehicles.size(), 1u);
    const CValidatePurchaseResponse bought = player.Send(BuyOffer(offer.OfferGuid));
    ASSERT_EQ(bought.Error, EErrorState::Ok);
    ASSERT_TRUE(bought.QueuedRewards);
    EXPECT_EQ(bought.QueuedRewards->RewardsInQueue.size(), 3u) << "two boxes and the vehicle";
    EXPECT_EQ(Balance(*player.State(), ECurrency::HardCurrency), 100 - offer.Price.InGameCurrencyPrice.Value);
    const std::string stored = player.Stored();
    EXPECT_NE(player.Send(BuyOffer(offer.OfferGuid)).Error, EErrorState::Ok) << "a second buy";
    EXPECT_EQ(player.Stored(), stored);
}

/// The building of an offer is built at once, into the stash, with the uid that the client's seed gives; without a
/// seed nothing is sold.
TEST(DynamicOffers, AnOffersBuildingIsBuiltFromTheSeedThatTheClientDrew) {
    Testing::CStoredPlayer player(now, [](CTransportUserInfoDto& state) {
        state.Currencies = {{ECurrency::HardCurrency, 100}};
        BeganDaysAgo(state, 4);
    });
    const CPlayerDataDynamicOfferDto offer = player.State()->DynamicOffers->OffersSets.at(0).Offers.at(0);
    ASSERT_EQ(offer.Buildings.size(), 1u);
    const std::string fresh = player.Stored();
    EXPECT_NE(player.Send(BuyOffer(offer.OfferGuid)).Error, EErrorState::Ok) << "no seed";
    EXPECT_EQ(player.Stored(), fresh);

    constexpr int seed = 424242;
    ASSERT_EQ(player.Send(BuyOffer(offer.OfferGuid, seed)).Error, EErrorState::Ok);
    const auto after = player.State();
    const auto& buildings = after->City->Buildings;
    const auto built =
        std::ranges::find(buildings, ServerData::CServerData::GetNewGuidInt(seed), &CPlayerDataBuildingDto::BuildingId);
    ASSERT_NE(built, buildings.end());
    EXPECT_EQ(built->CityBuildingId, offer.Buildings[0]);
    EXPECT_TRUE(built->IsInStash);
    const CPlayerQueuedRewardDto* queued = after->QueuedReward ? after->QueuedReward->QueuedReward.get() : nullptr;
    EXPECT_TRUE(!queued || queued->BuildingRewards.empty()) << "not queued as well";
}

/// The dispatchers' pack hires its three dispatchers at once: the delta carries each with its expiry as a time, a week
/// on, or a week beyond what a dispatcher held still had; nothing of them is queued.
TEST(DynamicOffers, APacksDispatchersAreHiredIntoTheDeltaWithTheirExpiry) {
    constexpr int64_t week = 7 * 86400;
    constexpr int64_t heldUntil = now + 3600;
    Testing::CStoredPlayer player(now, [](CTransportUserInfoDto& state) {
        state.Currencies = {{ECurrency::HardCurrency, 500}};
        state.Dispatchers->push_back({.Id = EDispatcher::Caroline, .ExpirationTime = heldUntil});
        BeganDaysAgo(state, 6);
    });
    const CPlayerDataDynamicOfferDto offer = player.State()->DynamicOffers->OffersSets.at(0).Offers.at(0);
    ASSERT_EQ(offer.OfferType, EDynamicOfferType::DispatcherPack);
    ASSERT_EQ(offer.Price.PriceId, EInAppPrice::None) << "sold for the game's currency";

    const CValidatePurchaseResponse bought = player.Send(BuyOffer(offer.OfferGuid));
    ASSERT_EQ(bought.Error, EErrorState::Ok);
    ASSERT_TRUE(bought.ModifiedData);
    std::map<EDispatcher, int64_t> expiries;
    for (const CDispatcherItemDto& hired : bought.ModifiedData->Dispatchers.Collection)
        expiries[hired.Id] = hired.ExpirationTime;
    EXPECT_EQ(expiries, (std::map<EDispatcher, int64_t>{{EDispatcher::Caroline, heldUntil + week},
                                                        {EDispatcher::Maurice, now + week},
                                                        {EDispatcher::Oliver, now + week}}));
    const auto after = player.State();
    for (const auto& [id, expiry] : expiries) {
        const auto held = std::ranges::find(*after->Dispatchers, id, &CDispatcherItemDto::Id);
        ASSERT_NE(held, after->Dispatchers->end());
        EXPECT_EQ(held->ExpirationTime, expiry);
    }
    const CPlayerQueuedRewardDto* queued = after->QueuedReward ? after->QueuedReward->QueuedReward.get() : nullptr;
    EXPECT_TRUE(!queued || queued->DispatchersRewards.empty()) << "not queued as well";
    EXPECT_EQ(Balance(*after, ECurrency::HardCurrency), 500 - offer.Price.InGameCurrencyPrice.Value);
}

}  // namespace
}  // namespace LocalServer
