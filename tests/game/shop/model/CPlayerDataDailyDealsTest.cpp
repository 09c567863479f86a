/*
 * Follows the daily deals from the server's JSON to what the shop shows. The fixture parses the
 * JSON into a dto, builds the player data part from it and lets the manager look up, claim, sync
 * and replace the deals inside that part. A claim changes the local count first, and a later sync
 * with the server's answer brings the local and server values together again. Server data that
 * cannot be used has to end in logged errors and left-out deals. The last test needs no fixture,
 * because price priority and crate rewards are static functions.
 */
#include "game/shop/model/CPlayerDataDailyDeals.h"

#include "game/core/model/CPlayerDataProgress.h"
#include "platform/base/Json.h"
#include "tests/support/LogCapture.h"
#include "tests/support/game/CPlayerDataFixture.h"

namespace Brinmoor {
namespace {

using namespace ServerData;
using testing::ElementsAre;
using testing::HasSubstr;

// A free deal, an advert deal without a currency reward, and a screw box sold for two currencies.
constexpr std::string_view dealsJson = R"({"DailyDeals": [
    {"Guid": "free", "AnalyticsId": "f", "DealType": 1, "DealRegion": 1, "RemainingCount": 1, "Price": [],
     "CurrencyReward": {"Reward": {"Id": 11, "Value": 30}}},
    {"Guid": "ad", "AnalyticsId": "a", "DealType": 2, "DealRegion": 1, "RemainingCount": 2, "Price": [],
     "CurrencyReward": null},
    {"Guid": "box", "AnalyticsId": "b", "DealType": 3, "DealRegion": 2, "RemainingCount": 3,
     "Price": [{"Id": 1, "Value": 40}, {"Id": 2, "Value": 500}], "CurrencyReward": null}]})";

class DailyDeals : public Testing::PlayerDataTest {
protected:
    // Members are initialised in the order of their declaration before this body runs, so dto has
    // to stay above part, which takes its address, and part above manager.
    DailyDeals() { manager.Construct(&peers, progress); }

    CDailyDealsDto dto = Platform::FromJson<CDailyDealsDto>(dealsJson);
    CPlayerDataDailyDeals part{&dto};
    CPlayerDataDailyDealsManager manager{part};
};

TEST_F(DailyDeals, DealsAreFoundByPlaceTypeAndGuid) {
    ASSERT_EQ(part.Deals.size(), 3u);
    EXPECT_TRUE(part.Deals[0]->CurrencyReward.HasReward);
    EXPECT_EQ(part.Deals[0]->CurrencyReward.Reward.Value, 30);
    EXPECT_FALSE(part.Deals[1]->CurrencyReward.HasReward);
    EXPECT_EQ(manager.GetDeal(2)->Guid, "box");
    EXPECT_EQ(manager.GetDeal(3), nullptr);
    EXPECT_EQ(manager.GetDeal(EDailyDealType::ScrewBox)->Region, ERegion::Region2);
    EXPECT_EQ(manager.GetDealByGuid("ad")->DealType, EDailyDealType::VehicleBox);
    EXPECT_EQ(manager.GetDealByGuid("none"), nullptr);
    // The box belongs to Region2, yet asking with Region5 still gives both of its prices.
    EXPECT_EQ(manager.GetDeal(EDailyDealType::ScrewBox)->GetPricesByRegion(ERegion::Region5).size(), 2u);
    EXPECT_TRUE(manager.IsDailyDealForAdAvailable());

    ::Testing::LogCapture log;
    // The capture is opened just before this call, so the list below holds the error of this one
    // lookup. A missing type gives null and an error that names the type.
    EXPECT_EQ(manager.GetDeal(EDailyDealType::ScrewExchange), nullptr);
    EXPECT_THAT(log.Errors(), ElementsAre("Daily deal:ScrewExchange not found!"));
}

TEST_F(DailyDeals, AClaimLowersTheLocalCountUntilTheServerSyncsIt) {
    std::vector<std::string> synced;
    // The event passes no argument, so the listener reads the guid from the part. That works
    // because a sync updates the deal at its old place in the list.
    manager.OnDealSynced.AddListener(Platform::Unowned([&] { synced.push_back(part.Deals[1]->Guid); }));
    manager.ClaimDeal("ad", EPlayerDataType::Local);
    EXPECT_EQ(part.Deals[1]->RemainingCount.LocalValue, 1);
    EXPECT_EQ(part.Deals[1]->RemainingCount.ServerValue, 2);
    EXPECT_EQ(peers.challengePoints[EChallengeId::ClaimDailyDeal], 1);

    // The answer is a copy of the ad deal with a new count, price and reward. Its count of 1
    // equals the local 2 - 1, so both sides agree after the sync.
    CDailyDealDto answer = dto.DailyDeals[1];
    answer.RemainingCount = 1;
    answer.Price = {{ECurrency::HardCurrency, 5}};
    answer.CurrencyReward =
        std::make_shared<CDailyDealScrewRewardDto>(CDailyDealScrewRewardDto{{ECurrency::SoftCurrency, 9}});
    manager.SyncDeal(answer);
    EXPECT_TRUE(part.Deals[1]->RemainingCount.IsConsistent());
    EXPECT_TRUE(part.Deals[1]->CurrencyReward.HasReward);
    EXPECT_THAT(part.Deals[1]->Price, ElementsAre(SCurrency{ECurrency::HardCurrency, 5}));
    EXPECT_THAT(synced, ElementsAre("ad"));

    // Takes the local count from 1 to 0. The list has no other advert deal, so none is available
    // afterwards, although the server has not confirmed this claim.
    manager.ClaimDeal("ad", EPlayerDataType::Local);
    EXPECT_FALSE(manager.IsDailyDealForAdAvailable());

    ::Testing::LogCapture log;
    manager.ClaimDeal("gone", EPlayerDataType::Local);
    // The two claims that found their deal gave a point each; the unknown guid logs an error and
    // adds none.
    EXPECT_EQ(peers.challengePoints[EChallengeId::ClaimDailyDeal], 2);
    EXPECT_THAT(log.Errors(), ElementsAre("Daily deal with guid gone no tfound"));
}

TEST_F(DailyDeals, TheMarkerWaitsForTheTutorialAndTheLevel) {
    struct SCase {
        ETutorialState tutorial;
        int level;
        int freeLeft;
        int marker;
    };
    // The marker is a flag and not a sum: two free claims left at level 9 still give 1. Level 4
    // gives 0 with the same tutorial state and count that give 1 at level 5.
    for (const SCase& c : {SCase{ETutorialState::TrainClaimed, 5, 1, 1}, SCase{ETutorialState::TrainClaimed, 4, 1, 0},
                           SCase{ETutorialState::Done, 5, 0, 0}, SCase{ETutorialState::GoToCity, 9, 2, 1}}) {
        playerData.Progress().TutorialState = c.tutorial;
        playerData.Progress().Level.UpdateValue(c.level, EPlayerDataType::All);
        part.Deals[0]->RemainingCount.UpdateValue(c.freeLeft, EPlayerDataType::All);
        EXPECT_EQ(manager.DailyDealsMarkerValue(), c.marker) << c.level << " " << c.freeLeft;
    }
    // Level 9 and two free claims remain from the last case, so this zero comes from the tutorial
    // state alone.
    playerData.Progress().TutorialState = static_cast<ETutorialState>(50);
    EXPECT_EQ(manager.DailyDealsMarkerValue(), 0);
}

TEST_F(DailyDeals, ServerDataThatCannotBeIndexedIsLoggedAndSkipped) {
    ::Testing::LogCapture log;
    CPlayerDataDailyDeals missing{nullptr};
    CPlayerDataDailyDealsManager empty{missing};
    empty.Construct(&peers, progress);
    EXPECT_TRUE(missing.Deals.empty());
    EXPECT_FALSE(empty.IsDailyDealForAdAvailable());
    EXPECT_EQ(empty.DailyDealsMarkerValue(), 0);

    CDailyDealsDto odd = dto;
    odd.DailyDeals[0].DealType = static_cast<EDailyDealType>(77);
    odd.DailyDeals[2].DealRegion = static_cast<ERegion>(-4);
    manager.ReplaceDeals(&odd);
    // The deals at places 0 and 2 are dropped for their unknown type and region, so the ad deal
    // moves from place 1 to place 0.
    ASSERT_EQ(part.Deals.size(), 1u);
    EXPECT_EQ(part.Deals[0]->Guid, "ad");
    // The capture has been open since the start of the test, so this total also covers the calls
    // on the null part above.
    EXPECT_EQ(log.Errors().size(), 3u);

    manager.SyncDeal(dto.DailyDeals[2]);  // no longer in the list
    EXPECT_THAT(log.Errors().back(), HasSubstr("box"));
}

/// The card's first and second price by the fixed order of currencies, from either end; a deal whose prices are
/// all outside that order shows its first.
TEST(DailyDealPrices, ThePriorityPriceWalksTheOrderFromEitherEnd) {
    using enum ECurrency;
    struct SCase {
        std::vector<SCurrency> price;
        SCurrency high;
        SCurrency low;
    };
    // In the third case HardCurrency comes first from the front and RareScrew first from the back,
    // so EpicScrew is shown by neither, wherever it stands in the price list. With one price both
    // ends meet on it, and an empty list gives a default SCurrency.
    const SCase cases[] = {
        {{{CommonScrew, 1000}, {SoftCurrency, 800}}, {SoftCurrency, 800}, {CommonScrew, 1000}},
        {{{HardCurrency, 40}}, {HardCurrency, 40}, {HardCurrency, 40}},
        {{{RareScrew, 5}, {HardCurrency, 2}, {EpicScrew, 1}}, {HardCurrency, 2}, {RareScrew, 5}},
        {{{SoftKey, 3}, {HardKey, 1}}, {SoftKey, 3}, {SoftKey, 3}},
        {{}, {}, {}},
    };
    for (const SCase& each : cases) {
        CDailyDealDto dto{.Guid = "g", .Price = each.price};
        const CDailyDeal deal(dto);
        const SCurrency high = CPlayerDataDailyDealsManager::GetPriorityPrice(deal, true);
        const SCurrency low = CPlayerDataDailyDealsManager::GetPriorityPrice(deal, false);
        EXPECT_EQ(high.Id, each.high.Id);
        EXPECT_EQ(high.Value, each.high.Value);
        EXPECT_EQ(low.Id, each.low.Id);
        EXPECT_EQ(low.Value, each.low.Value);
    }
    EXPECT_EQ(CPlayerDataDailyDealsManager::GetCrateRewardFromDailyDeal(EDailyDealType::AdvancedScrewBox),
              ERewardId::AdvancedScrewBox);
    EXPECT_EQ(CPlayerDataDailyDealsManager::GetCrateRewardFromDailyDeal(EDailyDealType::LegendaryVehicleBox),
              ERewardId::LegendaryVehicleBox);
    EXPECT_EQ(CPlayerDataDailyDealsManager::GetCrateRewardFromDailyDeal(EDailyDealType::ScrewExchange),
              ERewardId::None);
}

}  // namespace
}  // namespace Brinmoor
