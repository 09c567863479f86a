#include "server/shop/SpecialOffersDay.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/shop/CConfigStaticSpecialOffers.h"
#include "serverdata/config/shop/CConfigStaticStoreSortiment.h"
#include "serverdata/protocol/messages/Account.h"
#include "serverdata/protocol/messages/Shop.h"
#include "tests/server/CStoredPlayer.h"

#include <gtest/gtest.h>

namespace LocalServer {
namespace {

constexpr int64_t day = 86400;
constexpr int64_t now = 19'677 * day + 3600;

CHitSpecialOfferSeenRequest Seen(std::vector<EProductId> ids) {
    CHitSpecialOfferSeenRequest request;
    for (const EProductId id : ids)
        request.Records.push_back({id});
    return request;
}

TEST(SpecialOffers, ANewPlayerHasTheDaysOffersOfEachKindUntilMidnight) {
    Testing::CStoredPlayer player(now);
    const auto state = player.State();
    const CSpecialOffersDto& offers = *state->StoreSortiment->SpecialOffers;
    EXPECT_EQ(offers.RefreshDay, 19'678 * day);
    const CConfigStaticSpecialOffers& config = CConfigStatic::SpecialOffers();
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
    player.now = offers.RefreshDay;
    const auto renewed = player.Send(CHitGetUserInfoComplementRequest{});
    ASSERT_NE(renewed.Data->SpecialOffers, nullptr);
    EXPECT_EQ(renewed.Data->SpecialOffers->RefreshDay, offers.RefreshDay + day);
    EXPECT_EQ(renewed.Data->SpecialOffers->FollowedVehicles, std::vector{EVehicleId::A300});
}

TEST(SpecialOffers, ASeenOfferPaysTheViewRewardOfTheCountBeforeItOnce) {
    Testing::CStoredPlayer player(now);
    const auto state = player.State();
    const std::vector<CSpecialOfferDto>& offered = state->StoreSortiment->SpecialOffers->SpecialOffers;
    ASSERT_GE(offered.size(), 2u);
    const SCurrency first =
        CConfigStatic::StoreSortiment().GetSpecialOfferViewReward(0, state->Progress->LastSeenLevel);
    const SCurrency second =
        CConfigStatic::StoreSortiment().GetSpecialOfferViewReward(1, state->Progress->LastSeenLevel);
    const int before = Balance(*state, first.Id);
    const CHitSpecialOfferSeenResponse seen = player.Send(Seen({offered[0].Id, offered[1].Id}));
    ASSERT_EQ(seen.Error, EErrorState::Ok);
    EXPECT_EQ(seen.AllClearedSpecialOffers, 2);
    const auto after = player.State();
    if (first.Id == second.Id)
        EXPECT_EQ(Balance(*after, first.Id), before + first.Value + second.Value);
    EXPECT_EQ(after->Progress->AllClearedSpecialOffers, 2);
    EXPECT_EQ(after->StoreSortiment->SpecialOffers->SeenOffers, (std::vector{offered[0].Id, offered[1].Id}));

    const std::string stored = player.Stored();
    EXPECT_NE(player.Send(Seen({})).Error, EErrorState::Ok);
    EXPECT_EQ(player.Stored(), stored);
    // Offers not offered (any more: a reveal sent before the day's turn may be answered after it) pay nothing.
    EXPECT_EQ(player.Send(Seen({EProductId::SpecialOffer_Titanic, EProductId::None})).Error, EErrorState::Ok);
    EXPECT_EQ(player.Stored(), stored);

    // An offer seen already, or gone, sent beside a new one, pays nothing and does not cost the new one its reward.
    ASSERT_GE(offered.size(), 3u);
    const SCurrency third =
        CConfigStatic::StoreSortiment().GetSpecialOfferViewReward(2, after->Progress->LastSeenLevel);
    const CHitSpecialOfferSeenResponse again =
        player.Send(Seen({offered[0].Id, EProductId::SpecialOffer_Titanic, offered[2].Id, offered[2].Id}));
    ASSERT_EQ(again.Error, EErrorState::Ok);
    EXPECT_EQ(again.AllClearedSpecialOffers, 3);
    const auto last = player.State();
    EXPECT_EQ(Balance(*last, third.Id), Balance(*after, third.Id) + third.Value);
    EXPECT_EQ(last->StoreSortiment->SpecialOffers->SeenOffers,
              (std::vector{offered[0].Id, offered[1].Id, offered[2].Id}));
}

}  // namespace
}  // namespace LocalServer
