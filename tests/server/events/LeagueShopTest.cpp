/*
 * Sends shop, detail, tutorial and connect requests to a stored player in a running league period,
 * and checks both the answers and the state left behind. The fixture prepares that player afresh
 * for each test, so the coins, regions and league it sets are the numbers the tests count from.
 * Refused purchases are checked by comparing the stored player before and after, since an error
 * alone would not show that nothing was spent. Tests that need another time move the player's
 * clock themselves.
 */
#include "server/events/CServerLeague.h"
#include "server/events/CServerLeagueShop.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/protocol/messages/Account.h"
#include "serverdata/protocol/messages/League.h"
#include "tests/server/CStoredPlayer.h"

#include <gtest/gtest.h>

namespace LocalServer {
namespace {

// An hour past midnight UTC, so a day's shop is already running and has not yet expired.
constexpr int64_t now = 1'700'006'400 + 3600;

/// A player of level 30 in the lowest league, with coins and the day's shop.
class League : public testing::Test {
protected:
    League()
        : player(now, [](CTransportUserInfoDto& state) {
              state.Progress->Level = 30;
              // Region2 as the highest leaves Region1 open and Region3 closed, which the crate
              // test relies on for its accepted and its refused region.
              state.Progress->HighestUnlockedRegion = ERegion::Region2;
              // Replaces the whole list, so the coins are the only balance and a later soft
              // currency balance comes from purchases alone.
              state.Currencies = {{ECurrency::LeagueCoin, 1000}};
              ASSERT_TRUE(Leagues::StartIfDue(state, now));
          }) {}

    // The reference points into `shop`, and the next call replaces that, so copy the ware if it
    // must outlast another call. Only a ware's first currency reward is compared; if none matches,
    // the exception fails the test.
    const CPlayerDataLeagueShopItemDto& Ware(ECurrency gives) {
        shop = player.State()->LeagueShop;
        for (const CPlayerDataLeagueShopItemDto& item : shop->Items)
            if (!item.CurrencyRewards.empty() && item.CurrencyRewards[0].Id == gives)
                return item;
        throw std::logic_error("no such ware");
    }

    Testing::CStoredPlayer player;
    // Keeps the items alive after the state that Ware() read them from is gone.
    std::shared_ptr<CPlayerDataLeagueShopDto> shop;
};

TEST_F(League, TheShopSellsAWareForItsCoinsUntilItsChargesAreGone) {
    // A copy, so RemainingCharges stays at the count before the first purchase and can still
    // multiply price and payout after the loop.
    const CPlayerDataLeagueShopItemDto ware = Ware(ECurrency::SoftCurrency);
    ASSERT_EQ(ware.UnlockLeague, ELeague::Wood1);
    // The payout is the configured reward as modified for the player's region, not the bare amount
    // listed in the ware.
    const SCurrency paid =
        CConfigStatic::Regions().GetModifiedCurrency(ware.CurrencyRewards[0], ERegion::Region2, false);
    // With 3 charges the answers must report 2, 1 and 0 left.
    for (int charge = ware.RemainingCharges; charge > 0; --charge) {
        const CHitBuyFromLeagueShopResponse bought = player.Send(CHitBuyFromLeagueShopRequest{.Guid = ware.Guid});
        ASSERT_EQ(bought.Error, EErrorState::Ok);
        ASSERT_NE(bought.NewItemData, nullptr);
        EXPECT_EQ(bought.NewItemData->RemainingCharges, charge - 1);
    }
    const auto after = player.State();
    EXPECT_EQ(Balance(*after, ECurrency::LeagueCoin), 1000 - ware.Price.Value * ware.RemainingCharges);
    EXPECT_EQ(Balance(*after, ECurrency::SoftCurrency), paid.Value * ware.RemainingCharges);
    const std::string stored = player.Stored();
    EXPECT_NE(player.Send(CHitBuyFromLeagueShopRequest{.Guid = ware.Guid}).Error, EErrorState::Ok) << "sold out";
    EXPECT_EQ(player.Stored(), stored);
}

// A crate ware is bought a crate at a time, each drawn for the region that the crate opening showed, never for one
// the player has not opened.
TEST_F(League, ACrateWareQueuesItsCrateForTheChosenRegionOnly) {
    const auto state = player.State();
    // Matches only a ware whose sole reward is one vehicle crate. The iterator points into
    // `state`, read before the purchase, so its charges remain the old count.
    const auto crate = std::ranges::find_if(state->LeagueShop->Items, [](const CPlayerDataLeagueShopItemDto& item) {
        return item.RewardIds == std::vector{ERewardId::VehicleBox};
    });
    ASSERT_NE(crate, state->LeagueShop->Items.end());
    // With more than one charge, a purchase that used up the whole ware would be told apart from
    // one that took a single crate.
    ASSERT_GT(crate->RemainingCharges, 1);

    const std::string stored = player.Stored();
    EXPECT_NE(player.Send(CHitBuyFromLeagueShopRequest{.Guid = crate->Guid, .OverrideRegion = ERegion::Region3}).Error,
              EErrorState::Ok);
    EXPECT_EQ(player.Stored(), stored) << "a region not yet opened";

    // Region1 is open but not the highest, so the answer shows that the requested region was used
    // rather than the player's furthest one.
    const CHitBuyFromLeagueShopResponse bought =
        player.Send(CHitBuyFromLeagueShopRequest{.Guid = crate->Guid, .OverrideRegion = ERegion::Region1});
    ASSERT_EQ(bought.Error, EErrorState::Ok);
    ASSERT_NE(bought.QueuedRewards, nullptr);
    ASSERT_NE(bought.QueuedRewards->QueuedReward, nullptr);
    EXPECT_EQ(bought.QueuedRewards->QueuedReward->SourceReward, ERewardId::VehicleBox);
    EXPECT_EQ(bought.QueuedRewards->QueuedReward->Region, ERegion::Region1);
    EXPECT_EQ(bought.NewItemData->RemainingCharges, crate->RemainingCharges - 1);
    EXPECT_EQ(Balance(*player.State(), ECurrency::LeagueCoin), 1000 - crate->Price.Value);
}

TEST_F(League, TheShopIsRenewedWithTheDayAndAWareOfABetterLeagueStaysLocked) {
    const auto state = player.State();
    const auto locked = std::ranges::find_if(state->LeagueShop->Items, [](const CPlayerDataLeagueShopItemDto& item) {
        return item.UnlockLeague > ELeague::Wood1;
    });
    ASSERT_NE(locked, state->LeagueShop->Items.end());
    const std::string stored = player.Stored();
    EXPECT_NE(player.Send(CHitBuyFromLeagueShopRequest{.Guid = locked->Guid}).Error, EErrorState::Ok);
    EXPECT_EQ(player.Stored(), stored);

    // Exactly the expiration second: the old shop no longer holds at that moment, and asking for
    // the user info is enough to bring the new one.
    player.now = state->LeagueShop->ExpirationTime;
    const CHitGetUserInfoComplementResponse renewed = player.Send(CHitGetUserInfoComplementRequest{});
    ASSERT_EQ(renewed.Error, EErrorState::Ok);
    ASSERT_NE(renewed.Data->LeagueShop, nullptr);
    EXPECT_GT(renewed.Data->LeagueShop->ExpirationTime, state->LeagueShop->ExpirationTime);
    EXPECT_NE(renewed.Data->LeagueShop->Items.front().Guid, state->LeagueShop->Items.front().Guid);
}

TEST_F(League, ARivalHasADetailAndTheTutorialOnlyMovesOn) {
    const auto state = player.State();
    const auto& rows = *state->League->Players;
    // The group's rows include the player's own, which has to be skipped to find a rival.
    const auto rival = std::ranges::find_if(
        rows, [&](const CCompetitionPlayerDto& row) { return row.PublicUid != state->Profile->PublicUid; });
    const auto detail = player.Send(CHitGetLeaguePlayerDetailRequest{.PlayerPublicUid = rival->PublicUid});
    ASSERT_NE(detail.PlayerDetail, nullptr);
    EXPECT_GE(detail.PlayerDetail->HighestAchievedLeague, ELeague::Wood1);
    EXPECT_GT(detail.PlayerDetail->Level, 0);
    // An id outside the group is answered without a detail.
    EXPECT_EQ(player.Send(CHitGetLeaguePlayerDetailRequest{.PlayerPublicUid = "elsewhere"}).PlayerDetail, nullptr);

    EXPECT_EQ(player.Send(CHitSetLeagueTutorialStateRequest{.State = ETutorialStateLeagues::Done}).State,
              ETutorialStateLeagues::Done);
    // Asking to go back from Done to Started is answered with the state kept, not the one
    // requested.
    EXPECT_EQ(player.Send(CHitSetLeagueTutorialStateRequest{.State = ETutorialStateLeagues::Started}).State,
              ETutorialStateLeagues::Done);
    EXPECT_EQ(player.State()->Progress->TutorialStates.TutorialStateLeagues, ETutorialStateLeagues::Done);
}

// The own detail carries the country that the device last reported at a connect: a connect without one, or with
// what is no country's code, keeps the last.
TEST_F(League, TheOwnDetailCarriesTheCountryOfTheLastConnectThatReportedOne) {
    const std::string own = player.State()->Profile->PublicUid;
    const auto ownCountry = [&] {
        return player.Send(CHitGetLeaguePlayerDetailRequest{.PlayerPublicUid = own}).PlayerDetail->CountryCode;
    };
    EXPECT_EQ(ownCountry(), "") << "none reported yet";
    // The order matters, as each row starts from what the previous one left. Lower case is
    // accepted and stored in capitals; a digit, markup or a third letter is turned down. The last
    // row shows that a valid code still replaces the old one after those refusals.
    const struct {
        std::optional<std::string> reported;
        const char* kept;
    } connects[] = {
        {"cz", "CZ"}, {std::nullopt, "CZ"}, {"", "CZ"}, {"C1", "CZ"}, {"<b>DE</b>", "CZ"}, {"DEU", "CZ"}, {"De", "DE"},
    };
    for (const auto& connect : connects) {
        SCOPED_TRACE(connect.reported.value_or("(none)"));
        const CHitConnectResponse connected =
            player.Send(CHitConnectRequest{.ConnectionData = {.DeviceId = "phone", .Country = connect.reported}});
        // An unusable country does not make the connect itself fail.
        ASSERT_EQ(connected.Error, EErrorState::Ok);
        EXPECT_EQ(ownCountry(), connect.kept);
    }
}

TEST_F(League, EveryRivalsDetailStandsNearThePlayersOwnStage) {
    const auto state = player.State();
    const auto own = player.Send(CHitGetLeaguePlayerDetailRequest{.PlayerPublicUid = state->Profile->PublicUid});
    ASSERT_NE(own.PlayerDetail, nullptr);
    // With a population of zero the bounds below would shrink to -1 and 1 and say nothing about
    // scaling.
    ASSERT_GT(own.PlayerDetail->Population, 0);
    for (const CCompetitionPlayerDto& row : *state->League->Players) {
        if (row.PublicUid == state->Profile->PublicUid)
            continue;
        SCOPED_TRACE(row.Name);
        const auto detail = player.Send(CHitGetLeaguePlayerDetailRequest{.PlayerPublicUid = row.PublicUid});
        ASSERT_NE(detail.PlayerDetail, nullptr);
        const CCompetitionPlayerDetailDto& rival = *detail.PlayerDetail;
        EXPECT_LE(std::abs(rival.Level - 30), 5);
        // Scaled by the levels between them (at most 35 to 25) and a quarter either way.
        EXPECT_GE(rival.Population, own.PlayerDetail->Population * 25 / 30 * 3 / 4 - 1);
        // The extra 1 on either side allows for integer division. For an own population of 100 the
        // range is 61 (100 to 83 to 62, less 1) to 146 (100 to 116 to 145, plus 1).
        EXPECT_LE(rival.Population, own.PlayerDetail->Population * 35 / 30 * 5 / 4 + 1);
        EXPECT_GE(rival.VehiclesCount, 1);
        // Counting at least 1 keeps the range possible for a player who has none: 1 to 2 instead
        // of 1 to 0. The dispatchers follow the same rule.
        EXPECT_LE(rival.VehiclesCount, std::max(own.PlayerDetail->VehiclesCount, 1) * 2);
        EXPECT_GE(rival.DispatchersCount, 1);
        EXPECT_LE(rival.DispatchersCount, std::max(own.PlayerDetail->DispatchersCount, 1) * 2);
        EXPECT_EQ(rival.OnlineStatus, row.IsOnline);
    }
}

}  // namespace
}  // namespace LocalServer
