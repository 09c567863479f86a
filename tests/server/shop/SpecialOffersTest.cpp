/*
 * Checks the shop's daily offers in two ways. Some tests send requests to a stored player, which
 * shows what is saved and answered; others build a state in memory and ask SpecialOffers directly
 * for the offers of a given time. That time is an argument, so a test can step through days
 * without waiting, while the stored player's clock is moved through its `now`. The offers held in
 * the state are input as well as result: followed vehicles, seen offers and the counts left by the
 * day before are read from there, so a test has to set them before it asks.
 */
#include "server/player/CNewPlayer.h"
#include "server/shop/SpecialOffersDay.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/rewards/CRewardDataBase.h"
#include "serverdata/config/shop/CConfigStaticSpecialOffers.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"
#include "serverdata/protocol/messages/Account.h"
#include "serverdata/protocol/messages/Shop.h"
#include "tests/server/CStoredPlayer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace LocalServer {
namespace {

// Seconds in a day. Days here start at whole multiples of it, so a time divided by it gives the
// day's number.
constexpr int64_t day = 86400;
// One hour into day 19677, that is 1'700'096'400. The next midnight is 19'678 * day, 23 hours
// later, so adding whole days stays clear of the day's turn.
constexpr int64_t now = 19'677 * day + 3600;

// Keeps the order, the duplicates and an empty list just as given, because the tests below send
// all of these on purpose.
CHitSpecialOfferSeenRequest Seen(std::vector<EProductId> ids) {
    CHitSpecialOfferSeenRequest request;
    for (const EProductId id : ids)
        request.Records.push_back({id});
    return request;
}

TEST(SpecialOffers, ANewPlayerHasTheDaysOffersOfEachKindUntilMidnight) {
    Testing::CStoredPlayer player(now);
    const auto state = player.State();
    // Refers into `state`, which has to stay alive as long as `offers` is read, down to the end of
    // the test.
    const CSpecialOffersDto& offers = *state->StoreSortiment->SpecialOffers;
    EXPECT_EQ(offers.RefreshDay, 19'678 * day);
    const CConfigStaticSpecialOffers& config = CConfigStatic::SpecialOffers();
    // Exactly one of each kind: a missing offer and a doubled one both fail. For the region packs
    // this fits the first case of the table further down, where level 1 gets RegionPack1 alone.
    for (const ESpecialOfferType type :
         {ESpecialOfferType::Vehicle, ESpecialOfferType::Screw, ESpecialOfferType::RegionPack})
        EXPECT_EQ(std::ranges::count_if(
                      offers.SpecialOffers,
                      [&](const CSpecialOfferDto& offer) { return config.IsSpecialOfferOfType(offer.Id, type); }),
                  1)
            << Platform::EnumName(type);
    for (const CSpecialOfferDto& offer : offers.SpecialOffers)
        EXPECT_GT(offer.RemainingCount, 0);

    // The next day brings its own, and keeps what the player follows.
    player.Edit([](CTransportUserInfoDto& edited) {
        edited.StoreSortiment->SpecialOffers->FollowedVehicles = {EVehicleId::A300};
    });
    // The clock is set to the very second of RefreshDay, so this also checks the boundary:
    // midnight belongs to the new day. The renewed offers then run to one day later, 19'679 * day.
    player.now = offers.RefreshDay;
    const auto renewed = player.Send(CHitGetUserInfoComplementRequest{});
    ASSERT_NE(renewed.Data->SpecialOffers, nullptr);
    EXPECT_EQ(renewed.Data->SpecialOffers->RefreshDay, offers.RefreshDay + day);
    EXPECT_EQ(renewed.Data->SpecialOffers->FollowedVehicles, std::vector{EVehicleId::A300});
}

/// A player of `level` who has bought `bought`.
std::shared_ptr<CTransportUserInfoDto> PlayerAt(int level, std::vector<EProductId> bought = {}) {
    // This state is never stored. The tests that use it pass it straight to SpecialOffers and may
    // change it freely between calls.
    auto state = CNewPlayer::Make({.id = 7, .deviceId = "phone"}, 0, now);
    state->Progress->Level = level;
    state->PurchasedOffers->PurchasedOffers = std::move(bought);
    return state;
}

// Keeps the order of the offers, which lets the caller compare the region packs as a list and not
// just as a set.
std::vector<EProductId> OfType(const CSpecialOffersDto& offers, ESpecialOfferType type) {
    std::vector<EProductId> ids;
    for (const CSpecialOfferDto& offer : offers.SpecialOffers)
        if (CConfigStatic::SpecialOffers().IsSpecialOfferOfType(offer.Id, type))
            ids.push_back(offer.Id);
    return ids;
}

// Counts by the visual in the reward's config and not by reward id, so different crates count
// alike.
int Crates(const std::vector<ERewardId>& rewards) {
    return static_cast<int>(std::ranges::count_if(rewards, [](ERewardId reward) {
        return CConfigStatic::Rewards()[reward].rewardVisual == ERewardVisualId::Crate;
    }));
}

/// Every region pack that the level allows, in the order of the regions, but never one bought; and the monthly card.
TEST(SpecialOffers, TheDayHoldsTheRegionPacksTheLevelAllowsButNoneBoughtAndTheMonthlyCard) {
    using enum EProductId;
    // The packs expected depend on both fields: the level sets how far the list reaches, and a
    // bought pack drops out wherever it stands. At level 50 with RegionPack2 bought, 1 and 3
    // remain, so a gap does not end the list. With all six bought the list is empty.
    const struct {
        int level;
        std::vector<EProductId> bought;
        std::vector<EProductId> packs;
    } cases[] = {
        {1, {}, {RegionPack1}},
        {50, {}, {RegionPack1, RegionPack2, RegionPack3}},
        {50, {RegionPack1}, {RegionPack2, RegionPack3}},
        {50, {RegionPack2}, {RegionPack1, RegionPack3}},
        {350, {RegionPack1, RegionPack2, RegionPack3, RegionPack4, RegionPack5, RegionPack6}, {}},
    };
    for (const auto& each : cases) {
        const CSpecialOffersDto offers = SpecialOffers::OfTheDay(*PlayerAt(each.level, each.bought), now);
        EXPECT_EQ(OfType(offers, ESpecialOfferType::RegionPack), each.packs) << "level " << each.level;
        // Expected in all the cases, also in the last one, where no region pack is left to sell.
        EXPECT_THAT(OfType(offers, ESpecialOfferType::Monthly), testing::ElementsAre(SpecialOffer_SmartGuyOffer));
        for (const CSpecialOfferDto& offer : offers.SpecialOffers)
            if (std::ranges::count(each.packs, offer.Id) > 0 || offer.Id == SpecialOffer_SmartGuyOffer)
                EXPECT_EQ(offer.RemainingCount, 1) << "one a day: " << Platform::EnumName(offer.Id);
    }
}

/// Now and then a day overrides the region packs and the monthly card: the same price with a dearer former one, the
/// product's rewards and a crate more, and coins and gold on top; the other offers and days keep the product's own.
TEST(SpecialOffers, AnOverrideDayGivesTheMoneyCardsTheirOwnRewardsAndExtras) {
    // Level 50 with nothing bought gives three region packs and the monthly card, so an override
    // day has four money cards to check.
    const auto state = PlayerAt(50);
    int overrideDays = 0;
    for (int d = 0; d < 40; ++d) {
        // Whole days are added, so each step lands one hour into its day.
        const int64_t at = now + d * day;
        const CSpecialOffersDto offers = SpecialOffers::OfTheDay(*state, at);
        const bool overridden = SpecialOffers::IsOverrideDay(*state, at);
        overrideDays += overridden ? 1 : 0;
        for (const CSpecialOfferDto& offer : offers.SpecialOffers) {
            const auto& config = CConfigStatic::SpecialOffers();
            const bool moneyCard = config.IsSpecialOfferOfType(offer.Id, ESpecialOfferType::RegionPack) ||
                                   config.IsSpecialOfferOfType(offer.Id, ESpecialOfferType::Monthly);
            // Checks both directions at once: a money card on an override day must have an
            // override, and another offer or another day must have none. It is an ASSERT because
            // the lines below would read through a missing override.
            ASSERT_EQ(offer.ProductOverride != nullptr, overridden && moneyCard) << Platform::EnumName(offer.Id);
            if (!offer.ProductOverride)
                continue;
            // The product without its override, as the yardstick for the comparisons below.
            const auto* product = CConfigStatic::StoreSortiment().GetProduct<CProductStore>(offer.Id);
            const CProductOverrideDto& productOverride = *offer.ProductOverride;
            EXPECT_EQ(productOverride.ProductInfo->PriceId, product->priceId);
            EXPECT_NE(productOverride.ProductInfo->FakePriceId, EInAppPrice::None);
            EXPECT_GT(productOverride.ProductInfo->RelativeValue, product->relativeValue);
            // This and the next check belong together. A product with 3 rewards of which 1 is a
            // crate must become 4 rewards with 2 crates; the size alone would accept an extra
            // reward of another kind, and the crates alone a lost reward.
            EXPECT_EQ(Crates(productOverride.Reward->RewardIds), Crates(product->rewards) + 1);
            EXPECT_EQ(productOverride.Reward->RewardIds.size(), product->rewards.size() + 1);
            // ElementsAre takes the order and the number into account: coins first, then gold, and
            // nothing else.
            EXPECT_THAT(productOverride.Reward->Currencies,
                        testing::ElementsAre(testing::Field(&SCurrency::Id, ECurrency::SoftCurrency),
                                             testing::Field(&SCurrency::Id, ECurrency::HardCurrency)));
        }
    }
    // Both bounds are strict, so 4 to 19 of the 40 days pass. That rules out overrides that hardly
    // ever come as well as one on every second day, which would make 20.
    EXPECT_GT(overrideDays, 3);
    EXPECT_LT(overrideDays, 20);

    // Below the level of the best-offer tab, none.
    const auto young = PlayerAt(5);
    for (int d = 0; d < 40; ++d)
        EXPECT_FALSE(SpecialOffers::IsOverrideDay(*young, now + d * day));
}

/// An event's pack sells its buys over the whole event: each day's offers carry on the count left by the day before,
/// a pack bought out stays so, and the next running of the event starts afresh.
TEST(SpecialOffers, AnEventsPackCountsItsBuysOverTheEvent) {
    // The state is changed in place by this test and read again by the lambdas, so the order of
    // the steps below matters.
    const auto state = PlayerAt(30);
    state->LiveEvents = std::make_shared<CPlayerDataLiveEventsDto>();
    state->LiveEvents->LiveEventId = ELiveEvent::Halloween;
    // The event is open from a day before `now` to ten days after it, so all the days of the table
    // below fall inside the same running.
    state->LiveEvents->EventUnlockTime = now - day;
    state->LiveEvents->EventLockTime = now + 10 * day;
    // Empty when the pack is not on offer at all, which differs from 0, a pack still shown but
    // bought out. The last case of the table needs that difference.
    const auto packLeft = [&](int64_t at) -> std::optional<int> {
        for (const CSpecialOfferDto& offer : SpecialOffers::OfTheDay(*state, at).SpecialOffers)
            if (offer.Id == EProductId::SpecialOffer_HalloweenPack)
                return offer.RemainingCount;
        return std::nullopt;
    };
    // Makes the offers of `at` the ones the player holds, then sets how many packs are left, as if
    // the rest had been bought that day. The new offers are worked out before they replace the
    // held ones.
    const auto hold = [&](int64_t at, int left) {
        state->StoreSortiment->SpecialOffers = std::make_shared<CSpecialOffersDto>(SpecialOffers::OfTheDay(*state, at));
        for (CSpecialOfferDto& offer : state->StoreSortiment->SpecialOffers->SpecialOffers)
            if (offer.Id == EProductId::SpecialOffer_HalloweenPack)
                offer.RemainingCount = left;
    };
    // With no offers held there is no count to carry on, so the pack starts with its full three.
    state->StoreSortiment->SpecialOffers = nullptr;
    EXPECT_EQ(packLeft(now), 3) << "the event's first day";
    // The third case holds its offers on day 1 and asks on day 2, so the count must be carried
    // between later days too and not just from the first. The last expects 0 and not an empty
    // value: the pack stays on show.
    const struct {
        int leftTheDayBefore;
        int64_t at;
        std::optional<int> left;
    } cases[] = {
        {3, now + day, 3},
        {1, now + day, 1},
        {1, now + 2 * day, 1},
        {0, now + day, 0},
    };
    for (const auto& each : cases) {
        // Replaces what the case before left, so the count of one case does not leak into the
        // next.
        hold(each.at - day, each.leftTheDayBefore);
        EXPECT_EQ(packLeft(each.at), each.left) << each.leftTheDayBefore << " at day " << (each.at - now) / day;
    }
    // A year on, the event runs again: the pack bought out last time sells its three buys again.
    hold(now + day, 0);
    // The event's id stays the same; the new times are what marks this as another running. The
    // count of 0 held from the old one must not be carried over.
    state->LiveEvents->EventUnlockTime = now + 365 * day;
    state->LiveEvents->EventLockTime = now + 375 * day;
    EXPECT_EQ(packLeft(now + 365 * day + 3600), 3);
}

TEST(SpecialOffers, ASeenOfferPaysTheViewRewardOfTheCountBeforeItOnce) {
    Testing::CStoredPlayer player(now);
    const auto state = player.State();
    // Refers into the first state read, which this test keeps to its end, so the indexes mean the
    // same offers after the later requests.
    const std::vector<CSpecialOfferDto>& offered = state->StoreSortiment->SpecialOffers->SpecialOffers;
    ASSERT_GE(offered.size(), 2u);
    // The first argument is how many offers were cleared before this one: 0 for the first offer
    // and 1 for the second, although both go in one request.
    const SCurrency first =
        CConfigStatic::StoreSortiment().GetSpecialOfferViewReward(0, state->Progress->LastSeenLevel);
    const SCurrency second =
        CConfigStatic::StoreSortiment().GetSpecialOfferViewReward(1, state->Progress->LastSeenLevel);
    const int before = Balance(*state, first.Id);
    const CHitSpecialOfferSeenResponse seen = player.Send(Seen({offered[0].Id, offered[1].Id}));
    ASSERT_EQ(seen.Error, EErrorState::Ok);
    EXPECT_EQ(seen.AllClearedSpecialOffers, 2);
    const auto after = player.State();
    // The sum can be checked on one balance when both rewards are in the same currency: from 100,
    // rewards of 5 and 7 must give 112.
    if (first.Id == second.Id)
        EXPECT_EQ(Balance(*after, first.Id), before + first.Value + second.Value);
    EXPECT_EQ(after->Progress->AllClearedSpecialOffers, 2);
    EXPECT_EQ(after->StoreSortiment->SpecialOffers->SeenOffers, (std::vector{offered[0].Id, offered[1].Id}));

    // The whole player as text, so the comparisons below notice a change in any field and not just
    // in the balance.
    const std::string stored = player.Stored();
    // A request of no offers is an error, unlike one that names offers no longer there, which is
    // answered Ok below. Neither may change the player.
    EXPECT_NE(player.Send(Seen({})).Error, EErrorState::Ok);
    EXPECT_EQ(player.Stored(), stored);
    // Offers not offered (any more: a reveal sent before the day's turn may be answered after it) pay nothing.
    EXPECT_EQ(player.Send(Seen({EProductId::SpecialOffer_Titanic, EProductId::None})).Error, EErrorState::Ok);
    EXPECT_EQ(player.Stored(), stored);

    // An offer seen already, or gone, sent beside a new one, pays nothing and does not cost the new one its reward.
    ASSERT_GE(offered.size(), 3u);
    // Two offers were cleared above, so the next new one is paid as number 2.
    const SCurrency third =
        CConfigStatic::StoreSortiment().GetSpecialOfferViewReward(2, after->Progress->LastSeenLevel);
    // Four ids but one newly seen offer: the first was seen before, the second is not on offer,
    // and the last repeats the third. The count must go from 2 to 3 and not to 6.
    const CHitSpecialOfferSeenResponse again =
        player.Send(Seen({offered[0].Id, EProductId::SpecialOffer_Titanic, offered[2].Id, offered[2].Id}));
    ASSERT_EQ(again.Error, EErrorState::Ok);
    EXPECT_EQ(again.AllClearedSpecialOffers, 3);
    const auto last = player.State();
    // Paid once, though the offer stands twice in the request. The seen list below holds it once
    // as well.
    EXPECT_EQ(Balance(*last, third.Id), Balance(*after, third.Id) + third.Value);
    EXPECT_EQ(last->StoreSortiment->SpecialOffers->SeenOffers,
              (std::vector{offered[0].Id, offered[1].Id, offered[2].Id}));
}

}  // namespace
}  // namespace LocalServer
