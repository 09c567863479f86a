/*
 * Checks the ranking, the lock timer and the shop of a league, with one fixture for the league
 * itself and a derived one that adds a stocked shop and a pretend server. A test first calls
 * `Start` with the league and shop it wants, either of which may be absent, and then feeds the
 * manager changes as the server would. Two clocks are at work: `screens.Advance` fires timers,
 * while the server time is set by hand. A purchase is predicted at once and later overwritten by
 * the item in the server's answer.
 */
#include "game/events/model/CPlayerDataLeague.h"

#include "game/events/model/CLeagueShopPurchase.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/protocol/messages/Profile.h"
#include "tests/support/game/CPlayerDataFixture.h"

namespace Brinmoor {
namespace {

using namespace ServerData;
using testing::ElementsAre;

// Drops the texts and keeps the id and the delay in seconds, which is all the tests compare.
struct CRecordingNotifications final : ILeagueNotifications {
    void SetNotificationLocalized(int id, int32_t delay, std::string_view, std::string_view) override {
        scheduled.emplace_back(id, delay);
    }
    std::vector<std::pair<int, int32_t>> scheduled;
};

CCompetitionPlayerDto Player(std::string uid, int points, int64_t changed) {
    // Braced initializers run in order, so Name is copied from `uid` before PublicUid takes it by
    // move.
    return {.Name = uid, .Points = points, .PointsChangeTime = changed, .PublicUid = std::move(uid)};
}

class League : public Testing::PlayerDataTest {
protected:
    static constexpr int64_t now = 1'000'000;

    League() { hits.ServerTime().EpochTime = now; }
    // Building is left to each test because the league and the shop differ. "me" is the player's
    // own uid, by which the manager finds their row, and the listener joins last so that `locks`
    // counts only what happens after the start.
    void Start(const CLeagueDto* league, const CPlayerDataLeagueShopDto* shop = nullptr) {
        part = std::make_unique<CPlayerDataLeague>(league, shop);
        manager = std::make_unique<CPlayerDataLeagueManager>(*part);
        manager->Construct(hits, "me", modifiedData, progress, currencies, customFlags, nullptr, screens,
                           &notifications);
        manager->Initialize();
        manager->OnLeagueLocks.AddListener(Platform::Unowned([this] { ++locks; }));
    }
    /// A league locking in ten seconds, whose lock the server then moves to `lock`.
    void StartWithLockMovedTo(int64_t lock) {
        CLeagueDto league;
        league.CurrentLeague = ELeague::Silver2;
        league.LeagueLockTime = now + 10;
        league.LeagueEndTime = now + 50'000;
        Start(&league);
        CLeagueComplementDto moved;
        // Copies just the standing that both records share, so the update differs from the
        // starting data in nothing but the lock time.
        static_cast<CLeagueStandingDto&>(moved) = league;
        moved.LeagueLockTime = lock;
        manager->Sync(&moved);
    }
    std::vector<std::string> Order() const {
        std::vector<std::string> order;
        for (const auto& player : manager->Players())
            order.push_back(player.PublicUid);
        return order;
    }

    CRecordingNotifications notifications;
    // Declared before the manager made from it, so the manager is destroyed first.
    std::unique_ptr<CPlayerDataLeague> part;
    std::unique_ptr<CPlayerDataLeagueManager> manager;
    int locks = 0;
};

TEST_F(League, RanksTheGroupAndFindsThePlayerInIt) {
    CLeagueDto league;
    league.CurrentLeague = ELeague::Bronze1;
    // All four have 10 points, so the earlier change decides: c at 2, then a and b at 5, then me
    // at 7. The tie between a and b falls to the uid.
    league.Players = {{Player("b", 10, 5), Player("a", 10, 5), Player("me", 10, 7), Player("c", 10, 2)}};
    Start(&league);
    EXPECT_THAT(Order(), ElementsAre("c", "a", "b", "me"));
    EXPECT_EQ(manager->PositionInLeague(), 4);
    // A known uid replaces its row and an unknown one is added: me climbs to the top with 50
    // points, and d joins at the bottom with 1.
    const std::vector<CCompetitionPlayerDto> changes = {Player("me", 50, 9), Player("d", 1, 1)};
    manager->ModifyExistingPlayers(changes);
    EXPECT_THAT(Order(), ElementsAre("me", "c", "a", "b", "d"));
    EXPECT_EQ(manager->PositionInLeague(), 1);
    // Unlike the change above, this replaces the whole group, so the player's own row is gone.
    manager->SyncPlayers(std::vector{Player("x", 1, 1), Player("y", 1, 2)});
    EXPECT_EQ(manager->PositionInLeague(), 2) << "absent: the number of rows";
}

TEST_F(League, PointsCountUntilTheLockSecondAndTheLeagueOfALevelClaimLocksOnTime) {
    Start(nullptr);
    EXPECT_TRUE(notifications.scheduled.empty()) << "no league, no notifications";

    CLeagueDto first;
    first.CurrentLeague = ELeague::Wood1;
    first.LeagueLockTime = now + 10;
    first.LeagueEndTime = now + 100;
    // The flag is raised by hand, and the arrival of a league has to clear it.
    manager->WaitForData = true;
    manager->Sync(&first, nullptr);
    EXPECT_FALSE(manager->WaitForData);
    manager->AddPoints(5);
    EXPECT_EQ(manager->LeaguePoints(), 5);

    // This fires the timer that the Sync above set for the lock, ten seconds away. The server
    // clock is moved separately below, and the lock second itself already refuses points.
    screens.Advance(10);
    EXPECT_EQ(locks, 1) << "the level claim's league armed its lock";
    hits.ServerTime().EpochTime = now + 10;
    manager->AddPoints(5);
    EXPECT_EQ(manager->LeaguePoints(), 5) << "at the lock second";
}

TEST_F(League, AMovedLockLocksOnceAtTheNewTime) {
    StartWithLockMovedTo(now + 30);
    // The delay runs from now to the end of the league: 1,050,000 - 1,000,000 = 50,000 seconds,
    // short of the 86,400 in a day.
    EXPECT_THAT(notifications.scheduled, testing::Each(std::pair{7, 50'000})) << "less than a day left";
    screens.Advance(10);
    EXPECT_EQ(locks, 0) << "the old timer is forgotten";
    // Together with the first step this makes 30 seconds, the moved lock time.
    screens.Advance(20);
    EXPECT_EQ(locks, 1);
}

TEST_F(League, ALockMovedIntoThePastForgetsTheTimerOfTheOldOne) {
    StartWithLockMovedTo(now - 5);
    // Reaches the moment of the old lock, at which a timer left over from the start would raise
    // the event.
    screens.Advance(10);
    EXPECT_EQ(locks, 0) << "the old lock's timer does not fire late";
}

TEST_F(League, AShopThatListsAnOfferTwiceKeepsItOnceWithItsLastValues) {
    // The repeated g1 keeps its first position but takes the later charges, so two offers remain
    // and the first has 3.
    CPlayerDataLeagueShopDto shop{.Items = {{.Guid = "g1", .RemainingCharges = 1},
                                            {.Guid = "g2", .RemainingCharges = 2},
                                            {.Guid = "g1", .RemainingCharges = 3}}};
    Start(nullptr, &shop);
    ASSERT_EQ(manager->ShopWares().size(), 2u);
    EXPECT_EQ(manager->ShopWares()[0].Guid, "g1");
    EXPECT_EQ(manager->ShopWares()[0].RemainingCharges, 3);
}

struct CRecordingMaterials final : IMaterialsGains {
    // Amounts add up per material, so a reward granted twice would show as a doubled sum.
    void AddMaterial(EMaterialId material, int amount, CParticleSource) override { added[material] += amount; }
    std::map<EMaterialId, int> added;
};

/// A Bronze 1 player's shop: coins and a material for 40 league coins, twice; a crate of Silver 1; one sold out.
class LeagueShop : public League {
protected:
    LeagueShop() {
        // Set before `Start`, since starting with a first league already sends a request.
        answer = [this](const CAnyHit& request) -> std::shared_ptr<CAnyHit> {
            // The first league is noted in the player's flags.
            if (request.Id() == EHit::SetCustomPlayerDataRequest)
                return MakeHit(CHitSetCustomPlayerDataResponse());
            if (request.Id() != EHit::BuyFromLeagueShopRequest)
                return MakeHit(CHitResponseBase());
            sent.push_back(*request.As<CHitBuyFromLeagueShopRequest>());
            CHitBuyFromLeagueShopResponse response;
            // Reads `serverItem` when the request is answered, so a test fills it before buying to
            // decide what the server makes of the offer.
            response.NewItemData = std::make_shared<CPlayerDataLeagueShopItemDto>(serverItem);
            response.ModifiedData = Testing::EmptyDelta();
            return MakeHit(std::move(response));
        };
        CLeagueDto league;
        league.CurrentLeague = ELeague::Bronze1;
        league.LeagueLockTime = now + 10'000;
        league.LeagueEndTime = now + 20'000;
        // The player is in Bronze 1, so "coins" is open and "crate" is still locked. "gone" names
        // no charges and therefore counts as sold out.
        const CPlayerDataLeagueShopDto shop{
            .Items = {{.Guid = "coins",
                       .UnlockLeague = ELeague::Wood1,
                       .RemainingCharges = 2,
                       .Price = {ECurrency::LeagueCoin, 40},
                       .CurrencyRewards = {{ECurrency::SoftCurrency, 1000}},
                       .MaterialRewards = {{EMaterialId::Wood, 3}}},
                      {.Guid = "crate",
                       .UnlockLeague = ELeague::Silver1,
                       .RemainingCharges = 2,
                       .Price = {ECurrency::LeagueCoin, 10},
                       .RewardIds = {ERewardId::VehicleBox}},
                      {.Guid = "gone", .UnlockLeague = ELeague::Wood1, .Price = {ECurrency::LeagueCoin, 10}}}};
        Start(&league, &shop);
        // Exactly the price of one "coins" purchase.
        currencies.AddCurrencyAmount(ECurrency::LeagueCoin, 40);
    }
    ~LeagueShop() override { Settle(); }

    // Goes through the real purchase function, with recorders in place of the materials, story and
    // challenge peers, so a test sees every effect of a purchase.
    ELeagueShopRefusal Buy(std::string_view guid, ERegion region) {
        return BuyLeagueShopOffer({.hits = hits,
                                   .league = *manager,
                                   .currencies = currencies,
                                   .progress = progress,
                                   .queuedRewards = &queuedRewards,
                                   .materials = &materials,
                                   .storyProgression = &peers,
                                   .challenges = &peers},
                                  guid, region);
    }
    const CLeagueShopOffer& Ware(size_t index) const { return manager->ShopWares()[index]; }
    int Coins() const { return currencies.GetCurrencyAmount(ECurrency::LeagueCoin, EPlayerDataType::Local); }

    CRecordingMaterials materials;
    CPlayerDataLeagueShopItemDto serverItem;
    std::vector<CHitBuyFromLeagueShopRequest> sent;
};

TEST_F(LeagueShop, APurchaseWithExactlyThePriceIsPredictedAndTheAnswerTakesTheOfferInPlace) {
    // Keeps the address as well as the values, because the offer must be changed where it lies
    // when the answer arrives.
    const CLeagueShopOffer* held = &Ware(0);
    const int soft = currencies.GetCurrencyAmount(ECurrency::SoftCurrency, EPlayerDataType::Local);
    // The server's item differs from the prediction in two ways: it has no currency rewards, which
    // tells the test that the answer has come, and 0 charges where the prediction leaves 1.
    serverItem = {.Guid = "coins", .UnlockLeague = ELeague::Wood1, .RemainingCharges = 0, .Price = held->Price};
    ASSERT_EQ(Buy("coins", ERegion::None), ELeagueShopRefusal::None);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(held->RemainingCharges, 1);
    // The coins paid out depend on the player's highest unlocked region, so the expected sum comes
    // from the same configuration and not from a bare 1000.
    const SCurrency paid = CConfigStatic::Regions().GetModifiedCurrency({ECurrency::SoftCurrency, 1000},
                                                                        progress.HighestUnlockedRegion(), false);
    EXPECT_EQ(currencies.GetCurrencyAmount(ECurrency::SoftCurrency, EPlayerDataType::Local), soft + paid.Value);
    EXPECT_EQ(materials.added[EMaterialId::Wood], 3);
    EXPECT_EQ(peers.challengePoints[EChallengeId::BuyLeagueItem], 1);
    EXPECT_EQ(peers.storyProgress[EStoryProgressionRequirement::BuyItemFromLeagueShop], 1);

    ASSERT_TRUE(PumpUntil([&] { return held->CurrencyRewards.empty(); })) << "the answer";
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Guid, "coins");
    EXPECT_EQ(sent[0].OverrideRegion, ERegion::None);
    EXPECT_EQ(&Ware(0), held) << "taken in place, so that its card shows it";
    EXPECT_EQ(held->RemainingCharges, 0);
}

TEST_F(LeagueShop, ASeriesHoldsOnlyThePurchasesThatTheCoinsPayFor) {
    const struct {
        int coins;
        std::string_view guid;
        int series;
    } cases[] = {{39, "coins", 0},  {40, "coins", 1},  {79, "coins", 1}, {80, "coins", 2},
                 {500, "coins", 2}, {500, "crate", 0}, {500, "gone", 0}};
    for (const auto& each : cases) {
        // The wallet carries over from row to row, so only the difference is spent or added to
        // reach the row's amount.
        if (each.coins < Coins())
            currencies.SpendCurrency(ECurrency::LeagueCoin, Coins() - each.coins);
        else
            currencies.AddCurrencyAmount(ECurrency::LeagueCoin, each.coins - Coins());
        EXPECT_EQ(LeagueShopPurchasesPaidFor(*manager, currencies, FindLeagueShopOffer(*manager, each.guid)),
                  each.series)
            << each.guid << ", " << each.coins << " coins";
    }
}

TEST_F(LeagueShop, ALockedASoldOutATooDearOrAGoneOfferIsRefusedAndChangesNothing) {
    // Leaves 39 coins, one short for "coins" but plenty for the two offers at 10, so those are
    // refused for their own reasons and not for the price.
    currencies.SpendCurrency(ECurrency::LeagueCoin, 1);
    const struct {
        std::string_view guid;
        ELeagueShopRefusal refusal;
    } cases[] = {{"coins", ELeagueShopRefusal::TooDear},
                 {"crate", ELeagueShopRefusal::Locked},
                 {"gone", ELeagueShopRefusal::SoldOut},
                 {"yesterday's", ELeagueShopRefusal::Missing}};
    for (const auto& each : cases)
        EXPECT_EQ(Buy(each.guid, ERegion::Region1), each.refusal) << each.guid;
    EXPECT_EQ(Ware(0).RemainingCharges, 2);
    EXPECT_EQ(Ware(1).RemainingCharges, 2);
    // Gives a request sent by mistake the time to reach `sent` before it is checked.
    Settle();
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(Coins(), 39);
    EXPECT_TRUE(peers.challengePoints.empty());
}

}  // namespace
}  // namespace Brinmoor
