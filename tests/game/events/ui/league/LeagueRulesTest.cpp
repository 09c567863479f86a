/// The league menu's and its HUD button's rules: the shop's badge, its offers' places and looks, the ranking's arrows
/// and scroll, a league card's bonus lines and numeral, and the change of place that the notification reports.
#include "game/events/model/CPlayerDataLeague.h"
#include "game/events/ui/league/CLeagueMainMenuButton.h"
#include "game/events/ui/league/CLeagueMenu.h"
#include "game/events/ui/league/CLeagueRankingContent.h"
#include "game/events/ui/league/CLeagueSeasonEndDialogs.h"
#include "game/events/ui/league/CLeagueShopContent.h"
#include "game/events/ui/league/CLeagueTiersContent.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/events/CConfigStaticLeagues.h"
#include "serverdata/config/world/CConfigStaticRegions.h"

#include <gtest/gtest.h>

namespace Brinmoor {
namespace {

using ServerData::CConfigStaticLeaguesBase;
using ServerData::ELeague;

// Checks the league menu's rules as plain functions, mostly with tables of inputs and expected
// results, and without a running game. The tests share no state and can run in any order; some
// take their expected values from the static configuration, so they follow its changes. Mind how
// places are counted: the arrows and the coin table take a rank from 0, while the season's coins
// and the ranking's scroll take a place from 1.
TEST(LeagueRules, TheShopBadgeShowsForEnoughCoinsAndOnlyWhileTheMenuIsOpen) {
    // The limit itself does not count as enough: in Wood2 1000 coins give no badge and 1001 do,
    // and in Silver1 2000 are still too few. The limit depends on the league, since 1500 coins
    // suffice in Bronze3 but not in Silver1.
    const struct {
        int coins;
        ELeague league;
        int expected;
    } cases[] = {
        {1500, ELeague::Bronze3, 1}, {1500, ELeague::Silver1, 0}, {2001, ELeague::Gold3, 1}, {2001, ELeague::Wood1, 1},
        {1000, ELeague::Silver1, 0}, {2000, ELeague::Silver1, 0}, {1000, ELeague::Wood2, 0}, {1001, ELeague::Wood2, 1},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(LeagueShopMarkerValue(true, each.coins, each.league), each.expected)
            << each.coins << " coins in league " << int(each.league);
        // The same coins go in once more with the menu closed, so that the cases with a badge show
        // that being open is a condition of its own.
        EXPECT_EQ(LeagueShopMarkerValue(false, each.coins, each.league), 0) << "closed, " << each.coins << " coins";
    }
}

// Two rows, filled a column at a time: five offers take three columns, the last with one card.
TEST(LeagueRules, TheShopLaysItsOffersOutInTwoRowsColumnByColumn) {
    // Positions are those of the card's centre, with y growing downwards as a negative number. The
    // column is index / 2 and the row index % 2. Offer 3 is in column 1 and row 1: x = 20 + 180 +
    // 380 = 580 and y = -(20 + 150 + 320) = -490.
    const Platform::Vec2 card{360, 300};
    constexpr float s = 20;
    const struct {
        int index;
        Platform::Vec2 at;
    } cases[] = {{0, {200, -170}}, {1, {200, -490}}, {2, {580, -170}}, {3, {580, -490}}, {4, {960, -170}}};
    for (const auto& each : cases) {
        const Platform::Vec2 at = LeagueShopPosition(each.index, card, s);
        EXPECT_FLOAT_EQ(at.x, each.at.x) << "offer " << each.index;
        EXPECT_FLOAT_EQ(at.y, each.at.y) << "offer " << each.index;
    }
    // One gap more than there are columns, as there is one at each end: 3 * 360 + 4 * 20 = 1160
    // for five offers.
    EXPECT_FLOAT_EQ(LeagueShopContentWidth(5, card.x, s), 3 * card.x + 4 * s);
    EXPECT_FLOAT_EQ(LeagueShopContentWidth(4, card.x, s), 2 * card.x + 3 * s);
    // No offers make no column, which leaves the single gap and not a negative or zero width.
    EXPECT_FLOAT_EQ(LeagueShopContentWidth(0, card.x, s), s);
}

// A crate's id wins over what else the offer lists; an offer's own currency is scaled for the region, its material
// is not.
TEST(LeagueRules, AnOfferShowsItsCrateElseItsCurrencyElseItsMaterial) {
    using EKind = SLeagueShopLook::EKind;
    using namespace ServerData;
    // Starts from an empty item and sets only the three lists, so nothing else about the offer can
    // decide the look.
    const auto offer = [](std::vector<ERewardId> rewards, std::vector<SCurrency> currencies,
                          std::vector<SMaterial> materials) {
        CLeagueShopOffer made(CPlayerDataLeagueShopItemDto{});
        made.Rewards = std::move(rewards);
        made.CurrencyRewards = std::move(currencies);
        made.MaterialRewards = std::move(materials);
        return made;
    };
    const SCurrency soft{ECurrency::SoftCurrency, 2500};
    const SMaterial wood{EMaterialId::Wood, 3};
    // Lists a crate, a currency and a material together. The cases below drop the crate and then
    // the currency, so each shows which kind is next in line.
    EXPECT_EQ(LeagueShopLook(offer({ERewardId::VehicleBox}, {soft}, {wood}), ERegion::Region2),
              (SLeagueShopLook{.Kind = EKind::Crate, .Crate = ERewardId::VehicleBox}));
    // The expected amount is computed from the configuration, so the test holds when a region's
    // factor changes. It must use the same region as the call below.
    const SCurrency scaled = CConfigStatic::Regions().GetModifiedCurrency(soft, ERegion::Region2, false);
    EXPECT_EQ(LeagueShopLook(offer({}, {soft}, {wood}), ERegion::Region2),
              (SLeagueShopLook{.Kind = EKind::Currency, .Currency = ECurrency::SoftCurrency, .Amount = scaled.Value}));
    EXPECT_EQ(LeagueShopLook(offer({}, {{ECurrency::HardKey, 5}}, {}), ERegion::Region2).Amount, 5)
        << "keys are not scaled";
    EXPECT_EQ(LeagueShopLook(offer({}, {}, {wood}), ERegion::Region2),
              (SLeagueShopLook{.Kind = EKind::Material, .Material = EMaterialId::Wood, .Amount = 3}));
    // An offer without any reward is valid input and gets a kind of its own.
    EXPECT_EQ(LeagueShopLook(offer({}, {}, {}), ERegion::Region2).Kind, EKind::Nothing);
}

TEST(LeagueRules, TheArrowsMarkTheServersPromotionAndDemotionPlaces) {
    // The server promotes ranks 1 to 6 and demotes 15 to 20 of a group of 20.
    for (int rank = 0; rank < 20; ++rank) {
        // The rank counts from 0, so green covers 0 to 5 and red 14 to 19. Ranks 6 to 13 get
        // neither arrow.
        const SLeagueRankArrows silver = LeagueRankArrows(rank, ELeague::Silver1);
        EXPECT_EQ(silver.green, rank < 6) << "rank " << rank + 1;
        EXPECT_EQ(silver.red, rank >= 14) << "rank " << rank + 1;
        EXPECT_FALSE(LeagueRankArrows(rank, ELeague::Wood2).red) << "nobody leaves the wood leagues downwards";
        EXPECT_FALSE(LeagueRankArrows(rank, ELeague::Wood3).red);
        EXPECT_FALSE(LeagueRankArrows(rank, ELeague::Gold3).green) << "nothing is above the highest league";
    }
    // The exceptions end right at their neighbours: Bronze1, just above the wood leagues, can
    // still be left downwards, and Gold2, just below the highest, upwards.
    EXPECT_TRUE(LeagueRankArrows(19, ELeague::Bronze1).red);
    EXPECT_TRUE(LeagueRankArrows(0, ELeague::Gold2).green);
}

TEST(LeagueRules, TheRankingScrollsTheOwnRowIntoViewAndASingleRowStaysAtTheTop) {
    // The result is 1 at the top and 0 at the bottom, computed as 1 - (place - 1) / (rows - 1).
    // Place 11 of 21 gives 1 - 10 / 20 = 0.5.
    EXPECT_FLOAT_EQ(LeagueRankingScrollTarget(1, 20), 1);
    EXPECT_FLOAT_EQ(LeagueRankingScrollTarget(20, 20), 0);
    EXPECT_FLOAT_EQ(LeagueRankingScrollTarget(11, 21), 0.5f);
    // One row, or none: there is nothing to scroll, and no division by zero.
    EXPECT_FLOAT_EQ(LeagueRankingScrollTarget(1, 1), 1);
    EXPECT_FLOAT_EQ(LeagueRankingScrollTarget(1, 0), 1);
    // A player missing from the rows counts as the last, which is the bottom.
    EXPECT_FLOAT_EQ(LeagueRankingScrollTarget(5, 5), 0);
}

TEST(LeagueRules, TheSeasonPaysThePlaceOfTheStandingsAndNothingWithoutOne) {
    const auto& leagues = ServerData::CConfigStatic::Leagues();
    // The place counts from 1 and the coin table from 0, so place 1 reads entry 0 and place 20
    // reads entry 19.
    EXPECT_EQ(LeagueSeasonCoins(1, 20, ELeague::Silver1), leagues.GetLeagueCoinReward(0, ELeague::Silver1));
    EXPECT_EQ(LeagueSeasonCoins(20, 20, ELeague::Silver1), leagues.GetLeagueCoinReward(19, ELeague::Silver1));
    // A group of one is still a valid standing, and its only player is paid.
    EXPECT_GT(LeagueSeasonCoins(1, 1, ELeague::Wood1), 0);
    // Empty final standings hold no place: the rank would be -1, read before the coin table.
    EXPECT_EQ(LeagueSeasonCoins(0, 0, ELeague::Silver1), 0);
    // A valid place is not enough: without a league there is nothing to pay from.
    EXPECT_EQ(LeagueSeasonCoins(1, 20, ELeague::None), 0);
}

TEST(LeagueRules, TheChangedDialogSaysWhichWayThePlayerWent) {
    // Staying in the highest league has a text of its own, unlike staying in any other. Bronze1 to
    // Wood3 is the step down across two metals, where the number rises although the league falls.
    const struct {
        ELeague from, to;
        std::string_view key;
    } cases[] = {
        {ELeague::Gold3, ELeague::Gold3, "LeagueMenu.LeagueChanged.SameHighest"},
        {ELeague::Wood1, ELeague::Wood1, "LeagueMenu.LeagueChanged.Same"},
        {ELeague::Gold2, ELeague::Gold3, "LeagueMenu.LeagueChanged.Higher"},
        {ELeague::Bronze1, ELeague::Wood3, "LeagueMenu.LeagueChanged.Lower"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(LeagueChangedTextKey(each.from, each.to), each.key) << int(each.from) << " to " << int(each.to);
}

TEST(LeagueRules, ACardListsItsBonusesInOrderAndTheTaxInWholePercent) {
    // Only the bonuses that are set make a line, so a reward with just a dispatcher gives one line
    // and an empty reward gives none.
    ServerData::CConfigStaticLeagueReward onlyDispatchers;
    onlyDispatchers.Dispatchers = {ServerData::EDispatcher::Luna};
    EXPECT_EQ(LeagueBonuses(onlyDispatchers),
              (std::vector<SLeagueBonus>{{ELeagueBonusLineType::Dispatcher, {int(ServerData::EDispatcher::Luna)}}}));
    EXPECT_TRUE(LeagueBonuses({}).empty());

    // The fields are set in another order than the one expected, which shows that the order of
    // lines is fixed by the rule. The rate 0.05 becomes 5 percent, and the two dispatchers share
    // one line with two values.
    ServerData::CConfigStaticLeagueReward all;
    all.Dispatchers = {ServerData::EDispatcher::Luna, ServerData::EDispatcher::Nela};
    all.TaxRateBonus = 0.05f;
    all.WarehouseCapacity = 200;
    EXPECT_EQ(LeagueBonuses(all), (std::vector<SLeagueBonus>{
                                      {ELeagueBonusLineType::WarehouseCapacity, {200}},
                                      {ELeagueBonusLineType::CityTaxRate, {5}},
                                      {ELeagueBonusLineType::Dispatcher,
                                       {int(ServerData::EDispatcher::Luna), int(ServerData::EDispatcher::Nela)}},
                                  }));

    // Every league of the game fits its card's three lines.
    for (const ServerData::CLeagueData& league : ServerData::CConfigStatic::Leagues().GetSortedLeagues())
        EXPECT_LE(LeagueBonuses(league.Reward).size(), 3u) << "league " << int(league.League);
}

TEST(LeagueRules, TheNumeralTakesTheStrokesOfItsStep) {
    // Three is drawn as the middle stroke with both sides, and one as the middle stroke alone. Two
    // is a part of its own, because its strokes do not stand where those of three do.
    const SLeagueNumeral three{.center = true, .sides = true, .two = false};
    for (const ELeague league : {ELeague::Wood3, ELeague::Bronze3, ELeague::Silver3, ELeague::Gold3})
        EXPECT_EQ(LeagueNumeral(CConfigStaticLeaguesBase::GetIndexes(league).step), three) << int(league);
    EXPECT_EQ(LeagueNumeral(CConfigStaticLeaguesBase::GetIndexes(ELeague::Wood2).step),
              (SLeagueNumeral{.center = false, .sides = false, .two = true}));
    EXPECT_EQ(LeagueNumeral(CConfigStaticLeaguesBase::GetIndexes(ELeague::Silver1).step),
              (SLeagueNumeral{.center = true, .sides = false, .two = false}));
}

TEST(LeagueRules, TheTiersSlideBringsTheCardToTheMiddleWithinTheList) {
    // The arguments are the card's middle, the width of the view and the width of the list. The
    // result is (1000 - 1000 / 2) / (3000 - 1000) = 0.25. For 100 the same sum gives -0.2 and for
    // 2950 it gives 1.225, so both are clamped to the range 0 to 1.
    EXPECT_FLOAT_EQ(LeagueTiersScrollTarget(1000, 1000, 3000), 0.25f);
    EXPECT_FLOAT_EQ(LeagueTiersScrollTarget(100, 1000, 3000), 0) << "the first cards stay at the start";
    EXPECT_FLOAT_EQ(LeagueTiersScrollTarget(2950, 1000, 3000), 1) << "the last cards stay at the end";
    // The list is narrower than the view, so the divisor would be 800 - 1000 = -200; such a list
    // has to be caught before dividing.
    EXPECT_FLOAT_EQ(LeagueTiersScrollTarget(500, 1000, 800), 0) << "a list that fits does not scroll";
}

TEST(LeagueRules, TheNotificationReportsAChangeOfPlaceWithinOneSeasonOnly) {
    // The change is the new place minus the old one, 4 - 7 = -3, so a negative number is a rise.
    // Places of different seasons cannot be compared, hence the season's id beside each place.
    EXPECT_EQ(LeagueRankChange(7, "season", 4, "season", true), -3) << "three places up";
    EXPECT_EQ(LeagueRankChange(4, "season", 9, "season", true), 5) << "five places down";
    EXPECT_EQ(LeagueRankChange(-1, "", 4, "season", true), std::nullopt) << "the first check ever";
    EXPECT_EQ(LeagueRankChange(7, "old", 4, "season", true), std::nullopt) << "another season or group";
    EXPECT_EQ(LeagueRankChange(7, "season", 4, "season", false), std::nullopt) << "the league never opened";
    // An unchanged place gives no value rather than 0, so a caller that gets a value has something
    // to report.
    EXPECT_EQ(LeagueRankChange(4, "season", 4, "season", true), std::nullopt) << "no change";
}

TEST(LeagueRules, TheRewardHintKeepsTheRoomOfItsMarksButHidesThem) {
    // Each mark is wrapped in a colour with zero alpha: the text keeps its width, and what is
    // placed over the marks still fits.
    EXPECT_EQ(CLeagueRankingRewardHintBubble::HideMarks("Earn 100 [x] to win 1000 [y]"),
              "Earn 100 <color=#ffffff00>[x]</color> to win 1000 <color=#ffffff00>[y]</color>");
    // Each mark ends at its first closing bracket. A match up to the last one would hide the word
    // between the marks too.
    EXPECT_EQ(CLeagueRankingRewardHintBubble::HideMarks("[x][x] and [y]"),
              "<color=#ffffff00>[x]</color><color=#ffffff00>[x]</color> and <color=#ffffff00>[y]</color>");
    EXPECT_EQ(CLeagueRankingRewardHintBubble::HideMarks("no marks"), "no marks");
}

}  // namespace
}  // namespace Brinmoor
