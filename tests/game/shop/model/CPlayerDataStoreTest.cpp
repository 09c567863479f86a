/*
 * Tests the store's player data: special offers, the free screw box, reward packs, dynamic offers,
 * followed vehicles and purchase totals. The fixture parses one server snapshot into a part and
 * puts a manager on top of it. Many values exist as a local and a server copy, and the tests check
 * which of them a call changes, when listeners hear of it and whether both sides agree once the
 * answer has come. Time is the server time set by the test, so cooldowns run without waiting. The
 * last test repeats a reveal against a local server and logs in again to see what was stored.
 */
#include "game/shop/model/CPlayerDataStore.h"

#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CRemoteConfigQuenta.h"
#include "game/shop/model/CPurchasingBq.h"
#include "platform/base/Json.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"
#include "serverdata/config/shop/CInAppPricer.h"
#include "serverdata/protocol/messages/Dispatch.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/CLocalCore.h"
#include "tests/support/game/CPlayerDataFixture.h"

namespace Brinmoor {
namespace {

using namespace ServerData;
using testing::ElementsAre;
using testing::HasSubstr;

// A crate offer twice (one with an override), a region pack seen already, the free screw box and one reward pack.
constexpr std::string_view sortimentJson = R"({
    "ScrewBox": {"State": 3, "NextAvailableTime": 500},
    "SpecialOffers": {"SeenOffers": [35], "FollowedVehicles": [1], "RefreshDay": 900, "SpecialOffers": [
        {"Id": 35, "RemainingCount": 1, "SortingOrder": 1, "ProductOverride": null},
        {"Id": 1001, "RemainingCount": 2, "SortingOrder": 2, "ProductOverride": {
            "ProductInfo": {"PriceId": 5, "FakePriceId": 0, "RelativeValue": 2, "Key": {"Tier": 2, "Variant": "b"}},
            "Reward": {"Currencies": [{"Id": 2, "Value": 70}], "RewardIds": []}}},
        {"Id": 1001, "RemainingCount": 0, "SortingOrder": 3, "ProductOverride": null}]},
    "SpecialRewardPacks": [{"PackId": 1, "ClaimedIndex": 0, "LastGenerationTime": 10, "LastClaimTime": 0}]})";

// Builds a set with a single offer. The guid is moved into the offer first, so the analytics id
// has to be made from offer.OfferGuid and not from the parameter.
CPlayerDataDynamicOffersSetDto OfferSet(std::string guid, int remaining, EInAppPrice price = EInAppPrice::Usd1,
                                        SCurrency inGamePrice = {}) {
    CPlayerDataDynamicOfferDto offer;
    offer.OfferGuid = std::move(guid);
    offer.AnalyticsId = "offer-" + offer.OfferGuid;
    offer.ExpirationTime = 2'000'000'000;
    offer.PopUpInterval = 600;
    offer.HexColorBackground = "#112233";
    offer.HexColorForeground = "#445566";
    offer.RemainingBuysCount = remaining;
    offer.Price.PriceId = price;
    offer.Price.InGameCurrencyPrice = inGamePrice;
    return {.Offers = {offer}, .TrayIcon = EDynamicOfferTrayIcon(1)};
}

// The part is given the addresses of the three dtos, and the manager is given the part, so the
// dtos have to be declared above part and part above manager.
class StoreData : public Testing::PlayerDataTest {
protected:
    StoreData() {
        // No remote configuration is passed, so the tests run without a screw box variant unless
        // they call Construct again with one.
        manager.Construct({.hits = hits,
                           .progress = progress,
                           .inAppPricer = pricer,
                           .purchasing = purchasing,
                           .challenges = &peers});
        // Lies past the snapshot's screw box time of 500 and is the base for the cooldown sums
        // below, such as 1000 + 10800.
        hits.ServerTime().EpochTime = 1000;
        pricer.AddPrices(CInAppProductsDto::Standard().Products);
        playerData.Progress().TutorialState = ETutorialState::Done;
    }

    CPlayerDataShopSortimentDto sortiment = Platform::FromJson<CPlayerDataShopSortimentDto>(sortimentJson);
    CPurchasesDto purchases{.PurchasedOffers = {EProductId::RegionPack2}};
    CPlayerDataDynamicOffersDto dynamicOffers{.OffersSets = {OfferSet("a", 1)}};
    CPlayerDataStoreSortiment part{&sortiment, &purchases, &dynamicOffers};
    CInAppPricer pricer;
    CPurchasingBq purchasing;
    CPlayerDataStoreManager manager{part};
};

TEST_F(StoreData, ASnapshotWithSeenAndBoughtOffersIsConsistent) {
    EXPECT_TRUE(part.SeenSpecialOffers.IsConsistent(false, false));
    EXPECT_TRUE(part.PurchasedSpecialOffers.IsConsistent(false, false));
    EXPECT_TRUE(part.GeneratedSpecialOffers.IsConsistent(false, false));
    EXPECT_TRUE(part.DynamicOffers.IsConsistent(false, false));
    EXPECT_TRUE(manager.IsVehicleFollowed(EVehicleId(1)));
    ASSERT_TRUE(manager.GetSpecialOffer(EProductId(1001)));
    EXPECT_EQ(manager.GetSpecialOffer(EProductId(1001))->SortingOrder, 3) << "the last one";
    // Place 1 is the copy of 1001 that has an override. It sets 70 for currency 2, and a currency
    // it does not mention gives 0.
    const COverrideProduct& override = *part.GeneratedSpecialOffers.Collection[1].OverrideProduct;
    EXPECT_EQ(override.Key->Variant, "b");
    EXPECT_EQ(override.GetOverrideCurrency(ECurrency(2), ERegion::Region1, false), 70);
    EXPECT_EQ(override.GetOverrideCurrency(ECurrency(1), ERegion::Region1, false), 0);
}

TEST_F(StoreData, SpecialOffersAreAvailableWhileTheirCountLastsAndABuyLowersEveryCopy) {
    // One copy of 1001 has two buys left and that is enough, although GetSpecialOffer returns the
    // other copy, which is sold out.
    EXPECT_TRUE(manager.IsSpecialOfferAvailable(EProductId(1001)));
    EXPECT_FALSE(manager.IsSpecialOfferAvailable(EProductId::RegionPack2));
    int changes = 0;
    manager.OnSpecialOffersChanged.AddListener(Platform::Unowned([&] { ++changes; }));
    manager.SetSpecialOfferBought(EProductId(1001));
    EXPECT_EQ(part.GeneratedSpecialOffers.Collection[1].RemainingCount.LocalValue, 1);
    EXPECT_EQ(part.GeneratedSpecialOffers.Collection[1].RemainingCount.ServerValue, 2);
    // The count is lowered without a floor: the sold-out copy goes from 0 to -1. Code that reads
    // it has to test for more than zero, not for unequal to zero.
    EXPECT_EQ(part.GeneratedSpecialOffers.Collection[2].RemainingCount.LocalValue, -1);
    // Two copies were lowered, but listeners hear of the buy once.
    EXPECT_EQ(changes, 1);
    EXPECT_THAT(manager.PurchasedOffers(), testing::Contains(EProductId(1001))) << "as the server lists it";
    EXPECT_TRUE(part.PurchasedSpecialOffers.IsCollectionCountValid());

    // The null entry shows that the list is left untouched: with no live event it is neither
    // cleared nor filled, and the return value is 0.
    std::vector<const CDataSpecialOffer*> offers{nullptr};
    EXPECT_EQ(manager.GetActiveEventSpecialOffers(offers), 0);
    EXPECT_EQ(offers.size(), 1u) << "no live event: the list stays";

    // Writes local and server values together, which is why the server count is 1 and the count
    // check holds without an answer from the server.
    manager.ReplaceSpecialOffers({CSpecialOfferDto{.Id = EProductId(1001), .RemainingCount = 1},
                                  CSpecialOfferDto{.Id = EProductId::RegionPack3, .RemainingCount = 1}},
                                 EPlayerDataType::All);
    EXPECT_EQ(part.GeneratedSpecialOffers.Collection[1].RemainingCount.ServerValue, 1) << "the first of the id";
    EXPECT_TRUE(manager.IsSpecialOfferAvailable(EProductId::RegionPack3));
    EXPECT_TRUE(part.GeneratedSpecialOffers.IsCollectionCountValid());
}

TEST_F(StoreData, RevealingCountsTheChallengeAndARefreshReplacesTheOffers) {
    EXPECT_TRUE(manager.IsSpecialOfferRevealed(EProductId::RegionPack1));
    EXPECT_TRUE(manager.IsSpecialOfferRevealed(EProductId::RegionPack4)) << "a pack has no cover";
    EXPECT_TRUE(manager.IsAnySpecialOfferNotRevealed());
    // Two reveals close together go as one request; the server takes it after the day's turn, when their offers are
    // gone, and counts neither.
    const std::vector<EProductId> today{EProductId::SpecialOffer_Giant};
    int batches = 0;
    answer = [&](const CAnyHit&) -> std::shared_ptr<CAnyHit> {
        // Counts requests rather than reveals, so two reveals sent together raise it once.
        ++batches;
        CHitSpecialOfferSeenResponse response;
        response.NewData = std::make_shared<CSpecialOffersDto>(CSpecialOffersDto{.SeenOffers = today});
        return MakeHit(std::move(response));
    };
    manager.RevealSpecialOffer(EProductId::SpecialOffer_Titanic);
    manager.RevealSpecialOffer(EProductId::SpecialOffer_RedStar);
    // The points are added at the reveal itself, before the server has answered.
    EXPECT_EQ(peers.challengePoints[EChallengeId::ClearHiddenOffer], 2);

    // The new day keeps of yesterday's seen offers those it still offers; the reveals on their way stay seen here.
    manager.ClearAndReplaceSpecialOffers(
        {.SeenOffers = today,
         .SpecialOffers = {CSpecialOfferDto{.Id = EProductId::SpecialOffer_Giant, .RemainingCount = 1}},
         .RefreshDay = 5000});
    // The server's list comes first and the unanswered reveals follow in the order they were made.
    // Dropping them here would cover the offers again until the answer arrives.
    EXPECT_THAT(manager.SeenOffers(), ElementsAre(EProductId::SpecialOffer_Giant, EProductId::SpecialOffer_Titanic,
                                                  EProductId::SpecialOffer_RedStar));
    EXPECT_FALSE(part.SeenSpecialOffers.IsCollectionCountValid()) << "the server does not count the reveals yet";
    ASSERT_EQ(manager.GeneratedSpecialOffers().size(), 1u);
    EXPECT_EQ(manager.SpecialOffersExpirationTime().ServerValue, 5000);
    // The new data names no followed vehicles, so the follow from the snapshot is gone too.
    EXPECT_FALSE(manager.IsVehicleFollowed(EVehicleId(1)));
    EXPECT_TRUE(manager.AllSpecialOffersSeen());

    // With the batch's one answer the client's list is the server's again.
    hits.TryExecuteMultiHit();
    Settle();
    EXPECT_EQ(batches, 1);
    // No reveal is on its way any more, so the server's list replaces the local one and the two
    // offers it did not count drop out.
    EXPECT_THAT(manager.SeenOffers(), ElementsAre(EProductId::SpecialOffer_Giant));
    EXPECT_TRUE(part.SeenSpecialOffers.IsConsistent(false, false));

    // An offer that no set holds is passed over, not read.
    manager.ClearAndReplaceSpecialOffers(
        {.SeenOffers = today,
         .SpecialOffers = {CSpecialOfferDto{.Id = EProductId::SmallSilverPack, .RemainingCount = 1},
                           CSpecialOfferDto{.Id = EProductId::SpecialOffer_Giant, .RemainingCount = 1}},
         .RefreshDay = 6000});
    ::Testing::LogCapture log;
    // SmallSilverPack is not among the seen offers, yet the result stays true because an offer
    // without a set does not count. The capture opens after the replace, so the warning comes from
    // this call.
    EXPECT_TRUE(manager.AllSpecialOffersSeen());
    EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("has no set")));
}

TEST_F(StoreData, TheScrewBoxComesBackWhenItsCooldownEnds) {
    int changes = 0;
    manager.OnScrewBoxStateChanged.AddListener(Platform::Unowned([&] { ++changes; }));
    // One second before the end the box still cools down; at 500 it is free, so the end time
    // itself counts as over.
    hits.ServerTime().EpochTime = 499;
    manager.RefreshScrewBoxCooldown();
    EXPECT_EQ(manager.NextAvailableScrewBoxTime().LocalValue, 500);
    EXPECT_EQ(manager.ScrewBoxState().LocalValue, EScrewBoxState::OnCooldown);
    hits.ServerTime().EpochTime = 500;
    manager.RefreshScrewBoxCooldown();
    EXPECT_EQ(manager.ScrewBoxState().ServerValue, EScrewBoxState::Free);
    // Neither call reaches the listener: the first sets the value the box already has, and the
    // second changes the server copy alone. The one change counted is the refresh above.
    manager.UpdateScrewBoxState(EScrewBoxState::Free, EPlayerDataType::All);
    manager.UpdateScrewBoxState(EScrewBoxState::ForAd, EPlayerDataType::Remote);
    EXPECT_EQ(changes, 1) << "only a change of the local copy";

    playerData.Progress().Level.UpdateValue(5, EPlayerDataType::All);
    // The local copy is Free and the server copy ForAd at this point, so the marker follows the
    // local one.
    EXPECT_EQ(manager.CratesMarkerValue(), 1);
    manager.UpdateScrewBoxState(EScrewBoxState::ForAd, EPlayerDataType::All);
    EXPECT_EQ(manager.CratesMarkerValue(), 0) << "without the advert variant";
}

TEST_F(StoreData, TheFreeClaimOffersTheAdvertBoxWhoseClaimCoolsTheBoxForThreeHours) {
    manager.UpdateScrewBoxState(EScrewBoxState::Free, EPlayerDataType::All);
    // The argument tells whether the advert box was claimed. False moves Free to ForAd and keeps
    // the old time; true moves ForAd to OnCooldown and sets a new time.
    manager.UpdateServerScrewBox(false);
    EXPECT_EQ(manager.ScrewBoxState().LocalValue, EScrewBoxState::ForAd);
    EXPECT_EQ(manager.NextAvailableScrewBoxTime().LocalValue, 500) << "the free claim leaves the time";
    manager.UpdateServerScrewBox(true);
    EXPECT_EQ(manager.ScrewBoxState().LocalValue, EScrewBoxState::OnCooldown);
    // Three hours are 3 * 3600 = 10800 seconds, counted from the server time of the claim and not
    // from the old time of 500.
    EXPECT_EQ(manager.NextAvailableScrewBoxTime().LocalValue, 1000 + 10800);
    hits.ServerTime().EpochTime = 1000 + 10799;
    manager.RefreshScrewBoxCooldown();
    EXPECT_EQ(manager.ScrewBoxState().LocalValue, EScrewBoxState::OnCooldown);
    hits.ServerTime().EpochTime = 1000 + 10800;
    manager.RefreshScrewBoxCooldown();
    EXPECT_EQ(manager.ScrewBoxState().LocalValue, EScrewBoxState::Free) << "at the exact time";
}

/// The remote value `ScrewBoxAB`: what the advert box gives, and whether its badge shows.
TEST_F(StoreData, TheScrewBoxVariantPicksTheAdvertsCrateAndItsBadge) {
    playerData.Progress().Level.UpdateValue(5, EPlayerDataType::All);
    manager.UpdateScrewBoxState(EScrewBoxState::ForAd, EPlayerDataType::All);
    // The four values cover both switches in each combination: 2 and 3 give the big box, 1 and 3
    // show the badge.
    const struct {
        std::string value;
        bool big;
        bool badge;
    } cases[] = {{"0", false, false}, {"1", false, true}, {"2", true, false}, {"3", true, true}};
    for (const auto& each : cases) {
        // Lives for one pass of the loop, so the manager is constructed again with the new address
        // before it is asked anything.
        CRemoteConfigQuenta remote(
            {.isEnabled = true, .overrides = {{.key = ERemoteConfigKey::ScrewBoxAB, .value = each.value}}});
        manager.Construct({.hits = hits,
                           .progress = progress,
                           .inAppPricer = pricer,
                           .purchasing = purchasing,
                           .remoteConfig = &remote,
                           .challenges = &peers});
        EXPECT_EQ(manager.IsBigScrewBoxVariant(), each.big) << each.value;
        EXPECT_EQ(manager.ScrewBoxBadgeForAd(), each.badge) << each.value;
        // The box is held at ForAd throughout, so the marker here depends on the badge alone.
        EXPECT_EQ(manager.CratesMarkerValue(), each.badge ? 1 : 0) << each.value;
    }
}

TEST_F(StoreData, ARewardPackCanBeClaimedAgainADayLater) {
    // A pack the player does not hold reports a positive time, so it does not look ready to claim
    // as 0 would.
    EXPECT_EQ(manager.TimeToClaimSpecialPack(ESpecialRewardPack::LuckyDay), 1) << "not held";
    part.SpecialOfferPacks.Collection[0].LastClaimTime = 1000;
    // The last claim and the server time are both 1000, so the full wait remains: 64800 seconds,
    // which is 18 hours.
    EXPECT_EQ(manager.TimeToClaimSpecialPack(ESpecialRewardPack::WelcomeBack), 64800);
    playerData.Progress().Level.UpdateValue(6, EPlayerDataType::All);
    // Other offers add to this marker as well, so the test compares it with itself before and
    // after the wait instead of expecting a fixed number.
    const int waiting = manager.SpecialOffersMarkerValue();
    hits.ServerTime().EpochTime = 1000 + 64800;
    EXPECT_EQ(manager.SpecialOffersMarkerValue(), waiting + 1);
}

TEST_F(StoreData, DynamicOffersAreAddedReplacedAndDroppedWhenBoughtOut) {
    std::vector<int> changes;
    manager.OnPopUpOffersChanged.AddListener(Platform::Unowned([&](int added) { changes.push_back(added); }));
    ::Testing::LogCapture log;
    // Four cases in one call: a is already held and gets a new count, b has an in-game price
    // alone, c has no price of either kind, and the last set has no offers.
    manager.ReplaceDynamicOffers({OfferSet("a", 2), OfferSet("b", 1, EInAppPrice::None, {ECurrency(2), 50}),
                                  OfferSet("c", 1, EInAppPrice::None), CPlayerDataDynamicOffersSetDto{}});
    // The whole replace is announced in one call.
    EXPECT_THAT(changes, ElementsAre(2));
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("DYNAMIC OFFER ERROR: Offer offer-c")));
    EXPECT_THAT(log.Warnings(), ElementsAre("A dynamic offer set without offers is left out"));
    EXPECT_TRUE(manager.IsDynamicPopUpOfferAvailable("b")) << "an in-game price is a price";
    EXPECT_FALSE(manager.IsDynamicPopUpOfferAvailable("c"));
    EXPECT_EQ(manager.GetDynamicPopUpOffer("a")->Offers[0].RemainingBuys, 2);
    EXPECT_EQ(manager.PopUpDynamicTime("a"), 600);
    EXPECT_EQ(manager.PopUpDynamicTime("none"), -1);
    EXPECT_TRUE(manager.DynamicPopUpHasBackgroundImageReady("a")) << "no picture to wait for";

    // The one buy of b is used up and its set disappears, while a goes from 2 to 1 and stays.
    // Listeners get -1 for both, so the number does not tell whether a set was removed.
    manager.SetDynamicPopUpOfferBought("b");
    EXPECT_EQ(manager.GetDynamicPopUpOffer("b"), nullptr);
    manager.SetDynamicPopUpOfferBought("a");
    EXPECT_EQ(manager.GetDynamicPopUpOffer("a")->Offers[0].RemainingBuys, 1);
    EXPECT_THAT(changes, ElementsAre(2, -1, -1));
    EXPECT_TRUE(part.DynamicOffers.IsCollectionCountValid());

    // A set stays while one of its offers can be bought, so availability has to be decided by the
    // offer and not by the set. The guid f2 belongs to the second offer, which shows that the
    // lookup goes past the first.
    CPlayerDataDynamicOffersSetDto partly = OfferSet("f1", 0);
    partly.Offers.push_back(OfferSet("f2", 1).Offers[0]);
    manager.ReplaceDynamicOffers({partly});
    EXPECT_FALSE(manager.IsDynamicPopUpOfferAvailable("f1")) << "bought out, in a set that still sells";
    EXPECT_TRUE(manager.IsDynamicPopUpOfferAvailable("f2"));

    CPlayerDataDynamicOffersSetDto colourless = OfferSet("d", 1);
    // One missing colour puts both back to their defaults, even though the background colour is
    // still given, so a given colour is not paired with a default one.
    colourless.Offers[0].HexColorForeground.clear();
    const CDataDynamicOfferSet set(colourless);
    EXPECT_EQ(set.Offers[0].Color1, CDataDynamicOffer::defaultColor1);
    EXPECT_EQ(set.Offers[0].Color2, CDataDynamicOffer::defaultColor2);
}

TEST_F(StoreData, AFollowedVehicleIsToldToTheServerOnce) {
    int follows = 0;
    answer = [&](const CAnyHit& request) -> std::shared_ptr<CAnyHit> {
        if (request.As<CHitVehicleFollowRequest>())
            ++follows;
        return MakeHit(CHitVehicleFollowResponse());
    };
    // Vehicle 2 is new and causes the one request. Its repeat and vehicle 1, which the snapshot
    // already follows, are dropped on the client.
    manager.AddFollowedVehicle(EVehicleId(2));
    manager.AddFollowedVehicle(EVehicleId(2));
    manager.AddFollowedVehicle(EVehicleId(1));
    Settle();
    EXPECT_EQ(follows, 1);
    EXPECT_TRUE(manager.IsVehicleFollowed(EVehicleId(2)));
}

TEST(PurchasesData, NewTotalsAreKeptAndAnnounced) {
    // The total of 5 is missing from the recorded list because the listener is added after
    // construction.
    CPlayerDataPurchasesManager manager(CPlayerPurchasesInfoDto{.PurchasesTotal = 5}.GetApplicationData());
    std::vector<float> totals;
    manager.OnDataChanged.AddListener(
        Platform::Unowned([&](SPlayerPurchasesInfo info) { totals.push_back(info.PurchasesTotal); }));
    manager.SetNewData({.PurchasesInPastWeek = 2, .PurchasesTotal = 7});
    EXPECT_EQ(manager.CurrentData.PurchasesInPastWeek, 2);
    EXPECT_THAT(totals, ElementsAre(7));
}

}  // namespace
}  // namespace Brinmoor

namespace Brinmoor::Testing {
namespace {

// Runs the reveal through a local server, so the reward, the stored offers and the client's own
// bookkeeping are checked together. The store works on the core's player data, which lets
// IsConsistent cover its changes.
TEST(StoreOnTheLocalServer, ARevealedOfferPaysOnceAndTheWalkStaysSilent) {
    CLocalGame game;
    ASSERT_TRUE(game.IsConnected());
    CLocalCore core(game);
    CInAppPricer pricer;
    CPurchasingBq purchasing;
    CPlayerDataStoreManager store{core.playerData.StoreSortiment()};
    store.Construct({.hits = core.hits,
                     .progress = core.progress,
                     .inAppPricer = pricer,
                     .purchasing = purchasing,
                     .challenges = &core.peers,
                     .currencies = &core.currencies,
                     .modifiedData = &core.modifiedData});
    core.Wire({});
    ASSERT_FALSE(store.GeneratedSpecialOffers().empty());
    const EProductId offer = store.GeneratedSpecialOffers().front().Id;
    // The expected reward is read from the configuration for the player's level, and the balance
    // is noted before the reveal, so the test compares a difference and not a fixed sum.
    const SCurrency reward =
        CConfigStatic::StoreSortiment().GetSpecialOfferViewReward(0, core.progress.LastSeenLevel());
    const int before = core.currencies.GetCurrencyAmount(reward.Id, EPlayerDataType::Local);

    store.RevealSpecialOffer(offer);
    // Comes before the first reveal has been answered, so the store has to recognise the repeat
    // from its local data.
    store.RevealSpecialOffer(offer);
    // The queue has to be empty and the answers handled before the balance is compared; otherwise
    // local and server data could still differ.
    ASSERT_TRUE(game.PumpUntil([&] { return core.hits.HitsInQueue() == 0; }));
    game.Settle();
    EXPECT_EQ(core.currencies.GetCurrencyAmount(reward.Id, EPlayerDataType::Local), before + reward.Value)
        << "a second tap pays nothing";
    EXPECT_TRUE(store.IsSpecialOfferRevealed(offer));
    EXPECT_TRUE(core.IsConsistent());

    // A new login returns what the server itself has stored. One seen offer and a cleared count of
    // 1 show that the second tap did not count there either.
    const std::shared_ptr<CTransportUserInfoDto> after = game.Reconnect();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->StoreSortiment->SpecialOffers->SeenOffers, std::vector{offer});
    EXPECT_EQ(after->Progress->AllClearedSpecialOffers, 1);
}

}  // namespace
}  // namespace Brinmoor::Testing
