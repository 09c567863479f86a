/// The reward packs against the real local server: the client's claim of each day as the card makes it, and the pack
/// that a player who comes back after days away finds at the connect.
#include "game/core/model/CModifiedDataHandler.h"
#include "game/core/model/CPlayerDataCurrencies.h"
#include "game/core/model/CPlayerDataProgress.h"
#include "game/core/model/CPlayerDataQueuedRewards.h"
#include "game/core/model/CPlayerDataToRequestManager.h"
#include "game/core/root/CPlayerData.h"
#include "game/core/root/CPlayerDataProperties.h"
#include "game/shop/model/CPlayerDataStore.h"
#include "game/shop/model/CPurchasingBq.h"
#include "serverdata/config/shop/CInAppPricer.h"
#include "tests/support/game/CLocalGame.h"
#include "tests/support/game/CPlayerDataFixture.h"

#include <gmock/gmock.h>

namespace Brinmoor {
namespace {

using namespace ServerData;

/// The managers that a pack's claim goes through, on the snapshot of a game of `preset`.
struct CPackGame {
    // The managers are wired first, then the handler for changed data, and the store last, since
    // it is given the others.
    explicit CPackGame(const char* preset) : game(preset), playerData(game.Snapshot()) {
        Testing::SCoreManagers{game.Hits(), peers,         screens,   progress,
                               currencies,  queuedRewards, toRequest, modifiedData}
            .Construct();
        // The optional parts stay empty, as a pack's claim takes no advert.
        modifiedData.Construct(currencies, toRequest, {});
        store.Construct({.hits = game.Hits(),
                         .progress = progress,
                         .inAppPricer = pricer,
                         .purchasing = purchasing,
                         .currencies = &currencies,
                         .modifiedData = &modifiedData,
                         .queuedRewards = &queuedRewards});
    }

    // The game comes first because playerData reads its snapshot, and the managers below are built
    // on parts of playerData; moving a member up past one that it reads would use it before it is
    // built.
    Testing::CLocalGame game;
    Testing::CRecordingPeers peers;
    Testing::CFakeRewardScreens screens;
    CPlayerData playerData;
    CPlayerDataProgressManager progress{playerData.Progress()};
    CPlayerDataCurrencyManager currencies{playerData.Currencies()};
    CPlayerDataQueuedRewardsManager queuedRewards{playerData.QueuedRewards()};
    CPlayerDataToRequestManager toRequest;
    CModifiedDataHandler modifiedData;
    CInAppPricer pricer;
    CPurchasingBq purchasing;
    CPlayerDataStoreManager store{playerData.StoreSortiment()};
};

TEST(RewardPacksAgainstServer, EachDayIsClaimedOnceItIsReadyAndTheServerAgrees) {
    CPackGame pack("reward-pack");
    ASSERT_TRUE(pack.game.IsConnected());
    CPlayerDataStoreManager& store = pack.store;
    constexpr ESpecialRewardPack id = ESpecialRewardPack::WelcomeBack;
    // The preset starts with this pack unclaimed. Its first day is open at once, the second is
    // not, and the other pack is not shown.
    ASSERT_TRUE(store.IsRewardPackShown(id));
    EXPECT_TRUE(store.IsRewardPackDayReady(id, 0)) << "a fresh pack's first day at once";
    EXPECT_FALSE(store.IsRewardPackDayReady(id, 1));
    EXPECT_FALSE(store.IsRewardPackShown(ESpecialRewardPack::LuckyDay));

    const CPlayerDataStoreManager::SRewardPackDay first = store.RewardPackDay(id, 0);
    // An assertion, because the front entry is read after the claim.
    ASSERT_FALSE(first.currencies.empty());
    EXPECT_EQ(first.crate, ERewardId::None);
    EXPECT_EQ(store.RewardPackDay(id, 2).crate, ERewardId::LegendaryVehicleBox);
    const int soft = pack.currencies.GetCurrencyAmount(ECurrency::SoftCurrency, EPlayerDataType::Local);

    // Counts the answers rather than noting that one came, so a callback run twice would fail the
    // test. It is captured by reference, so Settle has to come before the scope ends.
    int answers = 0;
    ASSERT_TRUE(store.ClaimRewardPackDay(id, {}, Platform::Unowned([&answers] { ++answers; })));
    // ClaimedIndex is the index of the last claimed day, counted from 0: -1 means none yet, and 0
    // the first day.
    EXPECT_EQ(store.GetPack(id)->ClaimedIndex.LocalValue, 0) << "claimed at once";
    // This relies on the first day's front entry being soft currency: a player with 1000 coins and
    // an entry of 500 must hold 1500 right after the claim.
    EXPECT_EQ(pack.currencies.GetCurrencyAmount(ECurrency::SoftCurrency, EPlayerDataType::Local),
              soft + first.currencies.front().Value);
    EXPECT_GT(store.TimeToClaimSpecialPack(id), 0) << "the next day waits 18 hours";
    // Tried before the answer has arrived, so it is the client's own prediction that turns the
    // second claim down.
    EXPECT_FALSE(store.ClaimRewardPackDay(id, {})) << "a second tap claims nothing";
    ASSERT_TRUE(pack.game.Settle());
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(pack.peers.errors.empty());
    // An empty list of refusals also shows that the second tap sent the server no claim that it
    // had to refuse.
    EXPECT_TRUE(pack.game.Refusals().empty());
    EXPECT_TRUE(CPlayerDataProperties::ValidateObject(pack.playerData, false, true)) << "the server credited the same";

    const auto again = pack.game.Reconnect();
    ASSERT_NE(again, nullptr);
    const auto& stored = again->StoreSortiment->SpecialRewardPacks;
    const auto held = std::ranges::find(stored, id, &CSpecialRewardPackDto::PackId);
    ASSERT_NE(held, stored.end());
    EXPECT_EQ(held->ClaimedIndex, 0);
    // Client and server note the time of the claim separately, so a difference of up to 2 is
    // allowed.
    EXPECT_NEAR(double(held->LastClaimTime), double(store.GetPack(id)->LastClaimTime), 2);
}

// Covers the server's side alone: no client managers are built, and the packs are read straight
// from the snapshots.
TEST(RewardPacksAgainstServer, APlayerBackAfterThreeDaysFindsTheWelcomeBackPack) {
    Testing::CLocalGame game("level30");
    ASSERT_TRUE(game.IsConnected());
    // This refers into the snapshot of the first connect, so it is used just here, before the game
    // reconnects.
    const auto& before = game.Snapshot()->StoreSortiment->SpecialRewardPacks;
    ASSERT_TRUE(std::ranges::none_of(
        before, [](const CSpecialRewardPackDto& held) { return held.PackId == ESpecialRewardPack::WelcomeBack; }));
    // Three days of 86400 seconds plus ten minutes, 259800 in all, so that the absence is clearly
    // past three days and not right at the limit.
    game.PassTime(3 * 86400 + 600);
    // The pack turns up in the data of a connect, so passing the time alone would not show it.
    const auto again = game.Reconnect();
    ASSERT_NE(again, nullptr);
    const auto& packs = again->StoreSortiment->SpecialRewardPacks;
    const auto welcome = std::ranges::find(packs, ESpecialRewardPack::WelcomeBack, &CSpecialRewardPackDto::PackId);
    ASSERT_NE(welcome, packs.end());
    // Granted but with no day claimed yet, so the first day is still to come.
    EXPECT_EQ(welcome->ClaimedIndex, -1);
}

}  // namespace
}  // namespace Brinmoor
