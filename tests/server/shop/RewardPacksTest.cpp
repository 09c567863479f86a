/*
 * Checks how special reward packs are handed to a player and how their days are claimed. The
 * schedule tests call RewardPacks::Schedule directly on a state built in memory, with the current
 * time passed in, so no clock is read there. The preset test looks at states that CPlayerPresets
 * makes ready with a pack or an overridden offer. The fixture tests go through a connected player
 * instead: they send claim requests, then compare the response and the stored state. A pack's
 * progress is its ClaimedIndex, which runs from -1 for nothing claimed to 2 for the last of three
 * days.
 */
#include "server/shop/RewardPacks.h"

#include "platform/base/Json.h"
#include "server/core/CDayRefresh.h"
#include "server/player/Balances.h"
#include "server/player/CPlayerPresets.h"
#include "serverdata/config/CConfigStatic.h"
#include "serverdata/config/rewards/CConfigStaticRewards.h"
#include "serverdata/config/shop/CConfigStaticSpecialOffers.h"
#include "serverdata/config/world/CConfigStaticRegions.h"
#include "serverdata/protocol/CServerData.h"
#include "serverdata/protocol/messages/Rewards.h"
#include "tests/server/CConnectedPlayer.h"

#include <gtest/gtest.h>

namespace LocalServer {
namespace {

// In seconds, as are the timestamps it is added to.
constexpr int64_t day = 86400;
constexpr int64_t start = 1748822400;  // 2 June 2025, midnight UTC

// The pointer leads into the state's own vector, so it holds only while that state lives and its
// packs are not replaced. Null means that the player does not hold the pack.
const CSpecialRewardPackDto* PackOf(const CTransportUserInfoDto& state, ESpecialRewardPack id) {
    const auto& packs = state.StoreSortiment->SpecialRewardPacks;
    const auto found = std::ranges::find(packs, id, &CSpecialRewardPackDto::PackId);
    return found == packs.end() ? nullptr : &*found;
}

CTransportUserInfoDto PlayerAtLevel(int level) {
    return *CPlayerPresets::AtLevel(level, {.id = 1, .publicUid = "packs", .created = start}, 0, start);
}

// The boundary lies between two and three days away: two gives nothing, three gives a pack. The
// level 5 case is away for five days, long enough by itself, so its refusal comes from the level.
TEST(RewardPacksSchedule, TheWelcomeBackPackComesAfterThreeDaysAwayToAPlayerWhoCanSeeTheTab) {
    struct SCase {
        const char* what;
        int level;
        std::optional<int> daysAway;
        bool given;
    };
    const SCase cases[] = {
        {"three days away", 30, 3, true},
        {"a week away", 30, 7, true},
        {"two days away", 30, 2, false},
        {"back on the same day", 30, 0, false},
        {"a state made by this connect", 30, std::nullopt, false},
        {"below the best-offer tab", 5, 5, false},
    };
    for (const SCase& test : cases) {
        CTransportUserInfoDto state = PlayerAtLevel(test.level);
        // Emptied first, so that a pack found afterwards can only come from Schedule.
        state.StoreSortiment->SpecialRewardPacks.clear();
        const int64_t now = start + 20 * day + 3600;
        const int today = CDayRefresh::DayOf(state, now);
        // Schedule takes the day number of the last visit, not the days away: for "three days
        // away" that is today - 3. An empty optional stands for a player with no earlier visit.
        RewardPacks::Schedule(state, test.daysAway ? std::optional(today - *test.daysAway) : std::nullopt, now);
        const CSpecialRewardPackDto* pack = PackOf(state, ESpecialRewardPack::WelcomeBack);
        ASSERT_EQ(pack != nullptr, test.given) << test.what;
        if (pack) {
            EXPECT_EQ(pack->ClaimedIndex, -1) << test.what;
            EXPECT_EQ(pack->LastGenerationTime, now) << test.what;
            // A fresh pack's last claim time must already lie a full interval back, or the player
            // would have to wait before claiming the first day.
            EXPECT_LE(pack->LastClaimTime + CConfigStaticRewards::SpecialPackDayInterval, now)
                << "day 1 at once: " << test.what;
        }
    }
}

// Five days away is enough for a new pack in both halves, so the difference comes from
// ClaimedIndex alone: at 1 the day with index 2 is still open and the pack is kept, at 2 nothing
// is left and it starts again at -1.
TEST(RewardPacksSchedule, AnUnfinishedPackStaysAndAFinishedOneIsRenewed) {
    CTransportUserInfoDto state = PlayerAtLevel(30);
    const int64_t now = start + 20 * day;
    const int today = CDayRefresh::DayOf(state, now);
    CSpecialRewardPackDto held = RewardPacks::Fresh(ESpecialRewardPack::WelcomeBack, start);
    held.ClaimedIndex = 1;
    state.StoreSortiment->SpecialRewardPacks = {held};
    RewardPacks::Schedule(state, today - 5, now);
    EXPECT_EQ(PackOf(state, ESpecialRewardPack::WelcomeBack)->ClaimedIndex, 1) << "its last day still to claim";

    state.StoreSortiment->SpecialRewardPacks.front().ClaimedIndex = 2;
    RewardPacks::Schedule(state, today - 5, now);
    EXPECT_EQ(PackOf(state, ESpecialRewardPack::WelcomeBack)->ClaimedIndex, -1) << "all claimed: a new one";
    // The renewed pack takes the place of the finished one; adding it beside the old one would
    // give a count of 2.
    EXPECT_EQ(std::ranges::count(state.StoreSortiment->SpecialRewardPacks, ESpecialRewardPack::WelcomeBack,
                                 &CSpecialRewardPackDto::PackId),
              1);
}

// Each of 200 days is scheduled twice from the same player and the same time, and both runs must
// agree, so the draw may not depend on anything that changes between calls. The bounds are wide: 6
// to 49 lucky days pass, which is 3% to 24.5%.
TEST(RewardPacksSchedule, TheLuckyDayPackComesOnSomeDaysByTheDaysDraw) {
    const CTransportUserInfoDto player = PlayerAtLevel(30);
    int lucky = 0;
    for (int next = 1; next <= 200; ++next) {
        CTransportUserInfoDto state = player;
        state.StoreSortiment->SpecialRewardPacks.clear();
        const int64_t now = start + next * day;
        const int today = CDayRefresh::DayOf(state, now);
        // Last seen yesterday, which is too short an absence for the welcome-back pack.
        RewardPacks::Schedule(state, today - 1, now);
        CTransportUserInfoDto again = player;
        again.StoreSortiment->SpecialRewardPacks.clear();
        RewardPacks::Schedule(again, today - 1, now);
        const bool given = PackOf(state, ESpecialRewardPack::LuckyDay) != nullptr;
        EXPECT_EQ(given, PackOf(again, ESpecialRewardPack::LuckyDay) != nullptr) << "the same draw on day " << next;
        lucky += given ? 1 : 0;
    }
    EXPECT_GT(lucky, 5);
    EXPECT_LT(lucky, 50);
}

TEST(RewardPacksPresets, HoldAFreshPackOrTheDaysRegionPacksUnderAnOverride) {
    const SPlayer player{.id = 1, .publicUid = "preset", .created = start};
    const auto welcome = CPlayerPresets::Make("reward-pack", player, 0, start);
    ASSERT_TRUE(PackOf(*welcome, ESpecialRewardPack::WelcomeBack));
    EXPECT_EQ(PackOf(*welcome, ESpecialRewardPack::WelcomeBack)->ClaimedIndex, -1);
    ASSERT_TRUE(PackOf(*CPlayerPresets::Make("lucky-day-pack", player, 0, start), ESpecialRewardPack::LuckyDay));

    const auto overridden = CPlayerPresets::Make("offer-override", player, 0, start);
    int packs = 0;
    // The loop reads from inside the preset's state, so that state has to be held in a variable
    // for as long as the loop runs.
    for (const CSpecialOfferDto& offer : overridden->StoreSortiment->SpecialOffers->SpecialOffers)
        if (CConfigStatic::SpecialOffers().IsSpecialOfferOfType(offer.Id, ESpecialOfferType::RegionPack)) {
            ++packs;
            // Stops the test before the next line would follow an empty override or reward.
            ASSERT_TRUE(offer.ProductOverride && offer.ProductOverride->Reward) << Platform::ToJson(offer);
            EXPECT_FALSE(offer.ProductOverride->Reward->Currencies.empty());
        }
    // Without this count the test would also pass when no region pack is offered, as the checks in
    // the loop would never run.
    EXPECT_GT(packs, 0) << "a region pack among the day's offers";
}

/// A new player who holds a fresh welcome-back pack.
class RewardPackClaim : public testing::Test {
protected:
    void SetUp() override {
        player.Edit([](CTransportUserInfoDto& state) {
            // Replaces the whole list, so the welcome-back pack is its only entry;
            // WaitForTheNextDay relies on that when it takes the front one.
            state.StoreSortiment->SpecialRewardPacks = {
                RewardPacks::Fresh(ESpecialRewardPack::WelcomeBack, CServerData::UnixTimestamp())};
        });
    }
    CHitClaimSpecialRewardPackResponse Claim(ESpecialRewardPack pack = ESpecialRewardPack::WelcomeBack) {
        CHitClaimSpecialRewardPackRequest request;
        request.ClientTime = CServerData::UnixTimestamp();
        request.PackId = pack;
        return player.Send(request);
    }
    /// As if 18 hours had passed since the last claim.
    void WaitForTheNextDay() {
        // Moves the stored claim time back by one interval instead of waiting, as the requests run
        // against the real clock.
        player.Edit([](CTransportUserInfoDto& state) {
            state.StoreSortiment->SpecialRewardPacks.front().LastClaimTime -=
                CConfigStaticRewards::SpecialPackDayInterval;
        });
    }
    // The namespace is needed: inside the class the plain name finds this member, which hides the
    // free function. The balance is read from the stored player, not from a response.
    int Balance(ECurrency currency) { return LocalServer::Balance(*player.Stored(), currency); }
    // The expected amount after region 1's modifier, taken from the same configuration, so the
    // tests give the pack's base amounts and need no change when a modifier does.
    static int Drawn(ECurrency currency, int amount) {
        return CConfigStatic::Regions().GetModifiedCurrency({currency, amount}, ERegion::Region1, true).Value;
    }
    // Compares the whole stored player as JSON before and after, so a refused claim that still
    // changed a balance, a queue or a claim time would fail.
    void ExpectRefused(ESpecialRewardPack pack, const char* why) {
        const std::string before = Platform::ToJson(*player.Stored());
        EXPECT_NE(Claim(pack).Error, EErrorState::Ok) << why;
        EXPECT_EQ(Platform::ToJson(*player.Stored()), before) << why;
    }

    CConnectedPlayer player;
};

// Follows one pack through its whole life: the index goes from -1 to 0, 1 and 2, with a refusal
// tried after the first and the last claim.
TEST_F(RewardPackClaim, EachDayOnceAfterTheLastBy18HoursTheLastWithItsCrate) {
    const int soft = Balance(ECurrency::SoftCurrency);
    const int hard = Balance(ECurrency::HardCurrency);
    const CHitClaimSpecialRewardPackResponse first = Claim();
    ASSERT_EQ(first.Error, EErrorState::Ok);
    EXPECT_EQ(first.PackId, ESpecialRewardPack::WelcomeBack);
    EXPECT_EQ(first.ClaimedIndex, 0);
    EXPECT_TRUE(first.ModifiedData);
    EXPECT_EQ(Balance(ECurrency::SoftCurrency), soft + Drawn(ECurrency::SoftCurrency, 2000));
    EXPECT_EQ(Balance(ECurrency::HardCurrency), hard + Drawn(ECurrency::HardCurrency, 20));
    EXPECT_TRUE(player.Stored()->QueuedReward->RewardsInQueue.empty()) << "no crate on the first day";

    // The first claim was made moments ago, so the interval has not passed.
    ExpectRefused(ESpecialRewardPack::WelcomeBack, "an early pack day");
    ExpectRefused(ESpecialRewardPack::LuckyDay, "a pack that is not held");

    WaitForTheNextDay();
    // Read just before the second claim, so that the difference is this day's reward alone.
    const int legendary = Balance(ECurrency::LegendaryScrew);
    ASSERT_EQ(Claim().ClaimedIndex, 1);
    EXPECT_EQ(Balance(ECurrency::LegendaryScrew), legendary + Drawn(ECurrency::LegendaryScrew, 40))
        << "screws with the top screws' modifier, as the card shows them";

    WaitForTheNextDay();
    const CHitClaimSpecialRewardPackResponse last = Claim();
    ASSERT_EQ(last.Error, EErrorState::Ok);
    EXPECT_EQ(last.ClaimedIndex, 2);
    // A crate whose region the player chooses as it is opened.
    ASSERT_TRUE(last.QueuedRewards);
    // Must hold exactly one crate before its front is read.
    ASSERT_EQ(last.QueuedRewards->DynamicRewardsInQueue.size(), 1u);
    EXPECT_EQ(last.QueuedRewards->DynamicRewardsInQueue.front().SourceReward, ERewardId::LegendaryVehicleBox);
    EXPECT_TRUE(last.PityGachaInfo);

    // The wait rules out an early claim as the cause, so this refusal can only come from the
    // finished pack.
    WaitForTheNextDay();
    ExpectRefused(ESpecialRewardPack::WelcomeBack, "all three days claimed");
}

}  // namespace
}  // namespace LocalServer
